#include "qtruntime/runtime_widgets.h"

#include "qtruntime/silent_caption.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

void RuntimeWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (resized)
        resized();
}

void RuntimeWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (closing)
        closing();
}

PressableLabel::PressableLabel(Lines lines, QWidget* parent) : QLabel(parent), m_lines(lines)
{
    setTextFormat(m_lines == Lines::Tight ? Qt::RichText : Qt::PlainText);
}

void PressableLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_lines == Lines::Tight)
        setText(QStringLiteral("<p style=\"line-height:85%;white-space:pre-wrap\">%1</p>")
                    .arg(caption.toHtmlEscaped()));
    else
        setText(caption);
    setAccessibleName(caption);
}

void PressableLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && pressed) {
        const QPoint at = event->position().toPoint();
        pressed(at.x(), at.y(), static_cast<int>(event->modifiers().toInt()));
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
    setAccessibleName(caption);
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void WrappingCheckBox::resizeEvent(QResizeEvent* event)
{
    QCheckBox::resizeEvent(event);
    placeCaption();
}

void WrappingCheckBox::moveEvent(QMoveEvent* event)
{
    QCheckBox::moveEvent(event);
    placeCaption();
}

void WrappingCheckBox::placeCaption()
{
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
