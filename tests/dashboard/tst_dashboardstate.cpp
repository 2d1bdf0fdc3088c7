#include "dashboard/DashboardState.h"

#include <QtTest>

using State = DashboardState;
using Button = State::PrintButton;

namespace {

// Print, Pause and Stop of one row; "kept" when the row leaves them as they are.
struct PrintRow
{
    bool kept;
    Button print, pause, stop;
    bool operator==(const PrintRow& o) const
    {
        return kept == o.kept && print == o.print && pause == o.pause && stop == o.stop;
    }
};

const PrintRow kKept{true, {}, {}, {}};
const PrintRow kOff{false, {}, {}, {}};
const PrintRow kStartable{false, {true, false}, {}, {}};
const PrintRow kDelayed{false, {}, {}, {true, false}};
const PrintRow kPrinting{false, {false, true}, {true, false}, {true, false}};
const PrintRow kPaused{false, {false, true}, {true, true}, {true, false}};

} // namespace
Q_DECLARE_METATYPE(PrintRow)
namespace QTest {
template <>
char* toString(const PrintRow& r)
{
    const auto b = [](const Button& x) { return QStringLiteral("%1%2").arg(x.enabled).arg(x.checked); };
    return qstrdup(QStringLiteral("kept %1 print %2 pause %3 stop %4")
                       .arg(r.kept)
                       .arg(b(r.print), b(r.pause), b(r.stop))
                       .toLatin1());
}
} // namespace QTest

class tst_dashboardstate : public QObject
{
    Q_OBJECT

private slots:
    // Every state code's row: the print buttons, the dashboard's other buttons and the menu.
    void controls_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("delayed");
        QTest::addColumn<PrintRow>("row");
        QTest::addColumn<bool>("temperatureButtons");
        QTest::addColumn<bool>("preheat");
        QTest::addColumn<bool>("speed");
        QTest::newRow("5 before a file") << 5 << false << false << kOff << false << true << true;
        QTest::newRow("5 before a file, delayed") << 5 << false << true << kOff << false << true << true;
        QTest::newRow("5 after a file") << 5 << true << false << kStartable << false << true << true;
        QTest::newRow("5 delayed") << 5 << true << true << kDelayed << false << true << true;
        QTest::newRow("12 after a file") << 12 << true << false << kStartable << false << true << true;
        QTest::newRow("12 delayed") << 12 << true << true << kDelayed << false << true << true;
        QTest::newRow("12 without a program") << 12 << false << false << kKept << false << true << true;
        QTest::newRow("6") << 6 << true << false << kPrinting << true << false << true;
        QTest::newRow("6 without a program") << 6 << false << false << kPrinting << true << false << true;
        for (int code : {7, 13, 14})
            QTest::addRow("%d", code) << code << true << false << kPaused << true << false << true;
        for (int code : {0, 2, 3, 4, 8, 9, 10})
            QTest::addRow("%d", code) << code << true << false << kOff << false << false << false;
        for (int code : {1, 11, 15, 1000})
            QTest::addRow("%d", code) << code << true << false << kKept << false << true << true;
    }
    void controls()
    {
        QFETCH(int, code);
        QFETCH(bool, program);
        QFETCH(bool, delayed);
        QFETCH(PrintRow, row);
        QFETCH(bool, temperatureButtons);
        QFETCH(bool, preheat);
        QFETCH(bool, speed);
        const State::Controls c = State::controlsFor(code, program, delayed);
        const PrintRow got{c.keepPrintButtons, c.print, c.pause, c.stop};
        if (row.kept)
            QVERIFY(got.kept);
        else
            QCOMPARE(got, row);
        QCOMPARE(c.temperatureButtons, temperatureButtons);
        QCOMPARE(c.preheat, preheat);
        QCOMPARE(c.speedButtons, speed);
        // Dashboard, settings and camera always, select file and jog unless printing.
        QList<State::Sector> open{State::SectorDashboard, State::SectorSettings, State::SectorCamera};
        if (code != State::PrinterPrinting)
            open << State::SectorSelectFile << State::SectorJog;
        for (int sector = 0; sector < State::SectorCount; ++sector)
            QCOMPARE(c.sectorEnabled(State::Sector(sector)), open.contains(State::Sector(sector)));
    }

    // The menu before any state: build level, filament and the shop stay closed.
    void firstMenu()
    {
        const State::Controls c;
        for (int sector = 0; sector < State::SectorCount; ++sector)
            QCOMPARE(c.sectorEnabled(State::Sector(sector)), sector != State::SectorBuildLevel
                                                                 && sector != State::SectorFilament
                                                                 && sector != State::SectorShop);
    }

    // A failed poll's negative code leaves the last state; the link's end returns to 0.
    void codes()
    {
        State state;
        QCOMPARE(state.code(), 0);
        QVERIFY(state.takeCode(7));
        QVERIFY(!state.takeCode(-1));
        QCOMPARE(state.code(), 7);
        QVERIFY(state.takeCode(0));
        QCOMPARE(state.code(), 0);
        state.takeCode(6);
        state.setPrintingDelayed(true);
        state.setHeating(true);
        state.setGroupBlocked(State::GroupJog, true);
        state.linkEnded();
        QCOMPARE(state.code(), 0);
        QVERIFY(!state.printingDelayed());
        QVERIFY(!state.waitingReply());
        // A new link reports heating only when it differs from its own start, not heating.
        QVERIFY(!state.heating());
    }

    // Only a change of a flag counts; heating holds Pause and Stop only while printing;
    // a refused Pause stays checked only when paused.
    void flags()
    {
        State state;
        QVERIFY(!state.setHeating(false));
        QVERIFY(state.setHeating(true));
        QVERIFY(!state.setHeating(true));
        QVERIFY(!state.setPrintingDelayed(false));
        QVERIFY(state.setPrintingDelayed(true));
        for (int code : {5, 6, 7, 13}) {
            state.takeCode(code);
            QCOMPARE(state.heatingHoldsPrintControls(), code == 6);
            QCOMPARE(state.pauseStaysChecked(), code == 7);
        }
    }

    // A delayed start can be cancelled until 14 seconds before it.
    void stopLocked()
    {
        State state;
        QVERIFY(!state.stopLocked(0));
        state.setPrintingDelayed(true);
        QVERIFY(!state.stopLocked(15));
        QVERIFY(state.stopLocked(14));
        QVERIFY(state.stopLocked(0));
    }

    // Every group but the file buttons marks a request in flight while blocked.
    void waiting_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("marks");
        QTest::newRow("jog") << int(State::GroupJog) << true;
        QTest::newRow("led") << int(State::GroupLed) << true;
        QTest::newRow("dashboard") << int(State::GroupDashboard) << true;
        QTest::newRow("pre-heat") << int(State::GroupPreheat) << true;
        QTest::newRow("file") << int(State::GroupFile) << false;
    }
    void waiting()
    {
        QFETCH(int, group);
        QFETCH(bool, marks);
        State state;
        state.setGroupBlocked(State::ControlGroup(group), true);
        QCOMPARE(state.waitingReply(), marks);
        state.setGroupBlocked(State::GroupJog, true);
        state.setGroupBlocked(State::ControlGroup(group), false);
        QCOMPARE(state.waitingReply(), !marks);
        state.clearWaiting();
        QVERIFY(!state.waitingReply());
    }
};

QTEST_GUILESS_MAIN(tst_dashboardstate)
#include "tst_dashboardstate.moc"
