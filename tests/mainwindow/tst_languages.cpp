// The embedded languages: every window, dialog and pop-up opens translated,
// its spin boxes show the language's decimal mark, and no button, label,
// tab, group box title or combo box entry is wider than the room its layout
// gives it.
#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "dashboard/CControlForm.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "popups/CPopupFormBase.h"
#include "popups/CProgressDialog.h"
#include "printer/CConnectionForm.h"
#include "printer/CScaningLanForm.h"
#include "printer/CSendFileMainForm.h"
#include "profiles/CDeletePredefineDialog.h"
#include "profiles/savePredefinedDialog.h"
#include "settingsPopupTestHelpers.h"
#include "settingsforms/CSettingsDualForm.h"
#include "settingsforms/CSettingsForm2.h"
#include "slicing/CEncryptGcodeForm.h"
#include "slicing/CEngineLogDialog.h"

#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// The widgets the table names, in the order of its texts: window, object.
const QList<QPair<QString, QString>> kShownTexts = {
    {"main", "actionNew"},
    {"main", "menuEdit"},
    {"main", "actionOpenExperts"},
    {"preferences", "preferenceSettingsForm"},
    {"expert", "ExpertConfig"},
    {"expert", "label_23"},
    {"settings", "label_5"},
    {"settings", "checkBoxAutoLevel"},
    {"settingsDual", "label_29"},
    {"settingsDual", "checkBoxFilamentL"},
    {"rotate", "rotateModelForm"},
    {"rotate", "pushButtonLayFlat"},
    {"scale", "pushButtonToMax"},
    {"translate", "pushButtonReset"},
    {"support", "pushButtonSupportAll"},
    {"multiply", "label"},
    {"dashboard", "pushButtonPreHeat"},
    {"dashboard", "labelTimeLegend"},
};

// A menu's title, a window's title, else the object's text.
QString shownText(QObject* object)
{
    // The menu test has to come first: a QMenu is itself a top-level widget, so the window branch
    // below would take it and return its window title instead of the title shown in the menu bar.
    if (auto* menu = qobject_cast<QMenu*>(object))
        return menu->title();
    // isWidgetType() is what makes the static_cast valid, as the object may also be a plain
    // QObject such as a QAction.
    if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
        return static_cast<QWidget*>(object)->windowTitle();
    // The text is read as a Qt property, so one line serves actions, labels and buttons alike. An
    // object without that property gives an invalid QVariant and thus an empty string, which
    // checkWindow() then reports as a wrong text.
    return object->property("text").toString();
}

// Turns every page of every stacked widget (tab widgets hold one too) into
// view in turn, its outer stacks turned to it, and runs check on each; the
// stacks' signals are blocked, so nothing but the view changes.
void forEachPage(QWidget* window, const std::function<void()>& check)
{
    // The first check sees the window as it opened; for a window without stacked widgets it is the
    // only one.
    check();
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        // Climbs from the stack up to the window and makes each page on the way the current one of
        // its outer stack. Without it an inner stack could turn its pages while it is itself
        // hidden, and the checks, which skip invisible widgets, would see none of them.
        for (QWidget* w = stack; w != window; w = w->parentWidget())
            if (auto* outer = qobject_cast<QStackedWidget*>(w->parentWidget())) {
                // The blocker lives until the end of this block, so the outer stack is silent just
                // for its own page change.
                const QSignalBlocker blocker(outer);
                outer->setCurrentWidget(w);
            }
        // The pages are not turned back: the stack is left on its last page, so a later check of
        // the same window starts from there.
        for (int i = 0; i < stack->count(); ++i) {
            const QSignalBlocker blocker(stack);
            stack->setCurrentIndex(i);
            // Turning a page only posts the layout requests. They are delivered here, for all
            // receivers, so that check measures the final widths and not those from before the
            // layout ran.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            check();
        }
    }
}

