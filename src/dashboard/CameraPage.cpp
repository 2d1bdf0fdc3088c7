/*
 * Finds the first picture in an HTML page, turns its source into a full address, and compares
 * addresses by scheme, host and port. pictureAddress() makes a lower-cased copy, and TagScanner
 * walks copy and original with one shared offset: it matches names in the copy and takes values
 * from the original, as letter case can matter in a path. In the scanner's results a null array
 * means nothing was found, an empty one means a source that is blank.
 */
#include "dashboard/CameraPage.h"

namespace CameraPage {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

// Scans a lower-cased page (ASCII letters only, so offsets match the page).
class TagScanner
{
public:
    // Both arrays are held by reference, so they must outlive the scanner, and they must have the
    // same length.
    TagScanner(const QByteArray& page, const QByteArray& lower) : m_page(page), m_lower(lower) {}

    // The src value of the first "img" tag that names one; null when none does.
    QByteArray firstImageSource()
    {
        while ((m_at = m_lower.indexOf('<', m_at)) >= 0) {
            if (m_lower.mid(m_at, 4) == "<!--") {
                if (!skipPast("-->", m_at + 4))
                    return {};
                continue;
            }
            // Stepping past the bracket keeps the next search from finding it again. An end tag
            // then reads as an empty name, as the slash is no name character, and is passed over.
            ++m_at;
            const QByteArray name = readName();
            if (name == "script" || name == "style") {
                // Their text runs to their own end tag, whatever it holds.
                if (!skipPast("</" + name, m_at))
                    return {};
                continue;
            }
            if (name != "img")
                continue;
            QByteArray source;
            // An image without a source lets the search go on, but a blank source is not null and
            // ends it.
            if (readAttributes(&source) && !source.isNull())
                return source;
        }
        return {};
    }

private:
    bool skipPast(const QByteArray& marker, int from)
    {
        const int at = m_lower.indexOf(marker, from);
        // After a miss the offset is -1 and no longer a scanning position, so callers have to
        // stop.
        m_at = at < 0 ? -1 : at + marker.size();
        return at >= 0;
    }

    QByteArray readName()
    {
        const int start = m_at;
        while (m_at < m_lower.size() && isNameChar(m_lower.at(m_at)))
            ++m_at;
        return m_lower.mid(start, m_at - start);
    }

    void skipSpaces()
    {
        while (m_at < m_lower.size() && (isSpace(m_lower.at(m_at)) || m_lower.at(m_at) == '/'))
            ++m_at;
    }

    // Reads the tag's attributes up to its ">"; false when the page ends first.
    bool readAttributes(QByteArray* source)
    {
        for (;;) {
            skipSpaces();
            if (m_at >= m_lower.size())
                return false;
            if (m_lower.at(m_at) == '>') {
                ++m_at;
                return true;
            }
            const int start = m_at;
            while (m_at < m_lower.size() && !isSpace(m_lower.at(m_at)) && m_lower.at(m_at) != '='
                   && m_lower.at(m_at) != '>' && m_lower.at(m_at) != '/')
                ++m_at;
            // A stray character that starts no name is passed over.
            if (m_at == start)
                ++m_at;
            const QByteArray name = m_lower.mid(start, m_at - start);
            while (m_at < m_lower.size() && isSpace(m_lower.at(m_at)))
                ++m_at;
            if (m_at >= m_lower.size() || m_lower.at(m_at) != '=')
                continue;
            ++m_at;
            while (m_at < m_lower.size() && isSpace(m_lower.at(m_at)))
                ++m_at;
            const QByteArray value = readValue();
            // An unclosed quote leaves the offset at the quote, so the outer search can still find
            // a later tag.
            if (value.isNull())
                return false;
            // The first of repeated attributes counts.
            if (name == "src" && source->isNull())
                *source = value;
        }
    }

    // A quoted or bare value, from the page as written; null when the page ends inside it.
    QByteArray readValue()
    {
        if (m_at >= m_page.size())
            return {};
        const char quote = m_page.at(m_at);
        if (quote == '"' || quote == '\'') {
            const int end = m_page.indexOf(quote, m_at + 1);
            if (end < 0)
                return {};
            const QByteArray value = m_page.mid(m_at + 1, end - m_at - 1);
            m_at = end + 1;
            return value.isNull() ? QByteArray("") : value;
        }
        const int start = m_at;
        // A bare value keeps its slashes, unlike a name, so a path such as /cam/1.jpg comes
        // through whole.
        while (m_at < m_page.size() && !isSpace(m_page.at(m_at)) && m_page.at(m_at) != '>')
            ++m_at;
        const QByteArray value = m_page.mid(start, m_at - start);
        return value.isNull() ? QByteArray("") : value;
    }

    const QByteArray& m_page;
    const QByteArray& m_lower;
    int m_at = 0;
};

} // namespace

QUrl pictureAddress(const QByteArray& page, const QUrl& pageUrl)
{
    const QByteArray lower = page.toLower();
    TagScanner scanner(page, lower);
    QByteArray source = scanner.firstImageSource().trimmed();
    if (source.isEmpty())
        return {};
    source.replace("&amp;", "&");
    const QUrl relative(QString::fromUtf8(source), QUrl::TolerantMode);
    if (!relative.isValid())
        return {};
    // A source of live.jpg on a page at /view/index.html becomes /view/live.jpg on the same host.
    const QUrl url = pageUrl.resolved(relative);
    return url.isValid() ? url : QUrl();
}

bool pictureOnCamera(const QUrl& picture, const QUrl& camera)
{
    // Without the host check, two addresses that both lack a host could compare as equal.
    return !camera.host().isEmpty() && picture.scheme() == camera.scheme() && picture.host() == camera.host();
}

bool onCamera(const QUrl& url, const QUrl& camera)
{
    // An omitted port counts as 80, so an address that spells out port 80 matches one that leaves
    // it off.
    return pictureOnCamera(url, camera) && url.port(80) == camera.port(80);
}

} // namespace CameraPage
