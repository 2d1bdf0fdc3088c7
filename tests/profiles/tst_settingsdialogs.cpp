/*
 * Drives the save dialog and the delete dialog through their widgets, which the tests find by
 * object name, and checks what is left afterwards: the state of the widgets, the dialog's result
 * code and the names it hands out. The object names are therefore part of what the dialogs must
 * keep. A test that clicks or types shows the dialog first and waits until it is exposed; others
 * call slots or setters directly. The save dialog hands out one name, the delete dialog the list
 * of names removed so far.
 */
#include "profiles/CDeletePredefineDialog.h"
#include "profiles/savePredefinedDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

class tst_settingsDialogs : public QObject
{
    Q_OBJECT
private slots:
    void saveDialogForm();
    void saveEnabledByTypingAndPicking();
    void saveRefusesUnusableNames_data();
    void saveRefusesUnusableNames();
    void saveEndings_data();
    void saveEndings();
    void deleteDialogForm();
    void deleteCollectsTickedNames();
    void deleteWithNoNames();
    void deleteEndings_data();
    void deleteEndings();
    void styleBackground();
    void languageChangeRetranslates();
};

namespace {

// A missing widget ends the whole test program through qFatal, so callers can use the pointer
// without a check. T has to match the widget's class as well as the name.
template <class T>
T* child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("missing widget %s", name);
    return widget;
}

// Visual rectangles are relative to the viewport, which is also the widget that receives the mouse
// events, so the click goes there and not to the list. The dialog should be shown first, so that
// the rows are laid out.
void clickItem(QListWidget* list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void tick(QTreeWidget* tree, int index)
{
    tree->topLevelItem(index)->setCheckState(0, Qt::Checked);
}

} // namespace

void tst_settingsDialogs::saveDialogForm()
{
    savePredefinedDialog dialog(false, QStringLiteral("mine"), {"one", "two"});
    QCOMPARE(dialog.objectName(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Profile"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(dialog.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("Name"));
    QCOMPARE(child<QLineEdit>(&dialog, "lineEditName")->text(), QStringLiteral("mine"));
    auto* list = child<QListWidget>(&dialog, "listWidgetNames");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("two"));
    auto* save = child<QPushButton>(&dialog, "pushButtonSave");
    QVERIFY(save->isDefault());
    // A name given to the constructor enables Save at once, and getName returns it before anything
    // is saved.
    QVERIFY(save->isEnabled());
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QCOMPARE(child<QPushButton>(&dialog, "pushButtonCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.getName(), QStringLiteral("mine"));
}

void tst_settingsDialogs::saveEnabledByTypingAndPicking()
{
    savePredefinedDialog dialog(false, QString(), {"first", "second"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* edit = child<QLineEdit>(&dialog, "lineEditName");
    auto* save = child<QPushButton>(&dialog, "pushButtonSave");
    QVERIFY(!save->isEnabled());

    // Enter in the empty field reaches the disabled default button: nothing happens.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // The result is 0 both before the dialog ends and after a rejection, so the visibility check
    // above is needed as well.
    QCOMPARE(dialog.result(), 0);

    QTest::keyClicks(edit, QStringLiteral("ab"));
    QVERIFY(save->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!save->isEnabled());

    // Picking a row copies its name into the edit field and enables Save without typing.
    clickItem(child<QListWidget>(&dialog, "listWidgetNames"), 1);
    QCOMPARE(edit->text(), QStringLiteral("second"));
    QVERIFY(save->isEnabled());

    edit->clear(); // no textEdited: only the end of editing re-checks
    QVERIFY(save->isEnabled());
    // The signal is emitted by hand in place of a change of focus.
    emit edit->editingFinished();
    QVERIFY(!save->isEnabled());
}

void tst_settingsDialogs::saveRefusesUnusableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    // The hint is shown for unusable characters only; an empty name disables Save without it.
    QTest::addColumn<bool>("hint");
    QTest::newRow("plain") << QStringLiteral("PLA fast") << true << false;
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false << true;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false << true;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false << true;
    QTest::newRow("NUL") << (QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false << true;
    QTest::newRow("DEL") << (QStringLiteral("a") + QChar(0x7f)) << false << true;
    QTest::newRow("marker characters") << QStringLiteral("$@%_del_(1)") << true << false;
}

void tst_settingsDialogs::saveRefusesUnusableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, hint);
    savePredefinedDialog dialog(false, QStringLiteral("start"), {});
    auto* edit = child<QLineEdit>(&dialog, "lineEditName");
    auto* save = child<QPushButton>(&dialog, "pushButtonSave");
    auto* hintLabel = child<QLabel>(&dialog, "labelNameHint");

    // setText does not emit textEdited, so the slot is called directly.
    edit->setText(name);
    dialog.edeting(name);
    QCOMPARE(save->isEnabled(), enabled);
    // The dialog is never shown here, which would make isVisible false in every row; isHidden
    // tells whether the label itself was hidden.
    QCOMPARE(!hintLabel->isHidden(), hint);

    // This bypasses the disabled button: onSave has to refuse an unusable name itself, leaving the
    // result at 0 and the stored name at start.
    dialog.onSave();
    QCOMPARE(dialog.result(), enabled ? int(QDialog::Accepted) : 0);
    QCOMPARE(dialog.getName(), enabled ? name : QStringLiteral("start"));

    // A name passed to the constructor goes through the same check.
    savePredefinedDialog opened(false, name, {});
    QCOMPARE(child<QPushButton>(&opened, "pushButtonSave")->isEnabled(), enabled);
}

void tst_settingsDialogs::saveEndings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");
    // The blanks at both ends must survive saving. After cancel, escape or close getName still
    // gives old, although the edit field already holds the new text.
    QTest::newRow("save keeps the name as typed") << "save" << int(QDialog::Accepted) << " new name ";
    QTest::newRow("enter") << "enter" << int(QDialog::Accepted) << " new name ";
    QTest::newRow("cancel") << "cancel" << int(QDialog::Rejected) << "old";
    QTest::newRow("escape") << "escape" << int(QDialog::Rejected) << "old";
    QTest::newRow("close") << "close" << int(QDialog::Rejected) << "old";
}

void tst_settingsDialogs::saveEndings()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, name);
    savePredefinedDialog dialog(false, QStringLiteral("old"), {});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* edit = child<QLineEdit>(&dialog, "lineEditName");
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral(" new name "));

    // An unknown word falls through to close, so a misspelt row would not test what its name says.
    if (how == "save")
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonSave"), Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(edit, Qt::Key_Return);
    else if (how == "cancel")
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonCancel"), Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.getName(), name);
}

