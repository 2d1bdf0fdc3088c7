/*
 * Tests the dialog that asks for a number of copies: the limits on the number, whether set by code
 * or typed, the result of each way to end the dialog, and its fixed look. Each test builds its own
 * form without a parent and finds the controls by their object names.
 */
#include "popups/CMultiplyForm.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

class tst_multiplypopup : public QObject
{
    Q_OBJECT
private slots:
    void setCopies_data();
    void setCopies();
    void typedCopiesStayInRange();
    void result_data();
    void result();
    void asBuilt();
};

// The count is held between 1 and 100, so -5 gives 1 and 250 gives 100.
void tst_multiplypopup::setCopies_data()
{
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("shown");

    QTest::newRow("0 raised") << 0 << 1;
    QTest::newRow("250 lowered") << 250 << 100;
    QTest::newRow("7 kept") << 7 << 7;
    QTest::newRow("negative raised") << -5 << 1;
}

void tst_multiplypopup::setCopies()
{
    QFETCH(int, copies);
    QFETCH(int, shown);
    CMultiplyForm form(nullptr);

    form.setCopies(copies);

    QCOMPARE(form.copies(), shown);
    QCOMPARE(form.findChild<QSpinBox*>("spinBox")->value(), shown);
}

// A count past the largest stays as typed until Return, which makes it the largest.
void tst_multiplypopup::typedCopiesStayInRange()
{
    CMultiplyForm form(nullptr);
    auto* spinBox = form.findChild<QSpinBox*>("spinBox");

    spinBox->selectAll();
    QTest::keyClicks(spinBox, "250");
    QCOMPARE(spinBox->text(), QStringLiteral("250"));
    // Typing alone does not commit the number, so the form still reports its earlier count of 1.
    QCOMPARE(form.copies(), 1);

    QTest::keyClick(spinBox, Qt::Key_Return);
    QCOMPARE(form.copies(), 100);
    QCOMPARE(spinBox->text(), QStringLiteral("100"));
}

void tst_multiplypopup::result_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");

    QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

void tst_multiplypopup::result()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    CMultiplyForm form(nullptr);
    form.setCopies(4);
    auto* buttons = form.findChild<QDialogButtonBox*>("buttonBox");

    // exec() blocks in its own event loop, so the action is queued beforehand and runs once that
    // loop is going. Without it the dialog would never end.
    QTimer::singleShot(0, &form, [&] {
        if (action == QLatin1String("ok"))
            buttons->button(QDialogButtonBox::Ok)->click();
        else if (action == QLatin1String("cancel"))
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            QTest::keyClick(&form, Qt::Key_Escape);
    });

    QCOMPARE(form.exec(), result);
    // The count survives both outcomes, so a caller has to look at the result and not at the count
    // to notice a cancel.
    QCOMPARE(form.copies(), 4);
}

void tst_multiplypopup::asBuilt()
{
    CMultiplyForm form(nullptr);

    QCOMPARE(form.objectName(), QStringLiteral("multiplyForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Multiply"));
    QCOMPARE(form.size(), QSize(209, 107));
    QCOMPARE(form.findChild<QSpinBox*>("spinBox")->maximum(), 100);
}

QTEST_MAIN(tst_multiplypopup)
#include "tst_multiplypopup.moc"
