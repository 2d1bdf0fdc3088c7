#include "dashboard/MjpegFrame.h"

#include <QBuffer>
#include <QImageReader>

namespace MjpegFrame {

QSize shownSize(const QSize& size, qreal zoom, const QSize& box)
{
    QSize shown(qMax(1, qRound(size.width() * zoom)), qMax(1, qRound(size.height() * zoom)));
    if (shown.width() > box.width() || shown.height() > box.height())
        shown.scale(box, Qt::KeepAspectRatio);
    return shown;
}

namespace {

// Decodes jpeg at the size sizeFor gives for its own size.
template <typename SizeFor>
QImage decodeScaled(const QByteArray& jpeg, SizeFor sizeFor)
{
    if (jpeg.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    // The JPEG reader scales while it decodes, at a fraction of a full decode's cost.
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide)
        return {};
    const QSize shown = sizeFor(size);
    if (shown.isEmpty() || shown.width() > kMaxSide || shown.height() > kMaxSide)
        return {};
    reader.setScaledSize(shown);
    return reader.read();
}

} // namespace

QImage decode(const QByteArray& jpeg, qreal zoom, const QSize& box)
{
    if (box.isEmpty())
        return {};
    return decodeScaled(jpeg, [&](const QSize& size) { return shownSize(size, zoom, box); });
}

QImage decodeTo(const QByteArray& jpeg, const QSize& size)
{
    return decodeScaled(jpeg, [&](const QSize&) { return size; });
}

} // namespace MjpegFrame
