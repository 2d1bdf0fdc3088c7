#include "CMjpegWebForm.h"

CMjpegWebForm::CMjpegWebForm(QWidget* parent)
    : QWidget(parent)
{
}

void CMjpegWebForm::loadStream()
{
    m_bStreaming = true;
}

void CMjpegWebForm::stopStream()
{
    m_bStreaming = false;
}
