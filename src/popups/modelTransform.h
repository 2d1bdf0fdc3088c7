#pragma once

#include "popups/CPopupFormBase.h"

// Base of the rotate, scale and translate pop-ups: the build volume, the
// selected object's size and the emit flag that keeps values written by the
// program from being signalled back.
class modelTransform : public CPopupFormBase
{
    Q_OBJECT

public:
    modelTransform(double platformX, double platformY, double platformZ, QWidget* parent);

    void setPlatformSize(double x, double y, double z);
    void setObjectSize(double x, double y, double z);
    // While clear, values written into the boxes are not signalled.
    void setEmitFlag(bool on) { m_bEmit = on; }

signals:
    void Reset();
    void CloseForm();

public slots:
    void closeForm();
    // Only asks the workspace to close the pop-up; it stays visible.
    void reject() override;

protected:
    // Called once the build volume has changed.
    virtual void platformSizeChanged() {}
    // 0, 1 or 2 for 'x', 'y' or 'z' in either case; -1 for any other character.
    static int axisIndex(char axis);
    static char axisName(int index) { return "xyz"[index]; }
    double objectSize(int index) const;
    // False for an axis the object was given no size on (stored as 1.0).
    bool hasObjectSize(int index) const { return m_bSized[index]; }
    double platformSize(int index) const;

    double m_dSizeX = 1.0;
    double m_dSizeY = 1.0;
    double m_dSizeZ = 1.0;
    bool m_bSized[3] = {true, true, true};
    double m_dPlatformX;
    double m_dPlatformY;
    double m_dPlatformZ;
    bool m_bEmit = true;
};
