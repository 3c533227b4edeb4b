/*
 * Puts Qt's font chooser and a colour button into one dialog with a single OK and Cancel pair. The
 * font stays in the embedded chooser and is read from there on request, while the colour is held
 * in m_colour and changes through setChosenColour, which keeps the button in step with it.
 */
#include "qtruntime/font_colour_dialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FontColourDialog::FontColourDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : QDialog(parent), m_fonts(new QFontDialog(font, this)), m_colourButton(new QPushButton(this)),
      m_colour(colour)
{
    setWindowTitle(QStringLiteral("字体"));

    // Qt's chooser without its own buttons, embedded as a plain widget.
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QFontDialog is a top-level window even when it has a parent; clearing its window type lets
    // the layout place it inside this dialog.
    m_fonts->setWindowFlags(Qt::Widget);

    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("颜色："), this);
    colourLabel->setBuddy(m_colourButton);
    m_colourButton->setAccessibleName(QStringLiteral("颜色"));
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch();
    connect(m_colourButton, &QPushButton::clicked, this, &FontColourDialog::chooseColour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    setChosenColour(colour);
}

QFont FontColourDialog::chosenFont() const
{
    return m_fonts->currentFont();
}

void FontColourDialog::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(m_colour, this, QStringLiteral("颜色"));
    // Cancelling the colour picker returns an invalid colour, and the earlier choice then stays.
    if (chosen.isValid())
        setChosenColour(chosen);
}

void FontColourDialog::setChosenColour(const QColor& colour)
{
    m_colour = colour;
    QPixmap swatch(32, 16);
    swatch.fill(m_colour);
    m_colourButton->setIcon(QIcon(swatch));
    // The name is the #rrggbb form, so pure red reads #ff0000.
    m_colourButton->setText(m_colour.name());
}
