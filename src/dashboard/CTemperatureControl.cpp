/*
 * Connects one dial to a pair of buttons for a single tool number. Readings arrive through
 * setCurrentTemperature() and go to the dial, while a step moves the dial's target and
 * sendResult() emits that target. The tool number is fixed at construction and goes out with the
 * target and with the dial's clicks.
 */
#include "dashboard/CTemperatureControl.h"

#include "dashboard/CTemperatureBar.h"
#include "dashboard/DialMath.h"
#include "ui_speedControl.h"

CTemperatureControl::CTemperatureControl(int tool, QString title, float minimum, float maximum, QWidget* parent)
    : CHoldRepeatPanel(parent), ui(new Ui::speedControl), m_iTool(tool), m_pDial(new CTemperatureBar2)
{
    ui->setupUi(this);
    m_pDial->setFixedSize(130, 130);
    m_pDial->setShowValue(true);
    m_pDial->setShowTitle(true);
    m_pDial->setTextFormat(tr("TEMPERATURE\n%1 %2"));
    m_pDial->setRange(int(minimum), int(maximum));
    m_pDial->setRange2(int(minimum), int(maximum));
    m_pDial->setTitle(title);
    ui->horizontalLayout_2->addWidget(m_pDial);
    setButtons(ui->pushButtonMinus, ui->pushButtonPlus);
    connect(m_pDial, &CTemperatureBar2::clicked, this, &CTemperatureControl::onClicked);
}

CTemperatureControl::~CTemperatureControl()
{
    delete ui;
}

void CTemperatureControl::setClickable(bool clickable)
{
    m_pDial->setClickable(clickable);
}

void CTemperatureControl::setTitle(QString title)
{
    m_pDial->setTitle(title);
}

void CTemperatureControl::stepOnce()
{
    // The reading is handed back unchanged and only the target moves; setValue2() clamps it, so a
    // step up from a maximum of 240 stays at 240.
    m_pDial->setValue2(m_pDial->value(), m_pDial->value2() + (m_iDirection == 1 ? -1 : 1));
}

void CTemperatureControl::sendResult()
{
    bool inWindow = false;
    const int target = m_pDial->value2(&inWindow);
    // No signal goes out for a target outside the window.
    if (inWindow)
        emit ChangeTempWhilePrinting(m_iTool, float(target));
}

void CTemperatureControl::showButtons(bool bShow)
{
    ui->pushButtonMinus->setVisible(bShow);
    ui->pushButtonPlus->setVisible(bShow);
}

void CTemperatureControl::setButtonsEnabled(bool bEnable)
{
    setButtonsEnabledBoth(bEnable);
}

void CTemperatureControl::setCurrentTemperature(float T)
{
    m_pDial->setReading(DialMath::temperatureReading(T));
}

void CTemperatureControl::onClicked()
{
    emit clicked(m_iTool);
}
