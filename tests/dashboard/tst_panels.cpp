/*
 * Works the control panels through their form buttons, dials and slots, and records with signal
 * spies what they send out. In the panels with a stepped value, a press changes the value, timer
 * slots repeat the step while the button is held, and the release sends the result once. Most
 * tests call those timer slots directly to fix the number of repeats; one lets the real timers
 * run. Dials are rendered before they are pressed.
 */
#include "dashboard/CJogBar.h"
#include "dashboard/CJogControl.h"
#include "dashboard/CMultiProgressBar.h"
#include "dashboard/CPreheatBar.h"
#include "dashboard/CPreheatControl.h"
#include "dashboard/CSpeedControl.h"
#include "dashboard/CTemperatureBar.h"
#include "dashboard/CTemperatureControl.h"
#include "dialTestSupport.h"
#include "eventWait.h"
#include "ui_jogControl.h"
#include "ui_preheatControl.h"
#include "ui_speedControl.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace DialTest;

namespace {

// Rebuilds the style sheet text of a form button. The comparison is exact, so spaces and line
// breaks count, including the double space after background-color.
QString buttonSheet(const QString& picture, const QString& on)
{
    return "QPushButton{\nbackground-color:  rgba(255,255,255,0);\nborder-image: url(" + picture
           + ");\n}\n\nQPushButton:pressed, QPushButton:disabled{\nborder-image: url(" + on + ");\n}";
}

// Differs from the sheet above by a second space after border-image and by the text colours, so
// the two helpers cannot be merged without changing the expected text.
QString preheatSheet(const QString& picture, const QString& on)
{
    return "QPushButton{\nbackground-color:  rgba(255,255,255,0);\nborder-image:  url(" + picture
           + ");\ncolor:rgb(255,255,255);\n}\n\nQPushButton:pressed, QPushButton:disabled{\nborder-image: url(" + on
           + ");\ncolor:rgba(0,122,190,128);\n}";
}

// Takes the centre from the dial's current size, so it fits dials of different sizes.
void clickDial(QWidget& dial)
{
    const QPoint c(dial.width() / 2, dial.height() / 2);
    press(dial, c);
    release(dial, c);
}

} // namespace

// The jog, pre-heat, speed and temperature panels and their forms.
class tst_panels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void forms();
    void jogMoves();
    void jogBlocked();
    void preheatClicks();
    void preheatHold();
    void preheatHoldOnTimers();
    void preheatSetters();
    void speedAndFan();
    void temperatureTarget();
};

