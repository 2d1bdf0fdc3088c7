/*
 * Turns clicks on one axis's panel into signals. Plus and minus go through move(), which gives the
 * dial's current step a sign and emits getMovement(); the home button emits getMovementToHome().
 * The movement itself is left to whoever is connected, and while the panel is blocked a click
 * emits nothing.
 */
#include "dashboard/CJogControl.h"

#include "dashboard/CJogBar.h"
#include "ui_jogControl.h"

CJogControl::CJogControl(int axis, QWidget* parent)
    : QWidget(parent), ui(new Ui::jogControl), m_pDial(new CJogBar(axis)), m_iAxis(axis)
{
    // Queued connections can carry these types only once they are registered; Qt drops the call
    // otherwise.
    qRegisterMetaType<StructExtruderMovement>();
    qRegisterMetaType<CurrentExtruder>();
    qRegisterMetaType<JogAxis>();
    ui->setupUi(this);
    // Replaces the 144 by 144 that the dial gives itself.
    m_pDial->setFixedSize(120, 120);
    ui->horizontalLayout_2->addWidget(m_pDial);
    connect(ui->pushButtonMinus, &QPushButton::clicked, this, &CJogControl::onDecreaseClicked);
    connect(ui->pushButtonPlus, &QPushButton::clicked, this, &CJogControl::onIncreaseClicked);
    connect(ui->pushButtonJogHome, &QPushButton::clicked, this, &CJogControl::onHome);
}

CJogControl::~CJogControl()
{
    delete ui;
}

void CJogControl::setButtonsEnabled(bool enabled)
{
    ui->pushButtonMinus->setEnabled(enabled);
    ui->pushButtonPlus->setEnabled(enabled);
    ui->pushButtonJogHome->setEnabled(enabled);
}

void CJogControl::move(int direction)
{
    if (m_bBlocked) {
        // Blocking alone does not grey the buttons out; the first click while blocked does.
        setButtonsEnabled(false);
        return;
    }
    m_iDirection = direction;
    if (m_iAxis == 0)
        return;
    StructExtruderMovement movement;
    movement.iAxis = m_iAxis;
    // With the dial at 10, direction 1 gives -10 and direction 2 gives 10.
    const float step = (direction == 1 ? -1.0f : 1.0f) * m_pDial->step();
    // The axis is tested as bits and the first match wins, so one movement sets one coordinate at
    // most.
    if (m_iAxis & JogAxisX)
        movement.fX = step;
    else if (m_iAxis & JogAxisY)
        movement.fY = step;
    else if (m_iAxis & JogAxisZ)
        movement.fZ = step;
    emit getMovement(movement);
}

void CJogControl::onDecreaseClicked()
{
    move(1);
}

void CJogControl::onIncreaseClicked()
{
    move(2);
}

void CJogControl::onHome()
{
    if (m_bBlocked)
        setButtonsEnabled(false);
    else
        emit getMovementToHome(FirstExtruder, JogAxis(m_iAxis));
}

void CJogControl::setBlocked(bool bBlocked)
{
    m_bBlocked = bBlocked;
    if (!bBlocked)
        setButtonsEnabled(true);
}

void CJogControl::setMovementToHome(bool)
{}

void CJogControl::setMovement(bool, float, float, float, float)
{}
