/*
 * Builds the generated preferences form on a bare QDialog and pins its start state, spin box
 * limits, captions, fonts, colour buttons, number format and closing behaviour. Nothing is loaded
 * or connected beyond what setupUi does, so a failing check points at the designer form or at Qt
 * itself. Each test slot creates its own Form, and the loop over the dialog endings creates one
 * per pass, so values set in one case do not reach the next. Widgets are reached either through
 * the ui pointers or by object name, which makes those names part of what is tested.
 */
#include "expertFormFixture.h"
#include "ui_preferenceSettingsForm.h"

#include <QtTest>

// The preferences designer form on a plain dialog, before any run-time set-up.
class tst_preferenceForm : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the private slots in declaration order and does not count a slot ending in
    // _data as a test; it runs that slot first to supply the rows for the slot of the same name
    // without the suffix.
    void freshForm();
    void staticRanges_data();
    void staticRanges();
    void captions_data();
    void captions();
    void headings();
    void colourButtons();
    void pointUnderCommaLocale();
    void buttonsEndTheDialog();
};

namespace {

// The ui member holds plain pointers to widgets that setupUi creates under the dialog, and the
// dialog deletes them. They are therefore valid only while the Form lives.
struct Form
{
    QDialog dialog;
    Ui::preferenceSettingsForm ui;
    Form() { ui.setupUi(&dialog); }
};

// Names come back in page index order, so comparing the whole list checks the number of pages and
// their order as well as the names.
QStringList pageNames(const QStackedWidget* stack)
{
    QStringList names;
    for (int i = 0; i < stack->count(); ++i)
        names << stack->widget(i)->objectName();
    return names;
}

} // namespace

