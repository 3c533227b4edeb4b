#pragma once
// The widgets that the run time builds controls from, where Qt's own need a little more: a window that
// reports its size changes and its closing, a label that reports a press, a check box whose caption
// wraps. Each declares Q_OBJECT so that it is a type of its own to qobject_cast and findChildren,
// which Qt 6.8 asserts.

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <functional>

class RuntimeWindow : public QWidget {
    Q_OBJECT

public:
    std::function<void()> resized;
    std::function<void()> closing;

    // Hides the window for good: on Wayland only once its last frame is answered (last_frame.h), and
    // until then it takes no input and reports nothing. The user's close goes the same way.
    void takeDown();
    // Deletes the window once it is hidden, at once if it is.
    void deleteWhenDown();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Going { No, Waiting, Down };
    Going m_going = Going::No;
    bool m_deleteWhenDown = false;
};

// A label that shows its caption as typed, never read as markup, and reports a press. Its caption is
// also its accessible name, so a screen reader reads what it shows.
class PressableLabel : public QLabel {
    Q_OBJECT

public:
    // Tight lines sit a little closer than a CJK face's own spacing, so that two lines of a 12-pixel
    // caption fit a 32-pixel box.
    enum class Lines { AsTheFontSpacesThem, Tight };

    PressableLabel(Lines lines, QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    // Shows at once a caption that waits for its window to be shown.
    void showWaitingCaption();

    std::function<void(int x, int y, Qt::KeyboardModifiers held)> pressed;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showTightCaption();

    Lines m_lines;
    QString m_caption;
    bool m_tightCaptionWaits = false;
};

// Qt's check box keeps its caption on one line; this one wraps it at its width and takes a click
// anywhere on itself. The caption lies on the window beside the box, so a second line that the box's
// height cannot hold runs on below it instead of over the control above.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

public:
    WrappingCheckBox(const QString& caption, QWidget* window);
    // The label that shows the caption beside the box.
    PressableLabel* captionLabel() const { return m_caption; }

protected:
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void placeCaptionWhenShown();
    void placeCaption();

    PressableLabel* m_caption;
    bool m_placementWaits = false;
};