void tst_settingsDialogs::deleteDialogForm()
{
    // Equal names and their order are kept: three rows, with a in the middle.
    CDeletePredefineDialog dialog(false, {"b", "a", "b"});
    QCOMPARE(dialog.objectName(), QStringLiteral("deleteDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete Profile"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(dialog.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    auto* tree = child<QTreeWidget>(&dialog, "treeWidget");
    QCOMPARE(tree->columnCount(), 1);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        QCOMPARE(item->text(0), QString(i == 1 ? "a" : "b"));
        QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(item->checkState(0), Qt::Unchecked);
    }
    auto* remove = child<QPushButton>(&dialog, "pushButtonDelete");
    QVERIFY(remove->isDefault());
    QCOMPARE(remove->text(), QStringLiteral("&Delete"));
    QCOMPARE(child<QPushButton>(&dialog, "pushButtonCancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(child<QPushButton>(&dialog, "pushButtonExit")->text(), QStringLiteral("Exit"));
    QVERIFY(dialog.getNames().isEmpty());
}

void tst_settingsDialogs::deleteCollectsTickedNames()
{
    CDeletePredefineDialog dialog(false, {"same", "keep", "same", "other"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = child<QTreeWidget>(&dialog, "treeWidget");
    auto* remove = child<QPushButton>(&dialog, "pushButtonDelete");

    // Rows 0 and 2 carry the same text, and each adds its own entry to the result.
    tick(tree, 0);
    tick(tree, 2);
    QTest::mouseClick(remove, Qt::LeftButton);
    // Delete leaves the dialog open, so several rounds can add to one list of names.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.getNames(), (QStringList{"same", "same"}));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("keep"));

    QTest::mouseClick(remove, Qt::LeftButton); // nothing ticked
    QCOMPARE(dialog.getNames().size(), 2);

    // The rows moved up after the first round: keep is now 0 and other is 1.
    tick(tree, 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(dialog.getNames(), (QStringList{"same", "same", "other"}));
    QCOMPARE(tree->topLevelItemCount(), 1);

    QVERIFY(remove->isEnabled());
    // Removing the last row disables the button, the same state a dialog without names starts in.
    tick(tree, 0);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY(!remove->isEnabled());
}

void tst_settingsDialogs::deleteWithNoNames()
{
    CDeletePredefineDialog dialog(false, {});
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonDelete")->isEnabled());
}

void tst_settingsDialogs::deleteEndings_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("pressDelete");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("names");
    const QStringList picked{"a", "c"};
    QTest::newRow("delete, exit") << "exit" << true << int(QDialog::Rejected) << picked;
    // After a deletion Cancel ends with Accepted, while Exit, Escape and closing end with
    // Rejected. The names are the same in all four, so a caller cannot judge from the result alone
    // whether something was deleted.
    QTest::newRow("delete, cancel") << "cancel" << true << int(QDialog::Accepted) << picked;
    QTest::newRow("delete, escape") << "escape" << true << int(QDialog::Rejected) << picked;
    QTest::newRow("delete, close") << "close" << true << int(QDialog::Rejected) << picked;
    // Ticked rows count only once Delete is pressed, so the list is empty here.
    QTest::newRow("escape only") << "escape" << false << int(QDialog::Rejected) << QStringList{};
}

void tst_settingsDialogs::deleteEndings()
{
    QFETCH(QString, how);
    QFETCH(bool, pressDelete);
    QFETCH(int, result);
    QFETCH(QStringList, names);
    CDeletePredefineDialog dialog(false, {"a", "b", "c"});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = child<QTreeWidget>(&dialog, "treeWidget");
    tick(tree, 0);
    tick(tree, 2);
    if (pressDelete)
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonDelete"), Qt::LeftButton);

    if (how == "exit")
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonExit"), Qt::LeftButton);
    else if (how == "cancel")
        QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonCancel"), Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.getNames(), names);
}

void tst_settingsDialogs::styleBackground()
{
    const QColor styled(241, 241, 241);
    savePredefinedDialog save(true, QString(), {});
    CDeletePredefineDialog remove(true, {});
    savePredefinedDialog plain(false, QString(), {});
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* dialog : {static_cast<QWidget*>(&save), static_cast<QWidget*>(&remove)}) {
        // All three groups are checked, since the colour must also hold when the window is
        // inactive or disabled.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QBrush brush = dialog->palette().brush(group, dialog->backgroundRole());
            QCOMPARE(brush.color(), styled);
            QCOMPARE(brush.style(), Qt::SolidPattern);
        }
    }
    // This relies on the default palette not using the same grey.
    QVERIFY(plain.palette().color(plain.backgroundRole()) != styled);
}

void tst_settingsDialogs::languageChangeRetranslates()
{
    savePredefinedDialog save(false, QString(), {});
    CDeletePredefineDialog remove(false, {});
    // The x plays the part of text in the previous language; whatever the dialogs do not set again
    // would keep it.
    save.setWindowTitle(QStringLiteral("x"));
    child<QPushButton>(&save, "pushButtonSave")->setText(QStringLiteral("x"));
    remove.setWindowTitle(QStringLiteral("x"));
    child<QPushButton>(&remove, "pushButtonExit")->setText(QStringLiteral("x"));

    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so one event on the stack serves
    // both dialogs.
    QCoreApplication::sendEvent(&save, &change);
    QCoreApplication::sendEvent(&remove, &change);
    QCOMPARE(save.windowTitle(), QStringLiteral("Save Profile"));
    QCOMPARE(child<QPushButton>(&save, "pushButtonSave")->text(), QStringLiteral("Save"));
    QCOMPARE(remove.windowTitle(), QStringLiteral("Delete Profile"));
    QCOMPARE(child<QPushButton>(&remove, "pushButtonExit")->text(), QStringLiteral("Exit"));
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_settingsDialogs)
#include "tst_settingsdialogs.moc"
