#include "qtruntime/runtime_widgets.h"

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

void PressableLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && pressed) {
        const QPoint at = event->position().toPoint();
        pressed(at.x(), at.y(), static_cast<int>(event->modifiers().toInt()));
    }
}

WrappingCheckBox::WrappingCheckBox(const QString& caption, QWidget* window)
    : QCheckBox(window), m_caption(new QLabel(window))
{
    // Lines a little closer than the CJK face's own spacing, so two lines fit a 32-pixel box.
    m_caption->setTextFormat(Qt::RichText);
    m_caption->setText(QStringLiteral("<p style=\"line-height:85%\">%1</p>").arg(caption.toHtmlEscaped()));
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