void tst_preferenceForm::freshForm()
{
    Form form;
    QCOMPARE(form.dialog.objectName(), QStringLiteral("preferenceSettingsForm"));
    QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Preference"));
    QCOMPARE(form.dialog.size(), QSize(702, 484));
    QCOMPARE(form.dialog.locale(), QLocale(QLocale::English, QLocale::UnitedStates));

    QCOMPARE(form.ui.tabWidget->count(), 3);
    QCOMPARE(form.ui.tabWidget->tabText(0), QStringLiteral("GUI Settings"));
    QCOMPARE(form.ui.tabWidget->tabText(1), QStringLiteral("Machine Settings"));
    QCOMPARE(form.ui.tabWidget->tabText(2), QStringLiteral("Communication Settings"));
    QCOMPARE(form.ui.tabWidget->currentWidget(), form.ui.tab_1);
    QCOMPARE(pageNames(form.ui.stackedWidget_2), QStringList({"page_GUI_main", "page_mouse", "page_color"}));
    QCOMPARE(pageNames(form.ui.stackedWidget_3),
             QStringList({"pageMachineSet", "pagePrinterHeadSize", "pageExtruderOffset", "pageFilamentSettings"}));
    QCOMPARE(pageNames(form.ui.stackedWidget), QStringList({"page_serial", "page_wifi"}));
    QCOMPARE(form.ui.stackedWidget_2->currentWidget(), form.ui.page_GUI_main);
    QCOMPARE(form.ui.stackedWidget_3->currentWidget(), form.ui.pageMachineSet);
    // Unlike the other two stacks, this one opens on its second page, index 1, not on page_serial.
    QCOMPARE(form.ui.stackedWidget->currentWidget(), form.ui.page_wifi);
    // The first element spells out the pair type so that the bare braces after it can convert to
    // the same type.
    for (auto [stack, tab] : {std::pair<QWidget*, QWidget*>{form.ui.stackedWidget_2, form.ui.tab_1},
                              {form.ui.stackedWidget_3, form.ui.tab_2},
                              {form.ui.stackedWidget, form.ui.tab_3}})
        QCOMPARE(stack->parentWidget(), tab);

    QCOMPARE(form.ui.listWidget->count(), 0);
    const auto combos = form.dialog.findChildren<QComboBox*>();
    // The search covers all descendants, hidden pages included, so adding or removing a combo box
    // anywhere on the form means changing this number.
    QCOMPARE(combos.size(), 20);
    for (auto* combo : combos)
        QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
    // An empty combo box has no current item, which Qt reports as index -1.
    QCOMPARE(form.ui.comboBoxMaterial->currentIndex(), -1);
    for (auto* box : form.dialog.findChildren<QCheckBox*>()) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        // The shadow box is the one check box with text of its own; its wording is tested in
        // captions().
        if (box != form.ui.checkBoxShadow)
            QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    }
    QCOMPARE(form.ui.lineEditIP->text(), QString());
    QCOMPARE(form.ui.buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void tst_preferenceForm::staticRanges_data()
{
    // Limits are stored as double so that integer and decimal boxes can share one table. The start
    // equals the minimum in every row: the time-out box, for instance, starts at 2, not at 0.
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("start");

    QTest::newRow("density") << "doubleSpinBoxDensity" << 0.1 << 22600.0 << 0.1;
    QTest::newRow("cost per kg") << "doubleSpinBoxCostKg" << 0.0 << 9999.99 << 0.0;
    QTest::newRow("cost per metre") << "doubleSpinBoxCostM" << 0.0 << 9999.99 << 0.0;
    QTest::newRow("time-out") << "spinBoxConnectionTimeout" << 2.0 << 30.0 << 2.0;
    QTest::newRow("extruder count") << "spinBoxExtruderCount" << 1.0 << 4.0 << 1.0;
    QTest::newRow("e-steps") << "spinBoxE_Step" << 0.0 << 1000.0 << 0.0;
    QTest::newRow("width") << "spinBoxMaximumWidth" << 0.0 << 1000.0 << 0.0;
    QTest::newRow("depth") << "spinBoxMaximumDepth" << 0.0 << 1000.0 << 0.0;
    QTest::newRow("height") << "spinBoxMaximumHeight" << 0.0 << 1000.0 << 0.0;
    QTest::newRow("distance x") << "spinBoxDistanceBetweenPartsX" << 0.0 << 99.0 << 0.0;
    QTest::newRow("head y min") << "dSpinBoxHeadSizeYmin" << 0.0 << 999.99 << 0.0;
    for (const char* name : {"dSpinBoxHeadSizeXmin", "dSpinBoxHeadSizeXmax", "dSpinBoxHeadSizeYmax",
                             "dSpinBoxPrinterGantry", "doubleSpinBoxOffset_X2", "doubleSpinBoxOffset_Y4"})
        QTest::newRow(name) << name << 0.0 << 99.99 << 0.0;
}

// Out-of-range values are held at the limits; double boxes show two decimals.
void tst_preferenceForm::staticRanges()
{
    QFETCH(QString, control);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, start);
    Form form;
    auto* box = child<QAbstractSpinBox>(&form.dialog, control);
    // The cast picks the integer or the decimal checks, so a row may name only a QSpinBox or a
    // QDoubleSpinBox.
    if (auto* spin = qobject_cast<QSpinBox*>(box)) {
        QCOMPARE(double(spin->value()), start);
        // Both probe values lie outside every range in the table, whose largest limit is 22600, so
        // setValue has to clamp them. For the time-out row, -100000 becomes 2 and 100000 becomes
        // 30.
        spin->setValue(-100000);
        QCOMPARE(double(spin->value()), minimum);
        spin->setValue(100000);
        QCOMPARE(double(spin->value()), maximum);
    } else {
        auto* dspin = qobject_cast<QDoubleSpinBox*>(box);
        QCOMPARE(dspin->decimals(), 2);
        QCOMPARE(dspin->value(), start);
        dspin->setValue(-100000);
        QCOMPARE(dspin->value(), minimum);
        dspin->setValue(100000);
        QCOMPARE(dspin->value(), maximum);
    }
}

void tst_preferenceForm::captions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("caption");

    QTest::newRow("drag") << "label_12"
                          << "Select part & drag";
    QTest::newRow("merge") << "label_30"
                           << "Select part & merge";
    QTest::newRow("outline") << "label_29"
                             << "Colour of the outline of the selected part.";
    QTest::newRow("shadow") << "checkBoxShadow"
                            << "Draw the model box-shadow";
    QTest::newRow("sub-heading") << "label_24"
                                 << "The minimum distance between the parts";
    QTest::newRow("e-steps") << "label_1_1"
                             << "E-Steps per 1mm filament";
    QTest::newRow("address") << "label_20"
                             << "IP:";
    QTest::newRow("time-out") << "label_27"
                              << "Connection Timeout (sec)";
    QTest::newRow("default") << "pushButtonDefaultMacine"
                             << "Default";
}