// The room a tab's text needs, for tab bars whose tabSizeHint() is protected.
struct TabHint : QTabBar
{
    // Naming the protected function through the derived class passes the access check, while the
    // pointer's type stays that of a QTabBar member. It can therefore be called on a bar that is
    // no TabHint, and the virtual call still reaches the override of the bar's real class.
    static QSize of(const QTabBar* bar, int index) { return (bar->*(&TabHint::tabSizeHint))(index); }
};

} // namespace

// windows() runs once per language row and walks through the whole program in that language.
// Misfits are gathered in m_faults instead of failing at the first one, so that a single run lists
// them all for a translator to correct.
class tst_languages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windows_data();
    void windows();
    void typedNumberKeepsThePointInFiles();

private:
    // Checks one window: the table's texts of its widgets, the decimal mark
    // of its spin boxes, and that no shown text is cut.
    void checkWindow(const QString& name, QWidget* window);

    // The expected texts of the running row, parallel to kShownTexts: entry i belongs to the
    // widget of entry i there.
    QStringList m_texts;
    QChar m_mark;
    // One line per misfit, filled by windows() and checkWindow(), reported at the end of windows()
    // and emptied by cleanup().
    QStringList m_faults;
};

void tst_languages::init()
{
    // Recreated for each test function and row, because the temporary folder goes away with a main
    // window, as closingDuringLoadAndWithObjects() in tst_mainwindow.cpp checks.
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
}

void tst_languages::cleanup()
{
    // QTest runs cleanup() after a failed check too, so neither the number locale nor the faults
    // of one language reach the next row.
    CGlobalSettings::numberLocaleName.clear();
    m_faults.clear();
}

// Each row holds 18 texts in the order of kShownTexts. In the German row entry 0, "Neu", is the
// text of actionNew in the main window, and entry 17, "RESTZEIT", that of labelTimeLegend in the
// dashboard. A widget added to the table needs a text at the same place in every row.
void tst_languages::windows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QStringList>("texts"); // those of kShownTexts
    QTest::addColumn<QString>("encryptModelTitle");
    QTest::newRow("de") << "de" << QChar(',')
                        << QStringList{"Neu",
                                       "Bearbeiten",
                                       "Experteneinstellungen öffnen...",
                                       "Einstellungen",
                                       "Experteneinstellungen",
                                       "Qualität",
                                       "Schichtdicke",
                                       "Vor dem Druck nivellieren",
                                       "Filament L",
                                       "Aktivieren",
                                       "Drehen",
                                       "Flach legen",
                                       "Auf MAX",
                                       "Zentrieren",
                                       "Alle Überhänge stützen",
                                       "Kopien",
                                       "VORHEIZEN",
                                       "RESTZEIT"}
                        << "Verschlüsselte Modelldatei speichern";
    QTest::newRow("fr") << "fr" << QChar(',')
                        << QStringList{"Nouveau",
                                       "Édition",
                                       "Ouvrir les paramètres experts...",
                                       "Préférences",
                                       "Paramètres experts",
                                       "Qualité",
                                       "Épaisseur de couche",
                                       "Nivellement avant l'impression",
                                       "Filament G",
                                       "Activer",
                                       "Rotation",
                                       "Poser à plat",
                                       "Au MAX",
                                       "Centrer",
                                       "Supporter tous les surplombs",
                                       "Copies",
                                       "PRÉCHAUFFE",
                                       "TEMPS RESTANT"}
                        << "Enregistrer le fichier de modèle chiffré";
    QTest::newRow("es") << "es" << QChar(',')
                        << QStringList{"Nuevo",
                                       "Edición",
                                       "Abrir ajustes de experto...",
                                       "Preferencias",
                                       "Ajustes de experto",
                                       "Calidad",
                                       "Altura de capa",
                                       "Nivelar antes de imprimir",
                                       "Filamento I",
                                       "Activar",
                                       "Girar",
                                       "Apoyar plano",
                                       "Al MÁX",
                                       "Centrar",
                                       "Soportar todos los voladizos",
                                       "Copias",
                                       "PRECALENTAR",
                                       "TIEMPO RESTANTE"}
                        << "Guardar el archivo de modelo cifrado";
    QTest::newRow("it") << "it" << QChar(',')
                        << QStringList{"Nuovo",
                                       "Modifica",
                                       "Apri impostazioni esperto...",
                                       "Preferenze",
                                       "Impostazioni esperto",
                                       "Qualità",
                                       "Altezza strato",
                                       "Livella prima della stampa",
                                       "Filamento S",
                                       "Attiva",
                                       "Rotazione",
                                       "Appoggia in piano",
                                       "Al MAX",
                                       "Centra",
                                       "Supporta tutti gli sbalzi",
                                       "Copie",
                                       "PRERISCALDA",
                                       "TEMPO RIMANENTE"}
                        << "Salva il file del modello cifrato";
    // Japanese is the one row here with a point as its decimal mark, so it shows that the mark
    // comes from the language and is not a comma for every translation.
    QTest::newRow("ja") << "ja" << QChar('.')
                        << QStringList{"新規",
                                       "編集",
                                       "エキスパート設定を開く...",
                                       "環境設定",
                                       "エキスパート設定",
                                       "品質",
                                       "レイヤー高さ",
                                       "印刷前にオートレベリング",
                                       "フィラメント 左",
                                       "有効",
                                       "回転",
                                       "平らに置く",
                                       "最大",
                                       "中央へ",
                                       "すべてのオーバーハングをサポート",
                                       "コピー数",
                                       "予熱",
                                       "残り時間"}
                        << "暗号化モデルファイルを保存";
    QTest::newRow("ru") << "ru" << QChar(',')
                        << QStringList{"Создать",
                                       "Правка",
                                       "Открыть экспертные настройки...",
                                       "Параметры программы",
                                       "Экспертные настройки",
                                       "Качество",
                                       "Высота слоя",
                                       "Выравнивание перед печатью",
                                       "Филамент Л",
                                       "Включить",
                                       "Поворот",
                                       "Положить плашмя",
                                       "До МАКС",
                                       "В центр",
                                       "Поддержать все нависания",
                                       "Копии",
                                       "ПРЕДНАГРЕВ",
                                       "ОСТАЛОСЬ"}
                        << "Сохранить зашифрованный файл модели";
}

