// A directory listing through the FTP listing parser, one line at a time as the data
// connection hands them over, with a fixed current date on a 29 February.
#include "fuzzInput.h"

#include "ftp/FtpListParser.h"

namespace {

QDateTime leapDayNoon()
{
    return QDateTime(QDate(2024, 2, 29), QTime(12, 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    korvftp::FtpListParser::setClock(&leapDayNoon);
    korvftp::FtpListParser parser;
    const QByteArray bytes = fuzzInput::bytes(data, size);
    for (int start = 0; start < bytes.size();) {
        int end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        korvftp::QUrlInfo info;
        if (parser.parse(bytes.mid(start, end - start), QStringLiteral("rpc"), &info)) {
            (void)korvftp::displayName(info.name()).size();
            (void)info.lastModified().isValid();
            (void)info.permissions();
        }
        start = end;
    }
    return 0;
}
