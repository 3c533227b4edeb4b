#include "runtimes/qt/font_dialog.h"

#include "runtimes/qt/font_values.h"
#include "runtimes/qt/last_frame.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Qt's chooser as a part of a larger dialog. On its own it would close itself on Esc, and on Enter in
// its face or style list, and leave the rest of the dialog behind. Here it closes the whole dialog with
// the same result, and leaves the other keys to the dialog, whose OK button takes Enter.
class EmbeddedFontChooser : public QFontDialog {
public:
    EmbeddedFontChooser(const QFont& font, QDialog* dialog) : QFontDialog(font, dialog), m_dialog(dialog)
    {
        setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        setWindowFlags(Qt::Widget);
    }
    void done(int result) override { m_dialog->done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

private:
    QDialog* m_dialog;
};

// Qt's colour dialog, whose window goes as the font dialog's does.
using ColourChooser = GoesAfterLastFrame<QColorDialog>;

// The chooser selects the style that the font's style name names; a font without one it names itself
// from its weight, in the user's language where Qt has a translation (Qt 6.8 turns Normal into
// "标准 (Normal)"), and that name is in no face's list of styles, so the chooser would select the
// list's first style, often Bold, and OK unchanged would make the line bold. Named as the face that
// is drawn names it, the style is found in the list.
QFont withStyleNamed(const QFont& font)
{
    QFont named = font;
    if (named.styleName().isEmpty())
        named.setStyleName(QFontInfo(font).styleName());
    return named;
}

bool isSizeList(QListView* list)
{
    bool number = false;
    list->model()->index(0, 0).data().toString().toInt(&number);
    return number;
}

} // namespace

FontColourDialog::FontColourDialog(const QFont& font, const QColor& colour, QWidget* parent)
    : GoesAfterLastFrame(parent), m_start(font), m_fonts(new EmbeddedFontChooser(withStyleNamed(font), this)),
      m_shownStartSize(m_fonts->currentFont().pointSize()), m_colourButton(new QPushButton(this)),
      m_colour(colour)
{
    setWindowTitle(QStringLiteral("字体"));
    offerLargeSizes();

    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("颜色："), this);
    colourLabel->setBuddy(m_colourButton);
    m_colourButton->setAccessibleName(QStringLiteral("颜色"));
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch();
    connect(m_colourButton, &QPushButton::clicked, this, &FontColourDialog::chooseColour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Enter anywhere confirms, unless the focus is on another button, which then takes it.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
    setChosenColour(colour);
}

void FontColourDialog::offerLargeSizes()
{
    // The chooser keeps its size list and box to itself; they are found by what they hold. Its sizes
    // are points, the look's are pixels.
    const int largestPoints = largestFontSize * 72 / std::max(1, logicalDpiY());
    for (QLineEdit* edit : m_fonts->findChildren<QLineEdit*>())
        if (qobject_cast<const QIntValidator*>(edit->validator()))
            edit->setValidator(new QIntValidator(1, largestPoints, edit));
    for (QListView* list : m_fonts->findChildren<QListView*>()) {
        auto* sizes = qobject_cast<QStringListModel*>(list->model());
        if (!sizes || !isSizeList(list))
            continue;
        // The chooser refills the list for every face and style; the large sizes follow each refill.
        const auto extend = [sizes] {
            const int largestListed = sizes->stringList().value(sizes->rowCount() - 1).toInt();
            for (int size : listedFontSizes) {
                if (size <= largestListed)
                    continue;
                const int row = sizes->rowCount();
                sizes->insertRows(row, 1);
                sizes->setData(sizes->index(row), QString::number(size));
            }
        };
        connect(sizes, &QAbstractItemModel::modelReset, this, extend);
        extend();
    }
}

QFont FontColourDialog::chosenFont() const
{
    QFont chosen = m_fonts->currentFont();
    if (chosen.pointSize() == m_shownStartSize) {
        if (m_start.pixelSize() > 0)
            chosen.setPixelSize(m_start.pixelSize());
        else
            chosen.setPointSizeF(m_start.pointSizeF());
    }
    return chosen;
}

void FontColourDialog::chooseColour()
{
    ColourChooser chooser(m_colour, this);
    chooser.setWindowTitle(QStringLiteral("颜色"));
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        chooser.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (chooser.exec() == QDialog::Accepted)
        setChosenColour(chooser.selectedColor());
}

void FontColourDialog::setChosenColour(const QColor& colour)
{
    m_colour = colour;
    QPixmap swatch(32, 16);
    swatch.fill(m_colour);
    m_colourButton->setIcon(QIcon(swatch));
    m_colourButton->setText(m_colour.name());
}

std::optional<LabelLook> QtFontDialog::show(QWidget* window, const LabelLook& start)
{
    // The dialog has no parent: its window may close while it is open, and Qt deletes a closed
    // window's children. It names the face that is drawn, so that confirming it unchanged changes
    // nothing.
    FontColourDialog dialog(WithDrawnFace(FontOf(start)), ColourFromValue(start.colour));
    // Over a window that asks to stay above the others the dialog asks it too, or that window would
    // cover it.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.adjustSize();
    dialog.move(window->frameGeometry().center() - dialog.rect().center());
    m_shown = &dialog;
    const int result = dialog.exec();
    m_shown = nullptr;
    if (result != QDialog::Accepted)
        return std::nullopt;
    // The size box takes any number of as many digits as the largest size while it is typed.
    LabelLook chosen = LookOf(dialog.chosenFont(), dialog.chosenColour());
    chosen.styles.size = std::min(chosen.styles.size, largestFontSize);
    return chosen;
}
