/*
 * Steps one of two percentages on a shared dial, speed as bar 0 and fan as bar 1, and emits the
 * signal that belongs to the current bar. Values from outside enter through setSpeed(), which
 * writes both bars.
 */
#include "dashboard/CSpeedControl.h"

#include "dashboard/CMultiProgressBar.h"
#include "ui_speedControl.h"

CSpeedControl::CSpeedControl(QWidget* parent)
    : CHoldRepeatPanel(parent), ui(new Ui::speedControl), m_pDial(new CMultiProgressBar)
{
    ui->setupUi(this);
    m_pDial->setFixedSize(130, 130);
    m_pDial->setShowValue(true);
    ui->horizontalLayout_2->addWidget(m_pDial);
    m_pDial->addBar(0, 200, tr("SPEED\n%1%"), QString());
    m_pDial->addBar(0, 100, tr("FAN\n%1%"), QString());
    m_pDial->setBarValue(0, m_iSpeed);
    m_pDial->setBarValue(1, m_iFan);
    m_pDial->setCurentBar(0);
    setButtons(ui->pushButtonMinus, ui->pushButtonPlus);
}

CSpeedControl::~CSpeedControl()
{
    delete ui;
}

void CSpeedControl::stepOnce()
{
    // Direction 1 counts down, any other value counts up.
    m_pDial->setValue(m_pDial->value() + (m_iDirection == 1 ? -1 : 1));
}

void CSpeedControl::sendResult()
{
    const int bar = m_pDial->currentBar();
    const int value = m_pDial->barValue(bar);
    if (bar == 0)
        emit getSpeedAdvance(value);
    else
        emit getFanSpeed(value);
}

void CSpeedControl::setSpeed(int iPrintingSpeed, int iFanSpeed)
{
    // Compares with the last values passed in, not with the dial, so a repeated report of 100
    // leaves a bar the user has stepped to 105 alone.
    if (iPrintingSpeed == m_iSpeed && iFanSpeed == m_iFan)
        return;
    m_iSpeed = iPrintingSpeed;
    m_iFan = iFanSpeed;
    m_pDial->setBarValue(0, iPrintingSpeed);
    m_pDial->setBarValue(1, iFanSpeed);
}

void CSpeedControl::setButtonsEnabled(bool bEnable)
{
    setButtonsEnabledBoth(bEnable);
}
