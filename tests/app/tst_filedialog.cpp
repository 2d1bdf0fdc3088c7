// The program's file dialog shows every column of its folder view whole, in
// English and in German.
#include "app/CFileDialog.h"
#include "eventWait.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

class tst_filedialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void columnsShownWhole_data();
    void columnsShownWhole();

private:
    // Shared by both rows; it is filled once in initTestCase and removed with the test object.
    QTemporaryDir m_folder;
    QTranslator m_qtTranslator;
};

// A folder of the sizes a user's files have: bytes, mebibytes, and a sub-folder.
void tst_filedialog::initTestCase()
{
    // The short and the long name, with sizes in different units, give the columns contents of
    // different widths to fit.
    QFile small(m_folder.filePath("bracket.stl"));
    QVERIFY(small.open(QIODevice::WriteOnly));
    QVERIFY(small.write(QByteArray(684, 'x')) == 684);
    small.close();
    QFile big(m_folder.filePath("bracket_for_the_left_side_of_the_frame.gcode"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 47.3 * 1024 * 1024 is cut to 49597644 bytes. Resizing gives the file that size without any
    // content being written.
    QVERIFY(big.resize(qint64(47.3 * 1024 * 1024)));
    big.close();
    QVERIFY(QDir(m_folder.path()).mkdir("projects"));
}

// Runs after each row, also after a failed one, so German texts and formats do not carry over into
// the next test. Removing a translator that was not installed does no harm.
void tst_filedialog::cleanup()
{
    QCoreApplication::removeTranslator(&m_qtTranslator);
    QLocale::setDefault(QLocale::c());
}

void tst_filedialog::columnsShownWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dateHeading");
    QTest::newRow("en") << "en"
                        << "Date Modified";
    QTest::newRow("de") << "de"
                        << "Änderungsdatum";
}

void tst_filedialog::columnsShownWhole()
{
    QFETCH(QString, code);
    QFETCH(QString, dateHeading);
    // English is the source language of Qt's texts and needs no translation file. For another
    // language a missing file fails the test here, before any width is measured.
    if (code != "en") {
        QVERIFY(m_qtTranslator.load("qtbase_" + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&m_qtTranslator);
    }
    // Set before the dialog is built, since the locale decides how dates and sizes are written and
    // so how wide they are.
    QLocale::setDefault(QLocale(code));

    CFileDialog dialog(nullptr, "Open a file", m_folder.path(), "*");
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model);
    // Fitted after the folder was read: the fit queued behind its reading.
    QSignalSpy fitted(&dialog, &CFileDialog::ColumnsFitted);
    // -1 means that the folder has not been read yet. Once it has, the value holds the number of
    // fits up to then, and the wait below asks for one more. Measuring after an earlier fit would
    // judge widths made for an empty view.
    int fitsBeforeLoad = -1;
    connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&] { fitsBeforeLoad = fitted.count(); });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(fitsBeforeLoad >= 0 && fitted.count() > fitsBeforeLoad, kEventWaitMs);

    QAbstractItemView* view = dialog.findChild<QTreeView*>("treeView");
    QVERIFY(view && view->isVisible());
    QHeaderView* header = static_cast<QTreeView*>(view)->header();
    // Column 3 holds the date. Its heading proves that the translation took effect, without which
    // the German row would measure English texts.
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), dateHeading);
    // The two files and the sub-folder must be listed, or the width checks would have too little
    // content to judge.
    QCOMPARE(view->model()->rowCount(view->rootIndex()), 3);
    int right = 0;
    for (int column = 0; column < header->count(); ++column) {
        const QString heading = model->headerData(column, Qt::Horizontal).toString();
        const int width = header->sectionSize(column);
        QVERIFY2(
            width >= header->sectionSizeHint(column),
            qPrintable(
                QString("heading \"%1\" cut: %2 < %3").arg(heading).arg(width).arg(header->sectionSizeHint(column))));
        // Column 0, the file name, is held only to its heading's width; the other columns must
        // also show their widest entry.
        if (column > 0)
            QVERIFY2(width >= view->sizeHintForColumn(column), qPrintable(QString("column \"%1\" cut: %2 < %3")
                                                                              .arg(heading)
                                                                              .arg(width)
                                                                              .arg(view->sizeHintForColumn(column))));
        // Keeps the rightmost edge found so far, which does not depend on the order in which the
        // columns stand.
        right = qMax(right, header->sectionViewportPosition(column) + width);
    }
    // The last edge has to lie within the viewport, so no column needs scrolling to be seen.
    QVERIFY2(right <= view->viewport()->width(),
             qPrintable(QString("columns end at %1 of %2").arg(right).arg(view->viewport()->width())));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(dialog.geometry()));
}

QTEST_MAIN(tst_filedialog)
#include "tst_filedialog.moc"
