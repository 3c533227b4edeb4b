#include "runtimes/qt/runtime_widgets.h"

#include "runtimes/qt/last_frame.h"
#include "runtimes/qt/silent_caption.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <utility>

void RuntimeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (resized)
        resized();
}

void RuntimeWindow::closeEvent(QCloseEvent* event)
{
    // Reporting the close takes the window down (a copy: the report cuts the reports).
    if (const std::function<void()> report = closing)
        report();
    // Qt would hide it at once, without waiting for its last frame's answer.
    if (m_going == Going::Waiting) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void RuntimeWindow::takeDown()
{
    if (m_going != Going::No)
        return;
    m_going = Going::Waiting;
    AfterLastFrame(this, [this] {
        hide();
        m_going = Going::Down;
        if (m_deleteWhenDown)
            deleteLater();
    });
    if (m_going == Going::Down)
        return;
    resized = nullptr;
    closing = nullptr;
    setEnabled(false);
}

void RuntimeWindow::deleteWhenDown()
{
    if (m_going == Going::Waiting)
        m_deleteWhenDown = true;
    else
        deleteLater();
}

PressableLabel::PressableLabel(Lines lines, QWidget* parent) : QLabel(parent), m_lines(lines)
{
    setTextFormat(m_lines == Lines::Tight ? Qt::RichText : Qt::PlainText);
}

void PressableLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    if (m_lines == Lines::AsTheFontSpacesThem) {
        setText(caption);
        return;
    }
    // Rich text is laid out as soon as it is set, and the first layout loads the fonts, which takes
    // longer than building the rest of the window. On a window not shown yet it waits until the window
    // has gone to the display, so that the window appears sooner; it is still done before the first
    // paint.
    if (isVisible())
        showTightCaption();
    else if (!std::exchange(m_tightCaptionWaits, true))
        QMetaObject::invokeMethod(this, &PressableLabel::showWaitingCaption, Qt::QueuedConnection);
}

void PressableLabel::showWaitingCaption()
{
    if (std::exchange(m_tightCaptionWaits, false))
        showTightCaption();
}

void PressableLabel::showTightCaption()
{
    m_tightCaptionWaits = false;
    setText(QStringLiteral("<p style=\"line-height:85%;white-space:pre-wrap\">%1</p>")
                .arg(m_caption.toHtmlEscaped()));
}

void PressableLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && pressed) {
        const QPoint at = event->position().toPoint();
        pressed(at.x(), at.y(), event->modifiers());
    }
}

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* window)
    : QCheckBox(window), m_caption(new PressableLabel(PressableLabel::Lines::Tight, window))
{
    // The box speaks the caption; the label only draws it.
    SilenceForScreenReaders(*m_caption);
    m_caption->setCaption(caption);
    m_caption->setWordWrap(true);
    // Clicks on the caption reach the box beneath it.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The caption has no place until placeCaption gives it one; sized now, it is not sized to its
    // text when the window is shown.
    m_caption->setGeometry(QRect());
    setAccessibleName(caption);
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void WrappingCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    placeCaptionWhenShown();
}

void WrappingCheckBox::moveEvent(QMoveEvent* event)
{
    QCheckBox::moveEvent(event);
    placeCaptionWhenShown();
}

// Placing the caption measures its text; like the text itself, that waits until the window has gone
// to the display.
void WrappingCheckBox::placeCaptionWhenShown()
{
    if (isVisible())
        placeCaption();
    else if (!std::exchange(m_placementWaits, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (std::exchange(m_placementWaits, false))
                    placeCaption();
            },
            Qt::QueuedConnection);
}

void WrappingCheckBox::placeCaption()
{
    m_placementWaits = false;
    m_caption->showWaitingCaption();
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indent = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this) +
                       style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const int width = std::max(0, this->width() - indent);
    const int needed = m_caption->heightForWidth(width);
    if (needed <= height()) {
        m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_caption->setGeometry(x() + indent, y(), width, height());
    } else {
        m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_caption->setGeometry(x() + indent, y(), width, needed);
    }
}
