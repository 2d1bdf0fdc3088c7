#include "dialogs/CSyntaxHighlighter.h"

#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int kInPlaceholder = 1;
constexpr int kClosed = 0;
// Lines beyond the viewport's height coloured at once, for the scrolling
// an edit itself causes.
constexpr int kMarginLines = 8;

// Colours one line that follows a line in the given state through
// paint(start, count, colour) and returns the line's own state.
template <typename Paint>
int colourLine(const QString& text, int state, Paint paint)
{
    int start = 0;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (state == kInPlaceholder) {
            if (c == QLatin1Char('}')) {
                paint(start, i - start + 1, QColor(Qt::blue));
                state = kClosed;
            }
        } else if (c == QLatin1Char(';')) {
            paint(i, length - i, QColor(Qt::darkGreen));
            state = kClosed;
        } else if (c == QLatin1Char('{')) {
            state = kInPlaceholder;
            start = i;
        }
    }
    if (state == kInPlaceholder)
        paint(start, length - start, QColor(Qt::darkGreen));
    return state;
}

// Gives the line the formats and the state that highlightBlock would give
// it after a line in state previous, and returns its state. The layout is
// left to the caller, so that a run of lines is laid out once.
int colourDirectly(QTextBlock block, int previous)
{
    const QString text = block.text();
    QVector<QColor> colours(text.size());
    const int state = colourLine(text, previous, [&colours](int start, int count, const QColor& colour) {
        std::fill(colours.begin() + start, colours.begin() + start + count, colour);
    });
    // The formats of an input method's text being composed stay.
    QTextLayout* layout = block.layout();
    const int preeditStart = layout->preeditAreaPosition();
    const int preeditEnd = preeditStart + layout->preeditAreaText().length();
    QVector<QTextLayout::FormatRange> ranges;
    for (const QTextLayout::FormatRange& range : layout->formats()) {
        if (preeditEnd > preeditStart && range.start >= preeditStart && range.start + range.length <= preeditEnd)
            ranges << range;
    }
    for (int i = 0; i < colours.size();) {
        int end = i + 1;
        while (end < colours.size() && colours[end] == colours[i])
            ++end;
        if (colours[i].isValid()) {
            QTextLayout::FormatRange range;
            range.start = i;
            range.length = end - i;
            range.format.setForeground(colours[i]);
            ranges << range;
        }
        i = end;
    }
    layout->setFormats(ranges);
    block.setUserState(state);
    return state;
}

} // namespace

CSyntaxHighlighter::CSyntaxHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc), m_iLineCount(doc->blockCount())
{
    connect(&m_passTimer, &QTimer::timeout, this, &CSyntaxHighlighter::passTurn);
}

void CSyntaxHighlighter::setView(QTextEdit* view)
{
    m_pView = view;
}

void CSyntaxHighlighter::setIdlePass(int blocksPerTurn, int intervalMs)
{
    m_iBlocksPerTurn = qMax(1, blocksPerTurn);
    m_passTimer.setInterval(intervalMs);
}

void CSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int block = currentBlock().blockNumber();
    // Lines removed by an edit move the lines after it up, stale ones among
    // them maybe to before a due pass's position: the pass starts again at
    // the edit, the first line an edit colours.
    const int lines = document()->blockCount();
    if (m_iPassFrom >= 0 && lines < m_iLineCount)
        passFrom(block);
    m_iLineCount = lines;
    // A line left uncoloured keeps its state, so the colouring stops there.
    if (colouredAtOnce(block)) {
        setCurrentBlockState(colourLine(text, previousBlockState(), [this](int start, int count, const QColor& colour) {
            setFormat(start, count, colour);
        }));
    } else {
        passFrom(block);
    }
}

bool CSyntaxHighlighter::colouredAtOnce(int blockNumber) const
{
    if (!m_pView)
        return true;
    const int lines = m_pView->viewport()->height() / m_pView->fontMetrics().lineSpacing() + 1 + kMarginLines;
    return qAbs(blockNumber - m_pView->textCursor().blockNumber()) <= lines;
}

void CSyntaxHighlighter::passFrom(int blockNumber)
{
    if (m_iPassFrom >= 0 && m_iPassFrom <= blockNumber)
        return;
    m_iPassFrom = blockNumber;
    m_passTimer.start();
}

void CSyntaxHighlighter::passTurn()
{
    QTextBlock block = document()->findBlockByNumber(m_iPassFrom);
    if (block.isValid()) {
        const int from = block.position();
        int state = block.previous().userState();
        for (int n = 0; n < m_iBlocksPerTurn && block.isValid(); ++n, ++m_iPassFrom) {
            state = colourDirectly(block, state);
            block = block.next();
        }
        // Lays the coloured lines out once; this is no text change.
        const int end = block.isValid() ? block.position() : document()->characterCount();
        document()->markContentsDirty(from, end - from);
    }
    if (block.isValid())
        return;
    m_iPassFrom = -1;
    m_passTimer.stop();
    emit highlightingDone();
}
