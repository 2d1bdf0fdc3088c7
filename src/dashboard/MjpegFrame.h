#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace MjpegFrame {

// Pictures wider or higher than this are no camera frame and are not decoded.
constexpr int kMaxSide = 8192;

// The size a web view at zoom would show a picture of size in, kept within box.
QSize shownSize(const QSize& size, qreal zoom, const QSize& box);

// Decodes one JPEG frame straight at its shown size; a null image when the
// bytes are no picture.
QImage decode(const QByteArray& jpeg, qreal zoom, const QSize& box);

// Decodes one JPEG frame stretched to size, as a page shows a picture in a
// box of that size; a null image when the bytes are no picture.
QImage decodeTo(const QByteArray& jpeg, const QSize& size);

} // namespace MjpegFrame
