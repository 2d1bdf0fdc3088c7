/*
 * Drives the progress dialog through its public calls, key presses and button clicks, then reads
 * the outcome from its visibility, its result code and its named child widgets. The table-driven
 * tests take their rows from the slot of the same name ending in _data, which Qt Test runs first.
 * Each test builds its own dialogs on the stack, so no state passes from one test or row to the
 * next.
 */
#include "popups/CProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class tst_progressdialog : public QObject
{
    Q_OBJECT
private slots:
    void onlyTheMaximumAccepts_data();
    void onlyTheMaximumAccepts();
    void cancelAndEscapeReject_data();
    void cancelAndEscapeReject();
    void paletteFollowsStyleSwitch();
    void languageChangeResetsLabel();
};

void tst_progressdialog::onlyTheMaximumAccepts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("bar");
    QTest::newRow("99") << 99 << false << 99;
    QTest::newRow("100") << 100 << true << 100;
    // Only exactly 100 accepts. QProgressBar ignores a value above its maximum, so after 101 the
    // bar still shows its starting 0.
    QTest::newRow("101") << 101 << false << 0;
}

void tst_progressdialog::onlyTheMaximumAccepts()
{
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, bar);
    CProgressDialog dialog(true, nullptr);
    dialog.show();
    dialog.setValue(value);
    // Accepting a dialog hides it, so an accepted row expects an invisible dialog.
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.findChild<QProgressBar*>("progressBar")->value(), bar);
}

void tst_progressdialog::cancelAndEscapeReject_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void tst_progressdialog::cancelAndEscapeReject()
{
    QFETCH(bool, escape);
    CProgressDialog dialog(false, nullptr);
    auto* cancel = dialog.findChild<QPushButton*>("Cancel");
    QCOMPARE(cancel->text(), QStringLiteral("&Cancel"));
    // exec() blocks, so the cancelling is queued beforehand and runs as soon as the dialog's own
    // event loop turns.
    QTimer::singleShot(0, &dialog, [&] {
        // 50 is below the accepting value, which leaves the dialog open to be cancelled.
        dialog.setValue(50);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            cancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void tst_progressdialog::paletteFollowsStyleSwitch()
{
    CProgressDialog styled(true, nullptr);
    CProgressDialog plain(false, nullptr);
    // A palette keeps a colour per group, so a style set for the active group alone would fail
    // here.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(styled.palette().color(group, styled.backgroundRole()), QColor(241, 241, 241));
    QCOMPARE(plain.palette().color(plain.backgroundRole()), QDialog().palette().color(plain.backgroundRole()));
    QCOMPARE(styled.size(), QSize(295, 134));
    QCOMPARE(styled.windowTitle(), QStringLiteral("Dialog"));
}

void tst_progressdialog::languageChangeResetsLabel()
{
    CProgressDialog dialog(false, nullptr);
    auto* label = dialog.findChild<QLabel*>("label");
    dialog.setLabelText(QStringLiteral("Splitting"));
    QCOMPARE(label->text(), QStringLiteral("Splitting"));
    // sendEvent() delivers at once, so the label can be read on the next line. The change puts the
    // form's own text back, and a caller's label text has to be set again after it.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(label->text(), QStringLiteral("TextLabel"));
}

QTEST_MAIN(tst_progressdialog)
#include "tst_progressdialog.moc"
