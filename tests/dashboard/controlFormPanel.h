#pragma once

#include "controlFormFixture.h"
#include "dashboard/CJogControl.h"
#include "dashboard/CPreheatControl.h"
#include "dashboard/CSpeedControl.h"
#include "dashboard/CTemperatureControl.h"

#include <QPushButton>

#include <functional>
#include <memory>

using Action = std::function<void(CControlForm&)>;
Q_DECLARE_METATYPE(Action)

namespace ControlFormTest {

// A fresh panel per test function, with short intervals, and its painted parts by tool or axis.
class PanelFixture
{
protected:
    std::unique_ptr<CControlForm> m_panel;
    Ui::controlForm* ui = nullptr;

    void makePanel()
    {
        m_panel = std::make_unique<CControlForm>();
        m_panel->setTiming(shortTiming());
        ui = m_panel->form();
    }

    CControlForm& panel() { return *m_panel; }
    template <class T>
    QList<T*> panels()
    {
        return m_panel->findChildren<T*>();
    }
    CTemperatureControl* temperature(int tool) { return panels<CTemperatureControl>().at(tool); }
    CPreheatControl* preheat(int tool) { return panels<CPreheatControl>().at(tool); }
    CJogControl* jog(int i) { return panels<CJogControl>().at(i); }
    bool temperatureButtonsShown() { return !temperature(0)->findChild<QPushButton*>("pushButtonPlus")->isHidden(); }
    bool speedButtonsEnabled()
    {
        return panels<CSpeedControl>().first()->findChild<QPushButton*>("pushButtonPlus")->isEnabled();
    }
    // A jog step on Y, which blocks the jog group until its reply.
    void startJog()
    {
        StructExtruderMovement st;
        st.iAxis = JogAxisY;
        st.fY = -10;
        emit jog(1)->getMovement(st);
    }
    static void retranslate(QWidget& w)
    {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&w, &event);
    }
};

} // namespace ControlFormTest
