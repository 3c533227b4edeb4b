#pragma once
// The font dialog of the countdown window: Qt's font chooser (face, style, size, underline,
// strike-through) with a text colour beside it, as one dialog. Its keys behave as in any dialog: Esc
// anywhere cancels the whole dialog and Enter confirms it, unless a focused button takes the Enter.

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

// The dialog as a control of its window: its results, which are also where it starts the next time.
class FontChoice : public QObject {
public:
    FontChoice(const QFont& font, const QColor& colour, QObject* parent)
        : QObject(parent), font(font), colour(colour)
    {
    }
    QFont font;
    QColor colour;
};

class FontColourDialog : public QDialog {
public:
    // Sizes offered beyond Qt's standard list, for a line read from the back of a room.
    static constexpr int largeSizes[] = {80, 96, 120, 144, 180, 240, 300, 360, 480};
    // The largest size that can be typed, in points: a line taller than a 4K screen.
    static constexpr int largestSize = 2000;

    explicit FontColourDialog(const FontChoice& start, QWidget* parent = nullptr);

    // The chosen font. A size left as shown keeps the start's exact size, which the chooser can only
    // show rounded to whole points.
    QFont chosenFont() const;
    QColor chosenColour() const { return m_colour; }
    void setChosenColour(const QColor& colour);
    QFontDialog* chooser() const { return m_fonts; }

private:
    void chooseColour();
    void offerLargeSizes();

    QFont m_start;
    QFontDialog* m_fonts;
    int m_shownStartSize;
    QPushButton* m_colourButton;
    QColor m_colour;
};
