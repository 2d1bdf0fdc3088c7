/*
 * Declares a heating dial for one extruder that can be selected by mouse and reports when its
 * value nears the maximum.
 */
#pragma once

#include "dashboard/CTemperatureProgressBar.h"

// One extruder's heating ring with its picture; heating ends once the value
// comes within the tolerance below the maximum.
class CFilamentBar : public CTemperatureProgressBar
{
    Q_OBJECT
public:
    explicit CFilamentBar(int iExtruderID, QWidget* parent = nullptr);

    bool isHeating() const { return m_bHeating; }
    bool isSelected() const { return m_bSelected; }

signals:
    // Sent with true when the target band is reached; stopping through startHeating sends nothing.
    void HeatingDone(int iExtruderID, bool bHeating);
    void ExtruderSelected(int iExtruderID);

public slots:
    // Hides the base class's setValue, which then has to be called by its qualified name.
    void setValue(int iID, int value);
    void startHeating(int iID, bool bStart);
    void setTolerance(int iID, float value);
    void setSelected(int iID, bool bSelected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bHeating = false;
    QPixmap m_picture;
    QPixmap m_pictureOn;
    // A share of the maximum, not degrees; setValue allows twice this much below the maximum.
    float m_fTolerance = 0.1f;
    int m_iExtruderID;
    bool m_bSelected = false;
};
