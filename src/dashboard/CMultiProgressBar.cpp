/*
 * Lets one gauge take turns at showing several bars, with a range, texts and a last value kept for
 * each. setCurentBar() copies the chosen bar into the fields that CProgressBar paints from. A
 * value for a hidden bar is only stored, and appears when that bar's turn comes.
 */
#include "dashboard/CMultiProgressBar.h"

#include "dashboard/DialMath.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

CMultiProgressBar::CMultiProgressBar(QWidget* parent) : CProgressBar(parent)
{}

// The bar starts at its minimum. The single step on means that adding two bars in a row leaves
// index 1 shown.
void CMultiProgressBar::addBar(int minimum, int maximum, QString format, QString title)
{
    m_bars.append(Bar{minimum, maximum, format, title});
    m_values.append(minimum);
    nextBar();
}

bool CMultiProgressBar::setCurentBar(int ind)
{
    if (!isBar(ind))
        return false;
    m_iCurrent = ind;
    const Bar& bar = m_bars.at(ind);
    m_iMinimum = bar.minimum;
    m_iMaximum = bar.maximum;
    // The base setValue() is named outright: m_iCurrent is already ind, so this class's setValue()
    // would overwrite the stored value with the minimum.
    CProgressBar::setValue(std::min(m_iMinimum, m_iMaximum));
    m_sTitle = bar.title;
    m_sFormat = bar.format;
    CProgressBar::setValue(m_values.at(ind));
    return true;
}

void CMultiProgressBar::nextBar()
{
    const int next = m_iCurrent + 1;
    setCurentBar(next >= m_bars.size() ? 0 : next);
}

void CMultiProgressBar::setValue(int value)
{
    if (isBar(m_iCurrent))
        setBarValue(m_iCurrent, value);
}

void CMultiProgressBar::setBarValue(int iBarInd, int value)
{
    if (!isBar(iBarInd))
        return;
    const Bar& bar = m_bars.at(iBarInd);
    m_values[iBarInd] = DialMath::clampToRange(value, bar.minimum, bar.maximum);
    if (iBarInd == m_iCurrent)
        CProgressBar::setValue(m_values.at(iBarInd));
}

int CMultiProgressBar::barValue(int iBarInd) const
{
    // An index without a bar gives the value now shown.
    return isBar(iBarInd) ? m_values.at(iBarInd) : m_iValue;
}

void CMultiProgressBar::mousePressEvent(QMouseEvent* event)
{
    if (m_bars.isEmpty() || !inCentre(event->pos()))
        return;
    m_bPressed = true;
    update();
}

void CMultiProgressBar::mouseReleaseEvent(QMouseEvent*)
{
    if (m_bars.isEmpty() || !m_bPressed)
        return;
    // The press had to start in the centre, but the release may be anywhere. After the last bar
    // comes index 0.
    nextBar();
    m_bPressed = false;
    update();
}

void CMultiProgressBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && isBar(m_iCurrent)) {
        m_sTitle = m_bars.at(m_iCurrent).title;
        m_sFormat = m_bars.at(m_iCurrent).format;
    }
    CProgressBar::changeEvent(event);
}
