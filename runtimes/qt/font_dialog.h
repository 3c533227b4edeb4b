#pragma once
// The font dialog control: Qt's font chooser (face, style, size, underline, strike-through) with a
// text colour beside it, as one dialog. Its keys behave as in any dialog: Esc anywhere cancels the
// whole dialog and Enter confirms it, unless a focused button takes the Enter. The choice it starts
// from and the one it keeps are the core's; the control holds only the dialog while it is shown.

#include "runtimes/core/label_look.h"
#include "runtimes/qt/controls.h"
#include "runtimes/qt/last_frame.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <optional>

class QFontDialog;
class QPushButton;
class QWidget;

class FontColourDialog : public GoesAfterLastFrame<QDialog> {
public:
    FontColourDialog(const QFont& font, const QColor& colour, QWidget* parent = nullptr);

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

class QtFontDialog : public QtControl {
public:
    QtFontDialog() : QtControl(nullptr) {}
    // Shows the dialog modal over its window, offering this look first, and waits: the look the user
    // confirmed, or nothing.
    std::optional<LabelLook> show(QWidget* window, const LabelLook& start);
    // The dialog while it is shown, or null.
    FontColourDialog* shown() const { return m_shown; }
    void close() override
    {
        if (m_shown)
            m_shown->reject();
    }

private:
    QPointer<FontColourDialog> m_shown;
};
