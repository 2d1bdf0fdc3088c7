#pragma once

#include "dashboard/JogTypes.h"

#include <QWidget>

class CJogBar;
namespace Ui {
class jogControl;
}

// One axis's jog panel: plus and minus move by the dial's step, the third
// button sends the axis home.
class CJogControl : public QWidget
{
    Q_OBJECT
public:
    explicit CJogControl(int axis, QWidget* parent = nullptr);
    ~CJogControl() override;

    CJogBar* dial() const { return m_pDial; }
    Ui::jogControl* form() const { return ui; }

signals:
    void getMovement(StructExtruderMovement movement);
    void getMovementToHome(CurrentExtruder extruder, JogAxis axis);

public slots:
    void onDecreaseClicked();
    void onIncreaseClicked();
    void onHome();
    void setBlocked(bool bBlocked);
    void setMovementToHome(bool bOk);
    void setMovement(bool bOk, float x, float y, float z, float E);

private:
    void move(int direction);
    void setButtonsEnabled(bool enabled);

    Ui::jogControl* ui;
    int m_iDirection = 0;
    CJogBar* m_pDial;
    int m_iAxis;
    bool m_bBlocked = false;
};
