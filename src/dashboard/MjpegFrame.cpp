#include "MjpegFrame.h"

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

QImage decode(const QByteArray& jpeg, qreal zoom, const QSize& box)
{
    if (jpeg.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(jpeg);
    buffer.open(QIODevice::ReadOnly);
    // The JPEG reader scales while it decodes, at a fraction of a full decode's cost.
    QImageReader reader(&buffer, "jpeg");
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > kMaxSide || size.height() > kMaxSide || box.isEmpty())
        return {};
    reader.setScaledSize(shownSize(size, zoom, box));
    return reader.read();
}

} // namespace MjpegFrame
