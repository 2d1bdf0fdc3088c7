#include "CSyntaxHighlighter.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>

namespace {

constexpr int kInPlaceholder = 1;
constexpr int kClosed = 0;
// Lines beyond the viewport's height coloured at once, for the scrolling
// an edit itself causes.
constexpr int kMarginLines = 8;

} // namespace

CSyntaxHighlighter::CSyntaxHighlighter(QTextDocument* doc) : QSyntaxHighlighter(doc)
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
    if (m_iTurnEnd >= 0) {
        // Called by the pass for its next line, or by the colouring going on
        // past the lines of this turn.
        if (block < m_iTurnEnd) {
            colour(text);
            m_iPassFrom = block + 1;
        }
        return;
    }
    // A line left uncoloured keeps its state, so the colouring stops there.
    const bool now = colouredAtOnce(block);
    if (now)
        colour(text);
    // Lines before an edit keep their numbers; the lines from it on may
    // hold stale colours.
    if (!now || m_iPassFrom >= 0)
        passFrom(block);
}

void CSyntaxHighlighter::colour(const QString& text)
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
    // Only formats change here: the editor must not report a text change.
    const QSignalBlocker quiet(document());
    m_iTurnEnd = m_iPassFrom + m_iBlocksPerTurn;
    for (QTextBlock block = document()->findBlockByNumber(m_iPassFrom); block.isValid() && m_iPassFrom < m_iTurnEnd;
         block = document()->findBlockByNumber(m_iPassFrom))
        rehighlightBlock(block);
    m_iTurnEnd = -1;
    if (m_iPassFrom < document()->blockCount())
        return;
    m_iPassFrom = -1;
    m_passTimer.stop();
    emit highlightingDone();
}
