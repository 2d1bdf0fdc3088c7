/*
 * Keeps the whole text apart from the one shown, so that it can be cut again, or restored, at each
 * change of width. Setting a text and resizing both end in elide(), while the widths hinted come
 * from the whole text.
 */
#include "mainwindow/ElidedLabel.h"

namespace {

// Characters a label keeps before it is cut.
constexpr int kShortestChars = 12;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_sFullText = text;
    setToolTip(text);
    // The hint depends on the whole text, so the layout has to ask for it again.
    updateGeometry();
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const int width = fontMetrics().horizontalAdvance(m_sFullText) + margins.left() + margins.right() + 2 * margin();
    return {width, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    // A text narrower than 12 average characters asks for its own width only.
    return {qMin(hint.width(), kShortestChars * fontMetrics().averageCharWidth()), hint.height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    // The width the size hint asks for holds the whole text.
    const int room = contentsRect().width() - 2 * margin();
    const QFontMetrics metrics = fontMetrics();
    // Always starts from the whole text, so a label that grows gets its lost characters back.
    setText(metrics.horizontalAdvance(m_sFullText) <= room ? m_sFullText
                                                           : metrics.elidedText(m_sFullText, Qt::ElideRight, room));
}