// As the application object sets it up for a language with a translation
// and the dot mark off: the translator installed and the number locale set
// before the window is built.
void tst_languages::windows()
{
    QFETCH(QString, code);
    QFETCH(QChar, mark);
    QFETCH(QStringList, texts);
    QFETCH(QString, encryptModelTitle);
    // checkWindow() indexes m_texts with positions of kShownTexts, so a row that is too short must
    // stop here and not read past the end of the list.
    QCOMPARE(texts.size(), kShownTexts.size());
    m_texts = texts;
    m_mark = mark;
    // The translator has to outlive its use by the application, which keeps only a pointer to it.
    // As a local it also leaves the application when an early return of a failed check destroys
    // it.
    QTranslator translator;
    QVERIFY(translator.load(":/lang/" + code));
    QCoreApplication::installTranslator(&translator);
    CGlobalSettings::numberLocaleName = code;

    MainWindow window;
    MainWindowAccess a{&window};
    window.show();
    QVERIFY(waitExposed(&window));
    // First pass: one extruder and an empty plate. The second pass below repeats the check with
    // the header filled.
    checkWindow("main", &window);
    // The header of a two-extruder machine with a long model name and figures.
    a.profile()->m_PreferenceSettings.ExtruderCount = 2;
    // Makes the window take over the extruder count that was written straight into the profile;
    // without this call the header would stay that of a one-extruder machine.
    window.updateGuiAfterChangePreference();
    QTemporaryDir models;
    const QString model = models.filePath("bracket_for_the_left_side_of_the_printer_frame_v12_final.stl");
    QVERIFY(writeFile(model, binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20))));
    a.sliceByHand();
    window.loadModelFile(model);
    a.waitIdle();
    // The format string is translated in the slicer's own context, so the header shows the
    // language's words around the long figures. The signal is emitted by hand; no engine has to
    // run.
    emit a.slicer()->SetInfoString(
        a.slicer()
            ->tr("Printing time: %1\t%2 \nFilament Info: %3")
            .arg("12 hours 41 min", "Cost: 12.34 \u20ac", "112.40 m 335.20 g 23.10 m 68.90 g"));
    // The new header text has only posted its layout request so far; the widths are not final
    // until it is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    checkWindow("main", &window);
    // Back to one extruder, so that the first check of the expert dialog below sees its
    // one-extruder form.
    a.profile()->m_PreferenceSettings.ExtruderCount = 1;
    window.updateGuiAfterChangePreference();
    // The file dialog of "Encrypt model..." says what it does.
    QString title;
    // The answerer must be waiting before the action is triggered, since the dialog is modal and
    // the trigger returns after it has closed. It is rejected, so no file is written. If no dialog
    // appears, title stays empty and the comparison below records a fault.
    answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) { title = dialog->windowTitle(); });
    a.ui()->actionEncryptModel->trigger();
    if (title != encryptModelTitle)
        m_faults << QString("encrypt model: \"%1\", not \"%2\"").arg(title, encryptModelTitle);

    // Opens a modal dialog by its action and checks it from inside the answerer, while it is on
    // screen. The seen flag catches an action that opens nothing. QVERIFY2 inside the lambda
    // leaves only the lambda, but it still marks the test as failed.
    const auto checkDialog = [&](const QString& name, QAction* action) {
        bool seen = false;
        answerNextModalDialog(QDialog::Rejected, [&](QDialog* dialog) {
            seen = true;
            checkWindow(name, dialog);
        });
        action->trigger();
        QVERIFY2(seen, qPrintable(name));
    };
    checkDialog("preferences", a.ui()->actionPreferences);
    checkDialog("expert", a.ui()->actionOpenExperts);
    // That of a two-extruder machine shows the nozzle switch too.
    a.profile()->m_PreferenceSettings.ExtruderCount = 2;
    checkDialog("expert", a.ui()->actionOpenExperts);
    a.profile()->m_PreferenceSettings.ExtruderCount = 1;

    for (const char* name :
         {"rotate", "scale", "translate", "support", "multiply", "settings", "settingsDual", "startEnd"}) {
        // Maps the short names used in kShownTexts to the object names of the pop-ups. A name in
        // the loop above also needs an entry here: value() gives a null string for an unknown one,
        // and findChild() then takes the first pop-up whatever its name. "startEnd" has no text in
        // kShownTexts, so only its spin boxes and widths are checked.
        static const QMap<QString, QString> objects = {
            {"rotate", "rotateModelForm"},        {"scale", "ScaleModelForm"},      {"translate", "TranslateModelForm"},
            {"support", "SupportDialog"},         {"multiply", "multiplyForm"},     {"settings", "SettingsForm2"},
            {"settingsDual", "SettingsFormDual"}, {"startEnd", "startEndGCodeForm"}};
        auto* popup = a.workspace()->findChild<CPopupFormBase*>(objects.value(name));
        QVERIFY2(popup, name);
        popup->show();
        QVERIFY(waitExposed(popup));
        checkWindow(name, popup);
        popup->hide();
    }

    // The pop-ups' forms fix the decimal point; the number locale replaces it.
    auto* layer =
        a.workspace()->findChild<CSettingsForm2*>()->findChild<QDoubleSpinBox*>("doubleSpinBoxLayerThickness");
    // With two decimals 0.2 shows as "0,20" in German and as "0.20" in Japanese; the comparison
    // builds that text from the row's mark.
    layer->setValue(0.2);
    QCOMPARE(layer->cleanText(), QString("0") + mark + "20");

    // The dashboard of a two-extruder machine shows the most.
    a.controlForm()->machineTypeChanged(2, true);
    auto* dock = window.findChild<QDockWidget*>("controlDock");
    // The docks start hidden, and checkWindow() measures visible widgets only, so an unshown dock
    // would pass without being looked at.
    dock->show();
    QVERIFY(waitExposed(dock));
    checkWindow("dashboard", a.controlForm());
    auto* camera = window.findChild<QDockWidget*>("cameraDock");
    camera->show();
    QVERIFY(waitExposed(camera));
    checkWindow("camera", camera);

    // The dialogs of files, profiles and the printer link.
    const QList<QPair<QString, std::function<QDialog*()>>> dialogs = {
        {"connection wifi", [] { return new CConnectionForm(true, true); }},
        {"connection cable", [] { return new CConnectionForm(true, false); }},
        {"scan", [] { return new CScaningLanForm(0); }},
        {"send", [] { return new CSendFileMainForm(true, 0, "/tmp/bracket_for_the_left_side.gcode"); }},
        {"encrypt", [] { return new CEncryptGcodeForm(true, "bracket_for_the_left_side.gcode"); }},
        {"engine log", [] { return new CEngineLogDialog(true, "log"); }},
        {"save settings",
         [] {
             return new savePredefinedDialog(true, "mine", {"mine", "yours"});
         }},
        {"delete settings",
         [] {
             return new CDeletePredefineDialog(true, {"mine", "yours"});
         }},
        {"progress", [] { return new CProgressDialog(true, nullptr); }},
    };
    // The list holds functions, not dialogs: each dialog is built when its turn comes, while the
    // translator is installed, and is destroyed before the next one. show() is used instead of
    // exec(), so the loop goes on without an answer. Their names do not occur in kShownTexts, so
    // here the decimal marks and the widths count.
    for (const auto& dialog : dialogs) {
        std::unique_ptr<QDialog> shown(dialog.second());
        shown->show();
        QVERIFY(waitExposed(shown.get()));
        checkWindow(dialog.first, shown.get());
    }

    QCoreApplication::removeTranslator(&translator);
    // All the faults gathered since the start of the row are printed together, one per line.
    QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join("\n")));
}

