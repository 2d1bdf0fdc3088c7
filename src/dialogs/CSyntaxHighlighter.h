#pragma once

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTimer>

class QTextEdit;

// Colours G-code templates: a comment from ";" to the line end dark green,
// a placeholder in braces blue. A placeholder still open at a line end is
// dark green from its brace on and carries state 1 into the next line.
//
// Without a view every line an edit reaches is coloured at once. With a
// view, an edit colours at once only the lines within a viewport's height
// (and a margin) of the view's cursor, which the view keeps visible; a line
// further away is left uncoloured and an idle pass colours every line from
// the first such one to the end, a bounded number per event-loop turn. So a
// brace that changes the state of the rest of a long template does not make
// the keystroke wait for all of it.
class CSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CSyntaxHighlighter(QTextDocument* doc);

    void setView(QTextEdit* view);
    // The idle pass colours blocksPerTurn lines every intervalMs.
    void setIdlePass(int blocksPerTurn, int intervalMs);

signals:
    // The idle pass has coloured the last line: every line is coloured as
    // a full highlight of the text would colour it.
    void highlightingDone();

protected:
    void highlightBlock(const QString& text) override;

private:
    bool colouredAtOnce(int blockNumber) const;
    // Starts or moves back the idle pass to the line blockNumber.
    void passFrom(int blockNumber);
    void passTurn();

    QPointer<QTextEdit> m_pView;
    QTimer m_passTimer;
    int m_iBlocksPerTurn = 50;
    // Every line before it has its final colours; -1 while no pass is due.
    int m_iPassFrom = -1;
    // The document's line count when a line was last coloured.
    int m_iLineCount;
};
