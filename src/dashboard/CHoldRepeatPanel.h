#pragma once

#include <QTimer>
#include <QWidget>

class QPushButton;

// A dial between a plus and a minus button: a press takes one step, holding
// repeats it, and the release sends the result.
class CHoldRepeatPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CHoldRepeatPanel(QWidget* parent = nullptr);

    // The first-press delay and the repeat interval, 500 and 100 ms by default.
    void setRepeatIntervals(int firstPressMs, int repeatMs);
    int repeatCount() const { return m_iRepeatCount; }

public slots:
    virtual void setBlocked(bool bBlocked);
    void onDecreasePressed();
    void onDecreaseReleased();
    void onIncreasePressed();
    void onIncreaseReleased();
    void onPressedTimer();
    void onFirstPressedTimer();

protected:
    // Connects the buttons and timers; called by the panel once its form is built.
    void setButtons(QPushButton* minus, QPushButton* plus);
    void setButtonsEnabledBoth(bool enable);
    virtual void stepOnce() = 0;   // one step in m_iDirection
    virtual void sendResult() = 0; // the release's signal

    bool m_bBlocked = false;
    int m_iDirection = 0; // 0 idle, 1 decrease, 2 increase
    QTimer m_repeatTimer;
    QTimer m_firstPressTimer;
    int m_iRepeatCount = 0;
    int m_iStep = 1;

private:
    void press(int direction);
    void release();

    QPushButton* m_pMinus = nullptr;
    QPushButton* m_pPlus = nullptr;
    int m_iFirstPressMs = 500;
    int m_iRepeatMs = 100;
};