// Checks the panels against their forms: names, sheets, sizes and layout cells. Other code reaches
// the buttons through these members, so a changed form shows up here first.
void tst_panels::forms()
{
    CJogControl jog(1);
    const Ui::jogControl* j = jog.form();
    QCOMPARE(jog.objectName(), QStringLiteral("jogControl"));
    QCOMPARE(jog.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(jog.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(j->pushButtonPlus->styleSheet(), buttonSheet(":/jog/images/plus.png", ":/jog/images/plus_on.png"));
    QCOMPARE(j->pushButtonMinus->styleSheet(), buttonSheet(":/jog/images/minus.png", ":/jog/images/minus_on.png"));
    QCOMPARE(j->pushButtonJogHome->styleSheet(),
             buttonSheet(":/jog/images/home_position.png", ":/jog/images/home_position_on.png"));
    for (QPushButton* b : {j->pushButtonPlus, j->pushButtonMinus, j->pushButtonJogHome}) {
        QCOMPARE(b->minimumSize(), QSize(24, 24));
        QCOMPARE(b->maximumSize(), QSize(24, 24));
        QVERIFY(b->text().isEmpty());
    }
    // The panel gives its dial 120 pixels, while a dial built alone starts at 144.
    QCOMPARE(jog.dial()->size(), QSize(120, 120));
    // Cells are given as row, then column: plus on the left and minus on the right of row 2, home
    // at the top right.
    QCOMPARE(j->gridLayout->itemAtPosition(2, 0)->widget(), j->pushButtonPlus);
    QCOMPARE(j->gridLayout->itemAtPosition(0, 2)->widget(), j->pushButtonJogHome);
    QCOMPARE(j->gridLayout->itemAtPosition(2, 2)->widget(), j->pushButtonMinus);
    QCOMPARE(j->gridLayout->itemAtPosition(4, 1)->layout(), j->horizontalLayout_2);

    CSpeedControl speed;
    const Ui::speedControl* s = speed.form();
    QCOMPARE(speed.objectName(), QStringLiteral("speedControl"));
    QCOMPARE(s->pushButtonPlus->styleSheet(), buttonSheet(":/jog/images/plus.png", ":/jog/images/plus_on.png"));
    QCOMPARE(s->pushButtonMinus->maximumSize(), QSize(24, 24));
    // The speed panel has no home button, and itemAtPosition returns null for an empty cell.
    QVERIFY(!s->gridLayout->itemAtPosition(0, 2));

    CPreheatControl preheat(0, 164, 164, "LEFT");
    const Ui::preheatControl* p = preheat.form();
    QCOMPARE(preheat.objectName(), QStringLiteral("preheatControl"));
    QCOMPARE(p->pushButtonPlus->styleSheet(),
             preheatSheet(":/preheat/Images/bouton_pl.png", ":/preheat/Images/bouton_pl_on.png"));
    QCOMPARE(p->pushButtonMinus->styleSheet(),
             preheatSheet(":/preheat/Images/bouton_mn.png", ":/preheat/Images/bouton_mn_on.png"));
    QCOMPARE(p->pushButtonMinus->minimumSize(), QSize(45, 45));
    // The dial is not a member of the form; the panel has to place it in this layout itself.
    QCOMPARE(p->horizontalLayout_2->itemAt(0)->widget(), preheat.dial());
    QCOMPARE(preheat.dial()->title(), QStringLiteral("LEFT"));

    // The forms open at 154 x 129.
    QWidget bare;
    // A plain widget shows the size set by the form alone, before a panel class can change it.
    Ui::speedControl form;
    form.setupUi(&bare);
    QCOMPARE(bare.size(), QSize(154, 129));
    QCOMPARE(form.verticalLayout->spacing(), 0);
    QCOMPARE(form.verticalLayout->contentsMargins(), QMargins());
}

// A move carries the dial's step in the field of the panel's axis. The dial starts at 0.1, so two
// clicks take it through 1 to 10.
void tst_panels::jogMoves()
{
    CJogControl jog(1);
    QSignalSpy moves(&jog, &CJogControl::getMovement);
    QSignalSpy home(&jog, &CJogControl::getMovementToHome);
    render(*jog.dial());
    clickDial(*jog.dial());
    clickDial(*jog.dial()); // 10 mm
    QCOMPARE(jog.dial()->step(), 10.0f);

    jog.form()->pushButtonPlus->click();
    jog.form()->pushButtonMinus->click();
    jog.form()->pushButtonJogHome->click();
    QCOMPARE(moves.count(), 2);
    const auto plus = moves.at(0).at(0).value<StructExtruderMovement>();
    const auto minus = moves.at(1).at(0).value<StructExtruderMovement>();
    // Casting the integer fields to float lets one list comparison cover the whole movement.
    QCOMPARE(QList<float>({float(plus.iAxis), float(plus.iFlag1), float(plus.iFlag2), float(plus.iDirection), plus.fX,
                           plus.fY, plus.fZ}),
             QList<float>({1, 1, 0, 1, 10, 0, 0}));
    // The direction stays 1 for a decrease as well; the sign of the distance carries it, here -10.
    QCOMPARE(QList<float>({float(minus.iDirection), minus.fX, minus.fY, minus.fZ}), QList<float>({1, -10, 0, 0}));
    QCOMPARE(home.count(), 1);
    QCOMPARE(home.at(0).at(0).value<CurrentExtruder>(), FirstExtruder);
    QCOMPARE(home.at(0).at(1).value<JogAxis>(), JogAxisX);

    // The lowest set bit names the field.
    CJogControl z(4);
    // Axis value 1 fills fX, 2 fills fY and 4 fills fZ. This dial was never clicked, so its step
    // is still 0.1.
    QSignalSpy zMoves(&z, &CJogControl::getMovement);
    z.onDecreaseClicked();
    const auto down = zMoves.at(0).at(0).value<StructExtruderMovement>();
    QCOMPARE(QList<float>({float(down.iAxis), down.fX, down.fY, down.fZ}), QList<float>({4, 0, 0, -0.1f}));
    // With no axis bit set there is no field to fill, so nothing may be sent.
    CJogControl none(0);
    QSignalSpy noMoves(&none, &CJogControl::getMovement);
    none.onIncreaseClicked();
    QCOMPARE(noMoves.count(), 0);
}

// Blocking takes effect in two stages: the call records it, and the next click is swallowed and
// disables the three buttons.
void tst_panels::jogBlocked()
{
    CJogControl jog(2);
    QSignalSpy moves(&jog, &CJogControl::getMovement);
    QSignalSpy home(&jog, &CJogControl::getMovementToHome);
    const Ui::jogControl* f = jog.form();
    jog.setBlocked(true);
    QVERIFY(f->pushButtonPlus->isEnabled()); // blocking alone leaves them
    f->pushButtonPlus->click();
    QCOMPARE(moves.count(), 0);
    for (QPushButton* b : {f->pushButtonPlus, f->pushButtonMinus, f->pushButtonJogHome})
        QVERIFY(!b->isEnabled());
    // Called directly, because click() does nothing on a disabled button; the slot itself has to
    // refuse.
    jog.onHome();
    QCOMPARE(home.count(), 0);
    jog.setBlocked(false);
    for (QPushButton* b : {f->pushButtonPlus, f->pushButtonMinus, f->pushButtonJogHome})
        QVERIFY(b->isEnabled());
    f->pushButtonMinus->click();
    // A count of 1 also shows that the click swallowed while blocked was not sent later.
    QCOMPARE(moves.count(), 1);
    QCOMPARE(moves.at(0).at(0).value<StructExtruderMovement>().fY, -0.1f);
}

// A click is a press and a release without a repeat, so it changes the target by one degree and
// sends it.
void tst_panels::preheatClicks()
{
    CPreheatControl panel(0, 164, 164, "LEFT");
    QSignalSpy sent(&panel, &CPreheatControl::PreheatTemperature);
    panel.setPreheatTemperature(200);
    panel.form()->pushButtonPlus->click();
    // Setting 200 again undoes the first step; without it the decrease would give 200 instead of
    // 199.
    panel.setPreheatTemperature(200);
    panel.form()->pushButtonMinus->click();
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(0).at(0).toInt(), 201);
    QCOMPARE(sent.at(1).at(0).toInt(), 199);

    // Held at the limits.
    panel.setPreheatTemperature(300);
    panel.form()->pushButtonPlus->click();
    panel.setPreheatTemperature(0);
    panel.form()->pushButtonMinus->click();
    // At a limit the value stays put but is still sent, so these two clicks add signals as well.
    QCOMPARE(sent.at(2).at(0).toInt(), 300);
    QCOMPARE(sent.at(3).at(0).toInt(), 0);

    // Blocked: the press disables both buttons and sends nothing.
    panel.setBlocked(true);
    QVERIFY(!panel.dial()->isEnabled());
    panel.onIncreasePressed();
    panel.onIncreaseReleased();
    QCOMPARE(sent.count(), 4);
    QVERIFY(!panel.form()->pushButtonPlus->isEnabled() && !panel.form()->pushButtonMinus->isEnabled());
    panel.setBlocked(false);
    QVERIFY(panel.dial()->isEnabled() && panel.form()->pushButtonPlus->isEnabled());
}

// The dial's maximum shows the target and its value the measured temperature, so the maximum is
// what moves during a hold.
void tst_panels::preheatHold()
{
    CPreheatControl panel(0, 164, 164, "LEFT");
    QSignalSpy sent(&panel, &CPreheatControl::PreheatTemperature);
    panel.setPreheatTemperature(200);
    panel.setCurrentTemperature(150);
    panel.onIncreasePressed();
    panel.onFirstPressedTimer();
    for (int i = 0; i < 25; ++i)
        panel.onPressedTimer();
    // The press and the first timer together add 1, and 25 repeats add 25: 200 + 1 + 25 = 226.
    QCOMPARE(panel.dial()->maximum(), 226);
    panel.onPressedTimer();
    // From here the hold speeds up: the target goes from 226 to the next multiple of 5, which is
    // 230, and then on to 235.
    QCOMPARE(panel.dial()->maximum(), 230);
    panel.onPressedTimer();
    QCOMPARE(panel.dial()->maximum(), 235);
    QCOMPARE(panel.dial()->value(), 150); // the measured value stays
    panel.onIncreaseReleased();
    // The intermediate targets were shown but not sent; the release sends the last one.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 235);
    QCOMPARE(panel.repeatCount(), 0);
}

// Same hold, but driven by the panel's own timers. The number of repeats is not predictable, so
// the upper limit of 210 gives the target a fixed place to stop.
void tst_panels::preheatHoldOnTimers()
{
    CPreheatControl panel(0, 164, 164, "LEFT");
    // Short intervals for the first delay and the repeats keep the test quick.
    panel.setRepeatIntervals(1, 1);
    panel.setRange(0, 210);
    panel.setPreheatTemperature(200);
    QSignalSpy sent(&panel, &CPreheatControl::PreheatTemperature);
    panel.onIncreasePressed();
    // The waiting macro processes events while it polls, which lets the timers fire. A plain
    // comparison would still see an early target.
    QTRY_COMPARE_WITH_TIMEOUT(panel.dial()->maximum(), 210, kEventWaitMs);
    panel.onIncreaseReleased();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 210);
}

