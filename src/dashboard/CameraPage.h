#pragma once

#include <QByteArray>
#include <QUrl>

// Reads a camera's web page for the picture it shows.
namespace CameraPage {

// A page longer than this is no camera page.
constexpr int kMaxPageBytes = 256 * 1024;

// The address of the page's first picture ("<img src=...>"), resolved
// against the page's own address; empty when the page has none. Comments,
// scripts and style sheets are skipped as a browser skips them.
QUrl pictureAddress(const QByteArray& page, const QUrl& pageUrl);

// Whether url lies on the same scheme, host and port as the camera.
bool onCamera(const QUrl& url, const QUrl& camera);

// Whether a page's picture lies on the camera's host: the same scheme and
// host, on any port, as a camera server may send its stream from a port of its own.
bool pictureOnCamera(const QUrl& picture, const QUrl& camera);

} // namespace CameraPage