// A number typed with the language's mark into the quick settings pop-up is
// saved, and reaches the G-code and the engine, with a point.
void tst_languages::typedNumberKeepsThePointInFiles()
{
    QTranslator translator;
    QVERIFY(translator.load(":/lang/de"));
    QCoreApplication::installTranslator(&translator);
    CGlobalSettings::numberLocaleName = "de";
    MainWindow window;
    MainWindowAccess a{&window};
    window.show();
    QVERIFY(waitExposed(&window));
    // The texts set while the window was built stay German, which the search for "Einstellungen"
    // below relies on. The number locale is a separate setting and stays German until cleanup().
    QCoreApplication::removeTranslator(&translator);
    a.sliceByHand();

    QAction* settings = nullptr;
    // The action is found by its translated text. The test for a checkable action keeps out others
    // with the same word, such as an entry that merely opens a dialog; with several matches the
    // last one counts.
    for (QAction* action : a.workspace()->findChildren<QAction*>())
        if (action->isCheckable() && action->text() == "Einstellungen")
            settings = action;
    QVERIFY(settings);
    auto* popup = a.workspace()->findChild<CSettingsForm2*>();
    // Registered before the trigger, because all the typing and saving happens while the dialog is
    // open.
    answerNextModalDialog(QDialog::Accepted, [popup](QDialog*) {
        auto* layer = popup->findChild<QDoubleSpinBox*>("doubleSpinBoxLayerThickness");
        // The keys go to the spin box's inner line edit, so the comma passes through the same
        // validation and parsing as a user's typing; setValue() would skip both.
        auto* edit = layer->findChild<QLineEdit*>();
        edit->selectAll();
        QTest::keyClicks(edit, "0,25");
        // Turns the typed text into the value now instead of when the focus leaves the box.
        layer->interpretText();
        QCOMPARE(layer->value(), 0.25);
        // The Save button opens a second dialog from within its click, so the answer to that one
        // must be ready first. The name given here ends the file name read below.
        answerNextSaveDialog("Komma");
        popup->findChild<QPushButton*>("pushButtonSave")->click();
    });
    settings->trigger();
    const QByteArray saved = readFile(CGlobalSettings::dataDir + "/profile/_@b$M_Komma");
    // The line end belongs to the search text: it makes sure that nothing follows the two
    // decimals.
    QVERIFY2(saved.contains("LayerHeight: 0.25\n"), saved.constData());
    QVERIFY(!saved.contains("0,25"));
    // The G-code texts and the engine's arguments made from it.
    QCOMPARE(a.profile()->fillPlaceholders("{layer_height}"), QString("0.25"));
    // The list is joined into one string, so one search covers every argument whatever its
    // position.
    const QString arguments = a.profile()->getSettingsList(CProfile::GlobalSettings).join(' ');
    QVERIFY2(arguments.contains("layer_height=0.25") && !arguments.contains("0,25"), qPrintable(arguments));
}

