/*
 * Declares a dial that shows a check in three steps and lets the user start it, or stop it during
 * heating. The signals carry the user's wishes out, and the slots bring progress and results back
 * in.
 */
#pragma once

#include "dashboard/CProgressBar.h"

#include <QVector>

// The values serve as indices into m_statusPictures, so the order of the two must agree.
enum BuildLevelStatus { BuildLevelCheck = 0, BuildLevelCheckOk = 1, BuildLevelCheckError = 2 };

// A build-plate check dial of three steps; its arc grows counter-clockwise.
class CBuildLevelBar : public CProgressBar
{
    Q_OBJECT
public:
    explicit CBuildLevelBar(QWidget* parent = nullptr);

    bool isChecking() const { return m_bChecking; }
    bool isHeating() const { return m_bHeating; }
    // A step outside the range reads as BuildLevelCheck.
    BuildLevelStatus status(int step) const { return m_status.value(step, BuildLevelCheck); }
    int stepCount() const { return m_status.size(); }

signals:
    // A click emits this with true; setRemoteStart does not emit it.
    void getBuildLevel(bool bRemote);
    void stopBuidLevel();

public slots:
    void clicked();
    void setBuildLevel(bool bOk);
    void setHeatingDone();
    void setRemoteStart();
    void setBuildLevelStatus(int step, BuildLevelStatus buildStatus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void startCheck();

    bool m_bChecking = false;
    // Set only while m_bChecking is set; during this phase a click stops the run.
    bool m_bHeating = false;
    QVector<BuildLevelStatus> m_status;
    QVector<QPoint> m_stepPositions; // centres of the step marks
    QPixmap m_statusPictures[3];
    QPixmap m_centreOff, m_centreOn, m_centreStop, m_centreDisabled;
};
