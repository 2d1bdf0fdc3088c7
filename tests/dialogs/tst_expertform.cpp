/*
 * Pins down what the Ui::ExpertConfig form looks like on a bare QDialog: page order, ranges,
 * number formats, captions, headings and how its buttons end the dialog. The tests build a fresh
 * Form each time, so no state passes between them. Names and page order matter beyond this form,
 * as the settings dialog's controls are found by object name and its list rows are used as page
 * indexes.
 */
#include "expertFormFixture.h"
#include "ui_ExpertConfig.h"

#include <QtTest>

// The designer form on a plain dialog, before any run-time set-up.
class tst_expertForm : public QObject
{
    Q_OBJECT
private slots:
    void freshForm();
    void selectorsExclusivePerPage();
    void staticRanges();
    void numberFormats_data();
    void numberFormats();
    void oddCaptions_data();
    void oddCaptions();
    void headings();
    void pointUnderCommaLocale();
    void buttonsEndTheDialog();
};

namespace {

// Middle parts of the selector names: Raft stands for radioButton_Raft_L and radioButton_Raft_R.
const char* const kSelectorPages[] = {"Filament", "Quality", "Retraction", "Skirt", "Brim",
                                      "Raft",     "Infill",  "Support",    "Prime"};

// setupUi() makes the widgets children of the dialog, which deletes them; ui only holds pointers.
// Members are built in order, so the dialog exists before the constructor body uses it.
struct Form
{
    QDialog dialog;
    Ui::ExpertConfig ui;
    Form() { ui.setupUi(&dialog); }
};

} // namespace