// Adds to m_faults and never fails by itself, so the caller can go on to the next window. The name
// selects the window's rows in kShownTexts and begins each fault's line; a name without rows skips
// the text comparison.
void tst_languages::checkWindow(const QString& name, QWidget* window)
{
    for (int i = 0; i < kShownTexts.size(); ++i) {
        if (kShownTexts[i].first != name)
            continue;
        const QString object = kShownTexts[i].second;
        // findChild() looks at descendants only, so a table entry that names the window itself,
        // such as "rotateModelForm", has to be compared with it first.
        QObject* found = window->objectName() == object ? window : window->findChild<QObject*>(object);
        const QString shown = found ? shownText(found) : QString("(missing)");
        if (shown != m_texts[i])
            m_faults << QString("%1 %2: \"%3\", not \"%4\"").arg(name, object, shown, m_texts[i]);
    }
    // Hidden spin boxes are included here, unlike in the width checks below, because their locale
    // does not depend on being shown.
    for (QDoubleSpinBox* box : window->findChildren<QDoubleSpinBox*>())
        if (box->locale().decimalPoint() != m_mark)
            m_faults << QString("%1 %2: decimal mark %3").arg(name, box->objectName(), box->locale().decimalPoint());

    // A set, because forEachPage() runs the check once per page and a widget outside the stacks is
    // met each time; its identical message is kept once.
    QSet<QString> cut;
    // A widget counts as cut when it is narrower than its own size hint: a button 80 wide with a
    // hint of 92 ends its line with "cut: 80 < 92". Invisible widgets are passed over, as they get
    // their turn when their page is shown.
    const auto fits = [&](QWidget* widget, const QString& text) {
        if (widget->isVisible() && !text.isEmpty() && widget->width() < widget->sizeHint().width())
            cut << QString("%1 %2 \"%3\" cut: %4 < %5")
                       .arg(name, widget->objectName(), text)
                       .arg(widget->width())
                       .arg(widget->sizeHint().width());
    };
    // Word-wrapped labels are left out below, since they may break their text into lines and need
    // not be as wide as their hint.
    forEachPage(window, [&] {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            fits(button, button->text());
        // A label cut in its middle on purpose holds the whole text in its tooltip.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (!label->wordWrap() && !(label->text().contains(QChar(0x2026)) && !label->toolTip().isEmpty()))
                fits(label, label->text());
        for (QGroupBox* box : window->findChildren<QGroupBox*>())
            fits(box, box->title());
        // A combo box narrower than its longest entry cuts it.
        for (QComboBox* combo : window->findChildren<QComboBox*>())
            fits(combo, combo->currentText());
        // A tab bar may scroll or shorten its tabs while being wide enough itself, so each tab's
        // rectangle is compared with the room that its own text asks for.
        for (QTabBar* bar : window->findChildren<QTabBar*>())
            for (int i = 0; bar->isVisible() && i < bar->count(); ++i)
                if (bar->tabRect(i).width() < TabHint::of(bar, i).width())
                    cut << QString("%1 tab \"%2\" cut: %3 < %4")
                               .arg(name, bar->tabText(i))
                               .arg(bar->tabRect(i).width())
                               .arg(TabHint::of(bar, i).width());
    });
    m_faults += cut.values();
}

int main(int argc, char** argv)
{
    // The folders are set up before the application object is built. This main() replaces
    // QTEST_MAIN because the tests have to run under CApplication and not under a plain
    // QApplication.
    CGlobalSettings::initFolders();
    CApplication app(argc, argv);
    tst_languages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
