#pragma once
// The font dialog of the countdown window: Qt's font chooser (face, size, bold, italic, underline,
// strike-through) with a text colour beside it, as one dialog that is accepted only by its OK button.

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

class FontColourDialog : public QDialog {
public:
    FontColourDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

    QFont chosenFont() const;
    QColor chosenColour() const { return m_colour; }
    void setChosenColour(const QColor& colour);

private:
    void chooseColour();

    QFontDialog* m_fonts;
    QPushButton* m_colourButton;
    QColor m_colour;
};
