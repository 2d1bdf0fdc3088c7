#include "CSyntaxHighlighter.h"

namespace {

constexpr int kInPlaceholder = 1;
constexpr int kClosed = 0;

} // namespace

CSyntaxHighlighter::CSyntaxHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc)
{
}

void CSyntaxHighlighter::highlightBlock(const QString& text)
{
    int state = previousBlockState();
    int start = 0;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (state == kInPlaceholder) {
            if (c == QLatin1Char('}')) {
                setFormat(start, i - start + 1, QColor(Qt::blue));
                state = kClosed;
            }
        } else if (c == QLatin1Char(';')) {
            setFormat(i, length - i, QColor(Qt::darkGreen));
            state = kClosed;
        } else if (c == QLatin1Char('{')) {
            state = kInPlaceholder;
            start = i;
        }
    }
    if (state == kInPlaceholder)
        setFormat(start, length - start, QColor(Qt::darkGreen));
    setCurrentBlockState(state);
}
