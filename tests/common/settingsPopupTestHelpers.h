#pragma once

// Helpers for the quick settings pop-up tests.

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

// Fails the running test on any connect or layout warning while it lives.
class PopupWarningGuard
{
public:
    PopupWarningGuard() { s_previous = qInstallMessageHandler(&handler); }
    ~PopupWarningGuard() { qInstallMessageHandler(s_previous); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (text.contains(QLatin1String("QObject::connect")) || text.contains(QLatin1String("QLayout")))
            QTest::qFail(qPrintable(text), context.file ? context.file : __FILE__, context.line);
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// Answers the next save dialog once it is open: cancels it for an empty
// name, else types the name and presses Save.
inline void answerNextSaveDialog(const QString& name)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* edit = w->findChild<QLineEdit*>("lineEditName");
            if (!w->isVisible() || !edit)
                continue;
            timer->stop();
            timer->deleteLater();
            QTest::keyClicks(edit, name);
            w->findChild<QPushButton*>(name.isEmpty() ? "pushButtonCancel" : "pushButtonSave")->click();
            return;
        }
    });
    timer->start();
}

// A typed layer height that no layer item names survives the refreshes
// of a density click and a return to the normal page; then "Print".
inline void typeLayerHeightAndPrint(QWidget* popup)
{
    auto* height = popup->findChild<QDoubleSpinBox*>("doubleSpinBoxLayerThickness");
    height->setValue(0.25);
    popup->findChild<QToolButton*>("toolButton25")->click();
    QCOMPARE(height->value(), 0.25);
    QCOMPARE(popup->findChild<QComboBox*>("comboBoxLayerThickness")->currentIndex(), 2);
    auto* switchButton = popup->findChild<QPushButton*>("pushButtonSettings");
    switchButton->click();
    switchButton->click();
    QCOMPARE(height->value(), 0.25);
    popup->findChild<QPushButton*>("pushButtonPrint")->click();
}

// A settings form reads and writes a decimal point whatever the system
// locale.
template <class Form>
void checkFormDecimalPoint()
{
    QWidget w;
    Form ui;
    ui.setupUi(&w);
    QCOMPARE(ui.doubleSpinBoxLayerThickness->text(), QStringLiteral("0.10"));
    ui.doubleSpinBoxNozzleSize->template findChild<QLineEdit*>()->setText(QStringLiteral("0.45"));
    ui.doubleSpinBoxNozzleSize->interpretText();
    QCOMPARE(ui.doubleSpinBoxNozzleSize->value(), 0.45);
}

// Every pair of built-in entries: one shown, then one picked.
inline void addShownAndPickedPresetRows()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("picked");
    for (int shown = 0; shown < 3; ++shown)
        for (int picked = 0; picked < 3; ++picked)
            QTest::addRow("%d then %d", shown, picked) << shown << picked;
}

// "Print" after picking an entry stores the top/bottom thickness of the
// first `extruders` extruders that the entry stores when shown by itself,
// whatever the entry shown before. load fills settings from a built-in
// entry, show hands them to the pop-up under the entry's name.
template <class Live>
void checkPickedPresetTopBottom(QWidget* popup, int shown, int picked, int extruders,
                                const std::function<void(Live&, int)>& load,
                                const std::function<void(Live&, const QString&)>& show)
{
    auto* print = popup->findChild<QPushButton*>(QStringLiteral("pushButtonPrint"));
    auto* entries = popup->findChild<QComboBox*>(QStringLiteral("comboBoxSettings"));
    QVERIFY(print && entries);
    Live reference;
    load(reference, picked);
    show(reference, QStringLiteral("@$@$%_%1").arg(picked));
    print->click();

    Live live;
    load(live, shown);
    show(live, QStringLiteral("@$@$%_%1").arg(shown));
    entries->setCurrentIndex(picked);
    print->click();
    for (int e = 0; e < extruders; ++e)
        QCOMPARE(live.base[e].BottomTopThickness, reference.base[e].BottomTopThickness);
}
