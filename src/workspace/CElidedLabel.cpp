/*
 * Keeps the full name apart from the text QLabel shows, so each resize elides afresh from the
 * whole name, and the width hints are measured from the full name, not from the cut one.
 */
#include "CElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

CElidedLabel::CElidedLabel(int maxChars, QWidget* parent) : QLabel(parent), m_iMaxChars(maxChars)
{
    // The newline gives the label its two-line height before a name is set.
    setText(QStringLiteral("\n"));
}

void CElidedLabel::setFullText(const QString& text)
{
    m_sFullText = text;
    setToolTip(text);
    updateGeometry();
    showElided();
}

QSize CElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int text = qMin(metrics.horizontalAdvance(m_sFullText), m_iMaxChars * metrics.averageCharWidth());
    const QMargins m = contentsMargins();
    return {text + m.left() + m.right() + 2 * margin(), QLabel::sizeHint().height()};
}

// QLabel's own minimum follows the shown text and would stop the layout from narrowing the row;
// six average characters let it shrink.
QSize CElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    const int text = qMin(metrics.horizontalAdvance(m_sFullText), 6 * metrics.averageCharWidth());
    return {text + m.left() + m.right() + 2 * margin(), QLabel::minimumSizeHint().height()};
}

void CElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showElided();
}

// Before it is laid out, the label has no width of its own yet.
void CElidedLabel::showElided()
{
    const QFontMetrics metrics(font());
    const int width =
        isVisible() ? contentsRect().width() - 2 * margin() : m_iMaxChars * metrics.averageCharWidth();
    setText(metrics.elidedText(m_sFullText, Qt::ElideMiddle, width) + QStringLiteral("\n"));
}
