#include "CControlForm.h"

#include <QPushButton>
#include <QVBoxLayout>

CControlForm::CControlForm(QWidget* parent)
    : QWidget(parent)
    , m_pHideButton(new QPushButton(tr("Hide >>"), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pHideButton);
    layout->addStretch();
    connect(m_pHideButton, &QPushButton::clicked, this, &CControlForm::HideMe);
}

void CControlForm::setHideButtonHeight(int height, int)
{
    m_pHideButton->setFixedHeight(height);
}

void CControlForm::machineTypeChanged(int iExtruderCount, bool bHeatedBed)
{
    m_iExtruderCount = iExtruderCount;
    m_bHeatedBed = bHeatedBed;
}

void CControlForm::showCameraForm()
{
    emit ShowCameraForm();
}

void CControlForm::hideCameraForm()
{
    emit HideCameraForm();
}
