#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Counts the paint events a widget receives while the counter lives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }
    // Paints so far, without delivering pending ones.
    int count() const { return m_count; }
    // Delivers pending updates and returns the paints since the last call.
    int paints()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const int n = m_count;
        m_count = 0;
        return n;
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_widget && event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    QWidget& m_widget;
    int m_count = 0;
};
