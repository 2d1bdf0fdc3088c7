/*
 * Joins a pre-heat dial with plus and minus buttons for one heater. Steps change only the dial's
 * maximum, which is where the target is kept; sendResult() then emits it. Values set from outside
 * go to the dial without a signal, so they are not echoed to the sender.
 */
#include "dashboard/CPreheatControl.h"

#include "dashboard/CPreheatBar.h"
#include "dashboard/DialMath.h"
#include "ui_preheatControl.h"

CPreheatControl::CPreheatControl(int id, int width, int height, QString title, QWidget* parent)
    : CHoldRepeatPanel(parent), m_iId(id), ui(new Ui::preheatControl)
{
    // The layout and the buttons used below exist only after setupUi().
    ui->setupUi(this);
    m_pDial = new CPreheatBar(this);
    m_pDial->setFixedSize(width, height);
    m_pDial->setPointSize(18);
    m_pDial->setTitle(title);
    ui->horizontalLayout_2->insertWidget(0, m_pDial);
    setButtons(ui->pushButtonMinus, ui->pushButtonPlus);
    connect(m_pDial, &CPreheatBar::Heating, this, &CPreheatControl::Heating);
}

CPreheatControl::~CPreheatControl()
{
    delete ui;
}

// The new limits apply from the next step; the target already shown is not moved.
void CPreheatControl::setRange(float minVal, float maxVal)
{
    m_fMinimum = minVal;
    m_fMaximum = maxVal;
}

void CPreheatControl::setTarget(int target)
{
    // A new maximum can drop the value to the minimum, as in CProgressBar, so the measured value
    // is read first and put back last. setValue() leaves an unknown reading unknown.
    const int measured = m_pDial->value();
    m_pDial->setRepaintOnChange(false);
    m_pDial->setMaximum(target);
    m_pDial->setRepaintOnChange(true);
    m_pDial->setValue(measured);
}

void CPreheatControl::stepOnce()
{
    const DialMath::PreheatStep next =
        DialMath::preheatStep({m_pDial->maximum(), m_iRepeatCount, m_iStep}, m_iDirection, m_fMinimum, m_fMaximum);
    // The count and step size are kept for the next step of the same hold.
    m_iRepeatCount = next.repeatCount;
    m_iStep = next.step;
    setTarget(next.target);
}

void CPreheatControl::sendResult()
{
    emit PreheatTemperature(m_pDial->maximum());
}

// A target no printer can have leaves the shown one.
void CPreheatControl::setPreheatTemperature(float T)
{
    if (const std::optional<int> target = DialMath::temperatureReading(T))
        setTarget(*target);
}

void CPreheatControl::setCurrentTemperature(float T)
{
    m_pDial->setRepaintOnChange(true);
    m_pDial->setReading(DialMath::temperatureReading(T));
}

void CPreheatControl::setHeating(bool bHeating)
{
    m_pDial->reset(bHeating);
}

void CPreheatControl::setBlocked(bool bBlocked)
{
    // A disabled widget gets no mouse events, so the centre cannot switch heating while the panel
    // is blocked.
    m_pDial->setEnabled(!bBlocked);
    CHoldRepeatPanel::setBlocked(bBlocked);
}

void CPreheatControl::setTitle(QString str)
{
    m_pDial->setTitle(str);
    m_pDial->setRepaintOnChange(true);
}
