/*
 * Declares a gauge that holds several bars and shows one of them at a time.
 */
#pragma once

#include "dashboard/CProgressBar.h"

#include <QVector>

// One ring showing several bars (speed, fan); a click in the centre shows the next.
class CMultiProgressBar : public CProgressBar
{
    Q_OBJECT
public:
    explicit CMultiProgressBar(QWidget* parent = nullptr);

    void addBar(int minimum, int maximum, QString format, QString title);
    void nextBar();
    int barValue(int iBarInd) const;
    int currentBar() const { return m_iCurrent; }

public slots:
    bool setCurentBar(int ind);
    // Hides the base slot, which is not virtual: a call through a CProgressBar pointer changes the
    // ring but not the stored value.
    void setValue(int value);
    void setBarValue(int iBarInd, int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Bar
    {
        int minimum;
        int maximum;
        QString format;
        QString title;
    };
    bool isBar(int index) const { return index >= 0 && index < m_bars.size(); }

    QVector<Bar> m_bars;
    // Runs parallel to m_bars: the last value of the bar at the same index.
    QVector<int> m_values;
    // Stays -1 until the first addBar(), and setValue() does nothing until then.
    int m_iCurrent = -1;
};