void tst_panels::preheatSetters()
{
    CPreheatControl panel(0, 164, 164, "LEFT");
    QSignalSpy heating(&panel, &CPreheatControl::Heating);
    panel.setCurrentTemperature(180.7f);
    panel.setPreheatTemperature(215.9f);
    // Fractions are cut off, not rounded: 215.9 shows as 215 and 180.7 as 180.
    QCOMPARE(panel.dial()->maximum(), 215);
    QCOMPARE(panel.dial()->value(), 180);
    panel.setHeating(true);
    QVERIFY(panel.dial()->isHeating());
    render(*panel.dial());
    // The press alone switches heating off; no release is needed.
    press(*panel.dial(), QPoint(82, 82));
    QVERIFY(!panel.dial()->isHeating());
    // The spy has listened since before setHeating, so the total of 1 covers that call and the
    // press together.
    QCOMPARE(heating.count(), 1);
    panel.setTitle("BED");
    QCOMPARE(panel.dial()->title(), QStringLiteral("BED"));
}

// Bar 0 is the speed and bar 1 the fan. The buttons act on the bar being shown, and that bar also
// decides which signal is sent.
void tst_panels::speedAndFan()
{
    CSpeedControl panel;
    QSignalSpy speed(&panel, &CSpeedControl::getSpeedAdvance);
    QSignalSpy fan(&panel, &CSpeedControl::getFanSpeed);
    CMultiProgressBar* dial = panel.dial();
    QCOMPARE(dial->currentBar(), 0);
    QCOMPARE(dial->value(), 100);

    // The speed is already at its limit of 200, so a press and a repeat leave it there and the
    // release sends 200 once.
    panel.setSpeed(200, 0);
    panel.onIncreasePressed();
    panel.onFirstPressedTimer();
    panel.onPressedTimer();
    panel.onIncreaseReleased();
    QCOMPARE(speed.count(), 1);
    QCOMPARE(speed.at(0).at(0).toInt(), 200);

    render(*dial);
    clickDial(*dial); // the fan bar
    panel.form()->pushButtonMinus->click();
    QCOMPARE(fan.count(), 1);
    // The fan is held at 0 in the same way and its value is still sent.
    QCOMPARE(fan.at(0).at(0).toInt(), 0);
    panel.form()->pushButtonPlus->click();
    QCOMPARE(fan.at(1).at(0).toInt(), 1);
    QCOMPARE(speed.count(), 1);

    // The values already shown change nothing, even after a step.
    panel.setSpeed(200, 0);
    // The fan was stepped to 1, yet a repeated 0 does not overwrite it: new values are compared
    // with those of the previous setSpeed call, not with the bars.
    QCOMPARE(dial->barValue(1), 1);
    // Both values differ from the last call, so both bars are updated.
    panel.setSpeed(150, 60);
    QCOMPARE(dial->barValue(0), 150);
    QCOMPARE(dial->barValue(1), 60);

    panel.setButtonsEnabled(false);
    QVERIFY(!panel.form()->pushButtonPlus->isEnabled());
}

void tst_panels::temperatureTarget()
{
    // The first argument comes back as the first argument of both signals, which tells a receiver
    // which panel sent them.
    CTemperatureControl panel(1, "RIGHT", 180, 240);
    QSignalSpy sent(&panel, &CTemperatureControl::ChangeTempWhilePrinting);
    QSignalSpy clicked(&panel, &CTemperatureControl::clicked);
    CTemperatureBar2* dial = panel.dial();
    QCOMPARE(dial->minimum(), 180);
    QCOMPARE(dial->maximum(), 240);

    // Far below the window: the target follows the reading and nothing is sent.
    panel.setCurrentTemperature(25);
    panel.onIncreasePressed();
    panel.onIncreaseReleased();
    QCOMPARE(sent.count(), 0);

    // The reading is cut to 200 and the press adds one degree, so 201 is sent. Unlike 25, this
    // reading lies inside the 180 to 240 window.
    panel.setCurrentTemperature(200.4f);
    panel.onIncreasePressed();
    panel.onIncreaseReleased();
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 1);
    QCOMPARE(sent.at(0).at(1).toFloat(), 201.0f);

    render(*dial);
    clickDial(*dial);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
}

QTEST_MAIN(tst_panels)
#include "tst_panels.moc"
