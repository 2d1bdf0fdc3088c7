/*
 * Turns presses of two buttons into steps. A press steps at once through the subclass's stepOnce()
 * and starts the first-press timer; when that runs out, the repeat timer takes over and steps on
 * each tick. The release stops both timers, resets the direction, count and step and then calls
 * sendResult().
 */
#include "dashboard/CHoldRepeatPanel.h"

#include <QPushButton>

CHoldRepeatPanel::CHoldRepeatPanel(QWidget* parent) : QWidget(parent)
{
    connect(&m_repeatTimer, &QTimer::timeout, this, &CHoldRepeatPanel::onPressedTimer);
    connect(&m_firstPressTimer, &QTimer::timeout, this, &CHoldRepeatPanel::onFirstPressedTimer);
}

void CHoldRepeatPanel::setRepeatIntervals(int firstPressMs, int repeatMs)
{
    m_iFirstPressMs = firstPressMs;
    m_iRepeatMs = repeatMs;
}

void CHoldRepeatPanel::setButtons(QPushButton* minus, QPushButton* plus)
{
    m_pMinus = minus;
    m_pPlus = plus;
    connect(minus, &QPushButton::pressed, this, &CHoldRepeatPanel::onDecreasePressed);
    connect(minus, &QPushButton::released, this, &CHoldRepeatPanel::onDecreaseReleased);
    connect(plus, &QPushButton::pressed, this, &CHoldRepeatPanel::onIncreasePressed);
    connect(plus, &QPushButton::released, this, &CHoldRepeatPanel::onIncreaseReleased);
}

void CHoldRepeatPanel::setButtonsEnabledBoth(bool enable)
{
    m_pMinus->setEnabled(enable);
    m_pPlus->setEnabled(enable);
}

void CHoldRepeatPanel::setBlocked(bool bBlocked)
{
    m_bBlocked = bBlocked;
    if (!bBlocked)
        setButtonsEnabledBoth(true);
}

void CHoldRepeatPanel::press(int direction)
{
    // setBlocked(true) leaves the buttons as they look; the first press while blocked greys them
    // out, and setBlocked(false) enables them again.
    if (m_bBlocked) {
        setButtonsEnabledBoth(false);
        return;
    }
    m_iDirection = direction;
    stepOnce();
    m_firstPressTimer.start(m_iFirstPressMs);
}

void CHoldRepeatPanel::release()
{
    if (m_bBlocked)
        return;
    m_firstPressTimer.stop();
    m_repeatTimer.stop();
    // Without a press that took a step the direction is still 0, and nothing is sent.
    if (m_iDirection == 0)
        return;
    m_iDirection = 0;
    m_iRepeatCount = 0;
    m_iStep = 1;
    sendResult();
}

void CHoldRepeatPanel::onDecreasePressed()
{
    press(1);
}

void CHoldRepeatPanel::onIncreasePressed()
{
    press(2);
}

void CHoldRepeatPanel::onDecreaseReleased()
{
    release();
}

void CHoldRepeatPanel::onIncreaseReleased()
{
    release();
}

void CHoldRepeatPanel::onFirstPressedTimer()
{
    // A QTimer repeats by default, so it is stopped by hand. With the default 500 and 100 ms, a
    // held button steps at 0, 600, 700 ms and so on.
    m_firstPressTimer.stop();
    m_iRepeatCount = 0;
    m_iStep = 1;
    m_repeatTimer.start(m_iRepeatMs);
}

void CHoldRepeatPanel::onPressedTimer()
{
    stepOnce();
}
