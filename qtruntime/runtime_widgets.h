#pragma once
// The widgets that the run time builds controls from, where Qt's own need a little more: a window that
// reports its size changes and its closing, a label that reports a press, a check box whose caption
// wraps.

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <functional>

class RuntimeWindow : public QWidget {
public:
    std::function<void()> resized;
    std::function<void()> closing;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class PressableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(int x, int y, int modifiers)> pressed;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Qt's check box keeps its caption on one line; this one wraps it at its width and takes a click
// anywhere on itself. The caption lies on the window beside the box, so a second line that the box's
// height cannot hold runs on below it instead of over the control above.
class WrappingCheckBox : public QCheckBox {
public:
    WrappingCheckBox(const QString& caption, QWidget* window);

protected:
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void placeCaption();

    QLabel* m_caption;
};
