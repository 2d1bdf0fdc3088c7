#pragma once

#include <QLabel>

// A one-line name above an empty second line: whole when the row has room,
// else cut in its middle to the width the layout gives, whole in the tooltip.
// It asks for at most maxChars average characters and gives way first.
class CElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CElidedLabel(int maxChars, QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_sFullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();

    int m_iMaxChars;
    QString m_sFullText;
};