void tst_preferenceForm::captions()
{
    QFETCH(QString, widget);
    QFETCH(QString, caption);
    Form form;
    QWidget* w = child<QWidget>(&form.dialog, widget);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), caption);
        // Without a buddy, QLabel draws an ampersand as it stands; with one, it would be taken as
        // a shortcut marker. text() returns the raw string in both cases, so the buddy needs its
        // own check.
        QCOMPARE(label->buddy(), nullptr);
    } else {
        // Anything that is not a label must be a button; the common base class covers both the
        // check box and the push button in the table.
        QCOMPARE(qobject_cast<QAbstractButton*>(w)->text(), caption);
    }
}

void tst_preferenceForm::headings()
{
    Form form;
    const QStringList headings{"label_9", "label_11", "label_3", "label_1", "label_2", "label_6",
                               "label_7", "label_8",  "label_4", "label_5", "label_10"};
    for (const QString& name : headings) {
        auto* heading = child<QLabel>(&form.dialog, name);
        QVERIFY2(heading->font().bold(), qPrintable(name));
        // label_4 is the one heading set at 10 points; the other ten use 11.
        QCOMPARE(heading->font().pointSize(), name == QLatin1String("label_4") ? 10 : 11);
        const QPalette palette = heading->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
        QCOMPARE(heading->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // label_23 is the counter-example, a plain label that must not pick up the bold heading font.
    QVERIFY(!child<QLabel>(&form.dialog, QStringLiteral("label_23"))->font().bold());
    QCOMPARE(child<QLabel>(&form.dialog, QStringLiteral("label_23"))->minimumHeight(), 30);
}

// A right click on a model-colour button only asks for a context menu.
void tst_preferenceForm::colourButtons()
{
    Form form;
    const QStringList buttons{"pushButtonColor1",   "pushButtonColor1_2", "pushButtonColor1_3",
                              "pushButtonColor1_4", "pushButtonColor1_5", "pushButtonColor1_6"};
    for (int i = 0; i < buttons.size(); ++i) {
        auto* button = child<QPushButton>(&form.dialog, buttons.at(i));
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->maximumWidth(), 32);
        // Indexes 0 to 3, pushButtonColor1 to pushButtonColor1_4, must request a custom menu; the
        // last two, _5 and _6, keep Qt's default policy.
        QCOMPARE(button->contextMenuPolicy(), i < 4 ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    }
    form.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
    form.ui.tabWidget->setCurrentIndex(0);
    // The form opens on page_GUI_main, so the page with the colour buttons has to be brought
    // forward before the button can be seen.
    form.ui.stackedWidget_2->setCurrentWidget(form.ui.page_color);
    QSignalSpy menu(form.ui.pushButtonColor1, &QWidget::customContextMenuRequested);
    QSignalSpy clicked(form.ui.pushButtonColor1, &QPushButton::clicked);
    // With the custom policy, QWidget answers this event by emitting customContextMenuRequested.
    // sendEvent delivers it before returning, so the spies can be read at once without waiting.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4));
    QApplication::sendEvent(form.ui.pushButtonColor1, &event);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

// The form's own locale keeps a dot under a comma locale.
void tst_preferenceForm::pointUnderCommaLocale()
{
    const QLocale before;
    // The default must change before the Form is built, because widgets take up the default locale
    // when they are constructed. The form's own English locale then has to win: 1240.5 reads
    // 1240.50, where German would give 1240,50.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Form form;
        form.ui.doubleSpinBoxDensity->setValue(1240.5);
        QCOMPARE(form.ui.doubleSpinBoxDensity->text(), QStringLiteral("1240.50"));
        form.ui.doubleSpinBoxOffset_X2->setValue(1.5);
        QCOMPARE(form.ui.doubleSpinBoxOffset_X2->text(), QStringLiteral("1.50"));
    }
    QLocale::setDefault(before);
}

void tst_preferenceForm::buttonsEndTheDialog()
{
    // The passes end the dialog in three ways: 0 presses OK, 1 presses Cancel and 2 closes the
    // window.
    for (auto ending : {0, 1, 2}) {
        Form form;
        form.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
        // The result is preset to the opposite of the one expected, so the final comparison passes
        // only if the ending itself sets it. For OK it starts as Rejected and must become
        // Accepted.
        form.dialog.setResult(ending == 0 ? QDialog::Rejected : QDialog::Accepted);
        if (ending == 0)
            clickButton(&form.dialog, QDialogButtonBox::Ok);
        else if (ending == 1)
            clickButton(&form.dialog, QDialogButtonBox::Cancel);
        else
            form.dialog.close();
        QVERIFY(!form.dialog.isVisible());
        QCOMPARE(form.dialog.result(), ending == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

// The macro supplies main() with the QApplication that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_preferenceForm)
#include "tst_preferenceform.moc"
