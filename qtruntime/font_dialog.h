#pragma once
// The font dialog control: Qt's font chooser (face, style, size, underline, strike-through) with a
// text colour beside it, as one dialog. Its keys behave as in any dialog: Esc anywhere cancels the
// whole dialog and Enter confirms it, unless a focused button takes the Enter. As a control of its
// window it keeps the results of the last confirmed dialog, which are also where the next one starts;
// its adapter (controls.h) reads them.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <cstdint>

class QFontDialog;
class QPushButton;
class QWidget;
class FontColourDialog;

class FontChoice : public QObject {
public:
    FontChoice(const QFont& font, const QColor& colour, QObject* parent)
        : QObject(parent), font(font), colour(colour)
    {
    }
    QFont font;
    QColor colour;
    // The dialog while it is shown.
    QPointer<FontColourDialog> shown;
    // Its window has closed; a dialog still open is cancelled.
    bool closed = false;
};

// Shows the dialog modal over its window and waits: DialogConfirmed when the user confirmed, the
// choice then kept; 0 when cancelled, or when the window closed meanwhile.
std::int32_t ShowFontDialog(FontChoice& choice, QWidget* window);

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
