/*
 * Checks that CEngineLogDialog shows a log the user can select but not edit, colours its
 * background only when asked to, returns the right result for each way of closing it, and follows
 * a language change while open. Each test builds its own dialog and reaches the widgets by object
 * name. The last one uses a translator that puts marks around the source text, so translated
 * strings are easy to tell from untouched ones.
 */
#include "slicing/CEngineLogDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Translates the dialog's texts, and only in the dialog's own context.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with nothing loaded reports itself empty, and installTranslator() then returns
    // false and sends no language change.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // A null string means no translation here, so Qt goes on to the next translator or the
        // source text.
        if (qstrcmp(context, "engineLogDialog") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

} // namespace

class tst_enginelogdialog : public QObject
{
    Q_OBJECT

private slots:
    void showsLogReadOnly_data();
    void showsLogReadOnly();
    void styleSetsBackground();
    void endsByOkEscapeAndClose_data();
    void endsByOkEscapeAndClose();
    void retranslatesOnLanguageChange();
};

void tst_enginelogdialog::showsLogReadOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("log") << QStringLiteral("Loading...\r\nSlicing model...\r\nPrint time: 12");
}

void tst_enginelogdialog::showsLogReadOnly()
{
    QFETCH(QString, text);
    CEngineLogDialog dialog(false, text);
    QCOMPARE(dialog.size(), QSize(413, 328));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Engine log..."));
    QCOMPARE(dialog.findChild<QLabel*>("label")->text(), QStringLiteral("The slicing engine reported the following"));
    auto* edit = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
    QVERIFY(edit->isReadOnly());
    // The editor splits the text into lines and joins them with "\n", so "Loading...\r\nSlicing"
    // comes back as "Loading...\nSlicing".
    QCOMPARE(edit->toPlainText(), QString(text).replace("\r\n", "\n"));
    // Selectable and copyable, not editable.
    QVERIFY(edit->textInteractionFlags() & Qt::TextSelectableByMouse);
    dialog.show();
    edit->setFocus();
    QTest::keyClicks(edit, "typed");
    QCOMPARE(edit->toPlainText(), QString(text).replace("\r\n", "\n"));
}

void tst_enginelogdialog::styleSetsBackground()
{
    CEngineLogDialog styled(true, "x");
    CEngineLogDialog plain(false, "x");
    // A palette keeps separate colours per group, so a background set for one group alone would
    // change when the window loses focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(styled.palette().color(group, styled.backgroundRole()), QColor(241, 241, 241));
    // Compared with the application's palette because the default colour depends on the platform
    // style.
    QCOMPARE(plain.palette().color(plain.backgroundRole()),
             QApplication::palette(&plain).color(plain.backgroundRole()));
}

void tst_enginelogdialog::endsByOkEscapeAndClose_data()
{
    // 0 clicks Ok, 1 presses Escape and 2 closes the window.
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << 0 << int(QDialog::Accepted);
    QTest::newRow("Escape") << 1 << int(QDialog::Rejected);
    QTest::newRow("close button") << 2 << int(QDialog::Rejected);
}

void tst_enginelogdialog::endsByOkEscapeAndClose()
{
    QFETCH(int, how);
    QFETCH(int, result);
    CEngineLogDialog dialog(true, "log");
    // exec() blocks until the dialog ends, so the action is queued beforehand and runs once exec()
    // has started its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        if (how == 0)
            dialog.findChild<QPushButton*>("pushButtonOk")->click();
        else if (how == 1)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
    });
    QCOMPARE(dialog.exec(), result);
}

void tst_enginelogdialog::retranslatesOnLanguageChange()
{
    // Built before the translator is installed, so marked texts can only come from handling the
    // language change.
    CEngineLogDialog dialog(false, "log text");
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QApplication posts the language change to the top-level widgets, so it has to be delivered
    // before the texts are compared.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("<Engine log...>"));
    QCOMPARE(dialog.findChild<QLabel*>("label")->text(), QStringLiteral("<The slicing engine reported the following>"));
    QCOMPARE(dialog.findChild<QPushButton*>("pushButtonOk")->text(), QStringLiteral("<Ok>"));
    // The log is data, not interface text, and must survive retranslation unmarked.
    QCOMPARE(dialog.findChild<QPlainTextEdit*>("plainTextEdit")->toPlainText(), QStringLiteral("log text"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_enginelogdialog)
#include "tst_enginelogdialog.moc"