void tst_expertForm::freshForm()
{
    Form form;
    QCOMPARE(form.dialog.objectName(), QStringLiteral("ExpertConfig"));
    QCOMPARE(form.dialog.windowTitle(), QStringLiteral("Expert config"));
    QCOMPARE(form.dialog.size(), QSize(776, 747));
    QCOMPARE(form.dialog.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(form.dialog.sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(form.dialog.locale(), QLocale(QLocale::English, QLocale::UnitedStates));

    // The order is fixed because the settings dialog's list picks a page by row number. The
    // plainly named page_2 and page are the second and twelfth, Quality and Adaptive Layers.
    const QStringList pages{"pageFilament", "page_2",     "pageRetraction",   "pageSkirt",       "pageBrim",
                            "pageRaft",     "pageInfill", "pageSupport",      "pageFixHorrible", "pageBlackMagick",
                            "pageCoasting", "page",       "pageDualExtrusion"};
    // The count goes first, as widget() returns null for an index past the end.
    QCOMPARE(form.ui.stackedWidget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(form.ui.stackedWidget->widget(i)->objectName(), pages.at(i));
    QCOMPARE(form.ui.stackedWidget->currentIndex(), 0);
    QCOMPARE(form.ui.listWidget->count(), 0);
    for (auto* combo : form.dialog.findChildren<QComboBox*>())
        QCOMPARE(combo->count(), 0);
    for (auto* button : form.dialog.findChildren<QAbstractButton*>()) {
        // Push buttons are left out, so this covers check boxes and radio buttons: no side is
        // chosen until set-up chooses one.
        if (!qobject_cast<QPushButton*>(button))
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    }
    for (auto* box : form.dialog.findChildren<QCheckBox*>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
}

void tst_expertForm::selectorsExclusivePerPage()
{
    Form form;
    for (const char* page : kSelectorPages) {
        auto* left = child<QRadioButton>(&form.dialog, QStringLiteral("radioButton_%1_L").arg(page));
        auto* right = child<QRadioButton>(&form.dialog, QStringLiteral("radioButton_%1_R").arg(page));
        QCOMPARE(left->text(), QStringLiteral("Filament L"));
        QCOMPARE(right->text(), QStringLiteral("Filament R"));
        // Radio buttons under one parent exclude each other. If two pages shared a group, checking
        // the left button of the later page would clear the earlier one, and the loop below would
        // see it.
        left->setChecked(true);
    }
    form.ui.radioButton_Raft_R->setChecked(true);
    for (const char* page : kSelectorPages) {
        const bool raft = QLatin1String(page) == QLatin1String("Raft");
        QCOMPARE(child<QRadioButton>(&form.dialog, QStringLiteral("radioButton_%1_L").arg(page))->isChecked(), !raft);
        QCOMPARE(child<QRadioButton>(&form.dialog, QStringLiteral("radioButton_%1_R").arg(page))->isChecked(), raft);
    }
}

void tst_expertForm::staticRanges()
{
    Form form;
    for (auto* box : form.dialog.findChildren<QDoubleSpinBox*>()) {
        const bool overhang = box->objectName().startsWith(QLatin1String("doubleSpinBoxOverhangAngle"));
        // A stock box has a maximum of 99.99, rounded to its decimals: 100 with none. A box with
        // the same decimals therefore supplies the expected value.
        QDoubleSpinBox toolkitDefault;
        toolkitDefault.setDecimals(box->decimals());
        // Far out of range on purpose: setValue() clamps, so the value read back is the maximum.
        box->setValue(1e9);
        QCOMPARE(box->value(), overhang ? 180.0 : toolkitDefault.maximum());
        QCOMPARE(box->minimum(), 0.0);
    }
    for (auto* box : form.dialog.findChildren<QSpinBox*>()) {
        box->setValue(1000000);
        QCOMPARE(box->value(), 99);
    }
}

void tst_expertForm::numberFormats_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("step");

    // The text shown reveals the decimals: 3.4 shown as 3 means none, 1.5 shown as 1.50 means two.
    // The step is a separate setting, as coasting minimum volume shows two decimals but steps by
    // 1.
    QTest::newRow("surface layers") << "doubleSpinBoxSurfaceLay2" << 3.4 << "3" << 1.0;
    QTest::newRow("coasting speed") << "doubleSpinBoxCoastingSpeed" << 87.6 << "88" << 1.0;
    QTest::newRow("adaptive threshold") << "doubleSpinBoxAdaptiveLayerHeightThreshold" << 20.2 << "20" << 1.0;
    QTest::newRow("coasting volume") << "doubleSpinBoxCoastingVolume" << 0.123 << "0.123" << 0.001;
    QTest::newRow("coasting minimum volume") << "doubleSpinBoxCoastingMinVolume" << 1.234 << "1.23" << 1.0;
    QTest::newRow("overhang angle") << "doubleSpinBoxOverhangAngle1" << 45.24 << "45.2" << 1.0;
    // 0.75 is exact in binary, so this is a true half and shows that it rounds up.
    QTest::newRow("support distance x/y") << "doubleSpinBoxDistanceXY2" << 0.75 << "0.8" << 0.1;
    QTest::newRow("minimum travel") << "doubleSpinBoxRetractionMinTravel1" << 1.23 << "1.2" << 0.1;
    QTest::newRow("nozzle switch distance") << "doubleSpinBoxNozzleSwitchRetraction1" << 1.5 << "1.50" << 1.0;
    QTest::newRow("line width") << "doubleSpinBoxLineWidth2" << 0.456 << "0.46" << 0.01;
}

void tst_expertForm::numberFormats()
{
    QFETCH(QString, control);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(double, step);
    Form form;
    auto* box = child<QDoubleSpinBox>(&form.dialog, control);
    box->setValue(value);
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->singleStep(), step);
}

// Captions are compared to the letter, double and trailing spaces included. The source text is the
// key Qt looks translations up by, so a changed letter would lose the translation.
void tst_expertForm::oddCaptions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");

    QTest::newRow("standby") << "label_filament_Standbye_Temperature" << QStringLiteral("Standbye Temperature (°C)");
    QTest::newRow("expansion") << "label_25"
                               << "Initial Layer Horisontal Expansion";
    QTest::newRow("first line width") << "label_3_5"
                                      << "Initial Layer Line Width (%) ";
    QTest::newRow("interface") << "label_6_6"
                               << "Intrface line width (mm)";
    QTest::newRow("surface width") << "label_6_11"
                                   << "Surface layer width  (mm)";
    QTest::newRow("coasting volume") << "label_3_4"
                                     << "Coasting Volume (mm3) ";
    QTest::newRow("fix horrible") << "label_8"
                                  << "Fix horrible";
    QTest::newRow("black magick") << "label_15"
                                  << "Black Magick";
    QTest::newRow("dual extrusion") << "label_0"
                                    << "Dual extrusion";
    QTest::newRow("empty filament row") << "label_20"
                                        << "";
    QTest::newRow("nozzle switch") << "label_21"
                                   << "Nozzle Switch";
    QTest::newRow("ooze shield") << "label_16"
                                 << "Enable Ooze Shield";
}

void tst_expertForm::oddCaptions()
{
    QFETCH(QString, label);
    QFETCH(QString, caption);
    Form form;
    QCOMPARE(child<QLabel>(&form.dialog, label)->text(), caption);
}

void tst_expertForm::headings()
{
    Form form;
    // One heading per page, in page order; the parent check below ties each label to its page.
    const QStringList headings{"label_6", "label_23", "label_00", "label_1", "label_5",  "label_7", "label_3",
                               "label_4", "label_8",  "label_15", "label_2", "label_22", "label_0"};
    for (int page = 0; page < headings.size(); ++page) {
        auto* heading = child<QLabel>(&form.dialog, headings.at(page));
        QCOMPARE(heading->parentWidget(), form.ui.stackedWidget->widget(page));
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pointSize(), 11);
        const QPalette palette = heading->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(120, 120, 120));
        QCOMPARE(heading->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    }
}

// Widgets take the default locale unless the form sets one.
void tst_expertForm::pointUnderCommaLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Form form;
        QDoubleSpinBox outside;
        outside.setValue(1.5);
        // This box without a locale of its own proves that the German default took effect.
        QCOMPARE(outside.text(), QStringLiteral("1,50"));
        form.ui.doubleSpinBoxFilamentDiametr1->setValue(1.5);
        QCOMPARE(form.ui.doubleSpinBoxFilamentDiametr1->text(), QStringLiteral("1.50"));
    }
    QLocale::setDefault(before);
}

void tst_expertForm::buttonsEndTheDialog()
{
    // 0 presses OK, 1 presses Cancel, 2 closes the window.
    for (auto ending : {0, 1, 2}) {
        Form form;
        // Closing rejects a dialog only while it is visible, so it is shown first.
        form.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
        // The result starts as the opposite of the expected one, so a button that leaves it alone
        // fails.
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

QTEST_MAIN(tst_expertForm)
#include "tst_expertform.moc"
