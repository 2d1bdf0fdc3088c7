/*
 * Holds the sizes the transform pop-ups compute with and turns their dismissal into CloseForm. The
 * size setters replace zero by 1.0, so a division by a stored size stays defined. setPlatformSize
 * ends in the platformSizeChanged hook; setObjectSize calls no hook, so limits derived from the
 * object's size need their own refresh.
 */
#include "popups/modelTransform.h"

namespace {

double nonZero(double value)
{
    return value == 0 ? 1.0 : value;
}

} // namespace

modelTransform::modelTransform(double platformX, double platformY, double platformZ, QWidget* parent)
    : CPopupFormBase(0, parent), m_dPlatformX(platformX), m_dPlatformY(platformY), m_dPlatformZ(platformZ)
{
    connect(this, &QDialog::rejected, this, &modelTransform::closeForm);
}

void modelTransform::setPlatformSize(double x, double y, double z)
{
    m_dPlatformX = nonZero(x);
    m_dPlatformY = nonZero(y);
    m_dPlatformZ = nonZero(z);
    platformSizeChanged();
}

void modelTransform::setObjectSize(double x, double y, double z)
{
    m_dSizeX = nonZero(x);
    m_dSizeY = nonZero(y);
    m_dSizeZ = nonZero(z);
    // Tested on the arguments because the stored sizes have lost the zero: 0 is stored as 1.0 but
    // flagged unsized.
    const double sizes[] = {x, y, z};
    for (int i = 0; i < 3; ++i)
        m_bSized[i] = sizes[i] != 0;
}

void modelTransform::closeForm()
{
    emit CloseForm();
}

void modelTransform::reject()
{
    emit CloseForm();
}

int modelTransform::axisIndex(char axis)
{
    switch (axis) {
    case 'x':
    case 'X': return 0;
    case 'y':
    case 'Y': return 1;
    case 'z':
    case 'Z': return 2;
    default: return -1;
    }
}

double modelTransform::objectSize(int index) const
{
    const double sizes[] = {m_dSizeX, m_dSizeY, m_dSizeZ};
    return sizes[index];
}

double modelTransform::platformSize(int index) const
{
    const double sizes[] = {m_dPlatformX, m_dPlatformY, m_dPlatformZ};
    return sizes[index];
}
