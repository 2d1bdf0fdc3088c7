#pragma once

#include <QSyntaxHighlighter>

// Colours G-code templates: a comment from ";" to the line end dark green,
// a placeholder in braces blue. A placeholder still open at a line end is
// dark green from its brace on and carries state 1 into the next line.
class CSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CSyntaxHighlighter(QTextDocument* doc);

protected:
    void highlightBlock(const QString& text) override;
};
