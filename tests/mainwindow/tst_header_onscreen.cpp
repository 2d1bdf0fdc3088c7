// The header over the 3D view as it is on screen, in the real window with
// the real engine: after each step of a user's sequence the pixels of the
// header are those of its labels drawn on a plain background, its figures
// are those of the plate's current slice and the status line names what the
// plate leaves out.
#include "app/CApplication.h"
#include "app/CGlobalSettings.h"
#include "eventWait.h"
#include "glViewFixtures.h"
#include "guiTestHelpers.h"
#include "mainWindowAccess.h"
#include "popups/scaleModelForm.h"
#include "view/GLWidget.h"
#include "workspace/glWidgetContainer.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {

// The program's and Qt's texts in one of the embedded languages, as the
// language setting loads them.
void useLanguage(const QString& code)
{
    CApplication* application = CApplication::getInstance();
    QTranslator* translator = application->getTranslator(0);
    QCoreApplication::removeTranslator(translator);
    // English is the texts' own language: no file.
    QVERIFY2(translator->load(":/lang/" + code) || code == "en", qPrintable(code));
    application->loadQtTranslations(code);
    QCoreApplication::installTranslator(translator);
}

const QStringList kHeaderLabels = {"labelFileName", "labelInfo", "labelFilamentL", "labelFilamentR"};

// Pixels of two pictures that differ by more than a little in a channel.
int differingPixels(const QImage& a, const QImage& b, QImage* marks)
{
    *marks = a.copy();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (qAbs(p.red() - q.red()) > 48 || qAbs(p.green() - q.green()) > 48 || qAbs(p.blue() - q.blue()) > 48) {
                marks->setPixelColor(x, y, Qt::red);
                ++count;
            }
        }
    return count;
}

} // namespace

class tst_header_onscreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void headerShowsThePlate_data();
    void headerShowsThePlate();
    void viewBehindModalDialog_data();
    void viewBehindModalDialog();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void load(const QStringList& names);
    // The engine's run of the plate as it is has ended and its figures are shown.
    void waitSliced();
    // The header on screen against its labels drawn on a plain background,
    // its figures against the slice and the status line against the plate.
    void checkHeader(const QString& step);
    QRect headerRect() const;
    QImage expectedHeader(const QRect& area) const;
    void selectObject(int index);
    QLabel* label(const char* name) const { return a.workspace()->findChild<QLabel*>(name); }

    QTemporaryDir m_dir;
    MainWindow* m_window = nullptr;
    MainWindowAccess a{nullptr};
    QString m_language;
    // The figures of every run.
    std::unique_ptr<QSignalSpy> m_info;
};

void tst_header_onscreen::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("CuraEngine")).isEmpty())
        QFAIL("CuraEngine is not installed: run scripts/install-deps.sh");
    CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
    // A loaded test machine may take more than the usual second to start the launcher.
    CSlicer::setProbeTimeout(60000);
    Q_INIT_RESOURCE(lang);
    const QByteArray cube = binaryStlOf(boxFacets(0, 0, 0, 20, 20, 20));
    for (const QString& name :
         {QString("cube20.stl"), QString("c.stl"), QString("cube20_1.stl"), QString(56, 'b') + ".stl"})
        QVERIFY(writeFile(path(name), cube));
    QVERIFY(writeFile(path("tall.stl"), boxGridStl(12 * 2000, 20)));
}

void tst_header_onscreen::init()
{
    // The window reads its texts when it is made.
    m_language = QString::fromLatin1(QTest::currentDataTag());
    useLanguage(m_language);
    // The language's decimal mark, as the preferences give it with the dot mark off.
    CGlobalSettings::numberLocaleName = m_language == "en" ? QString() : m_language;
    QDir().mkpath(CGlobalSettings::tempDir + "/projects");
    m_window = new MainWindow();
    a.w = m_window;
    // Wide enough for the longest header; the view's frames cost less than full screen.
    m_window->resize(1280, 720);
    m_window->show();
    QVERIFY(waitExposed(m_window));
    m_info = std::make_unique<QSignalSpy>(a.slicer(), &CSlicer::SetInfoString);
}

void tst_header_onscreen::cleanup()
{
    m_info.reset();
    delete m_window;
    m_window = nullptr;
    useLanguage("en");
    CGlobalSettings::numberLocaleName.clear();
}

void tst_header_onscreen::load(const QStringList& names)
{
    StartFiles files;
    for (const QString& name : names)
        files.add(path(name));
    a.openStartFiles(files);
    a.waitIdle();
}

void tst_header_onscreen::waitSliced()
{
    QTRY_VERIFY_WITH_TIMEOUT(!label("labelInfo")->text().isEmpty() && a.slicer()->isPlateAsSliced(), 120000);
}

// From the file-name label to the row's end, or to the first widget the main
// window put there.
QRect tst_header_onscreen::headerRect() const
{
    QLabel* name = label("labelFileName");
    const QPoint topLeft = name->mapTo(m_window, QPoint(0, 0));
    GLWidget* view = a.workspace()->getGLWidget();
    int right = view->mapTo(m_window, QPoint(0, 0)).x() + view->width();
    for (QWidget* w : name->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QPoint at = w->mapTo(m_window, QPoint(0, 0));
        if (w->isVisible() && at.x() > topLeft.x() && qAbs(at.y() - topLeft.y()) < name->height()
            && !kHeaderLabels.contains(w->objectName()) && !qobject_cast<QPushButton*>(w) && at.x() < right)
            right = at.x();
    }
    return QRect(topLeft, QPoint(right - 1, topLeft.y() + name->height() - 1));
}

QImage tst_header_onscreen::expectedHeader(const QRect& area) const
{
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(a.workspace()->palette().color(QPalette::Window));
    QPainter painter(&picture);
    for (QWidget* w : a.workspace()->findChildren<QWidget*>()) {
        const bool colourButton = qobject_cast<QPushButton*>(w) && w->parentWidget() == a.workspace();
        if (!w->isVisible() || !(kHeaderLabels.contains(w->objectName()) || colourButton))
            continue;
        const QRect at(w->mapTo(m_window, QPoint(0, 0)) - area.topLeft(), w->size());
        if (at.intersects(picture.rect()))
            w->render(&painter, at.topLeft(), QRegion(), QWidget::DrawChildren);
    }
    return picture;
}

void tst_header_onscreen::checkHeader(const QString& step)
{
    // Layouts, the paints they ask for and the flushes to the screen: each
    // round may post the next.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const QRect area = headerRect();
    const QPoint origin = m_window->mapToGlobal(area.topLeft());
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(0, origin.x(), origin.y(), area.width(), area.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedHeader(area);
    QImage marks;
    const int wrong = differingPixels(shown, expected, &marks);
    const QString tag = m_language + "-" + QString(step).replace(' ', '-');
    if (qEnvironmentVariableIsSet("KORV_SHOT_DIR")) {
        shown.save(qEnvironmentVariable("KORV_SHOT_DIR") + "/header-" + tag + ".png");
        expected.save(qEnvironmentVariable("KORV_SHOT_DIR") + "/header-" + tag + "-expected.png");
    }
    if (wrong > 0)
        marks.save(QDir::tempPath() + "/header-" + tag + "-marks.png");
    QVERIFY2(wrong == 0, qPrintable(QString("%1: %2 pixels differ").arg(step).arg(wrong)));

    // The figures belong to the plate on screen: its slice's, or none while it waits.
    const QString info = label("labelInfo")->text();
    if (a.slicer()->isPlateAsSliced() && !m_info->isEmpty() && !info.isEmpty())
        QCOMPARE(info, m_info->last().at(0).toString());
    else
        QVERIFY2(info.isEmpty(), qPrintable(step + ": " + info));

    QStringList out;
    for (int i = 0; i < a.plate()->getObjectCount(); ++i)
        if (!a.plate()->isInsidePlatform(a.plate()->getObject(i)))
            out << QFileInfo(a.plate()->getObject(i)->m_sName).fileName();
    auto* notice = m_window->findChild<QLabel*>("labelLeftOut");
    QCOMPARE(notice->isVisible(), !out.isEmpty());
    if (!out.isEmpty())
        QVERIFY(notice->text().endsWith(out.join(", ")));
}

void tst_header_onscreen::selectObject(int index)
{
    GLWidget* view = a.workspace()->getGLWidget();
    CPrintableObject* obj = a.plate()->getObject(index);
    float x = 0, y = 0, sx = 0, sy = 0, sz = 0;
    obj->getPosition(&x, &y);
    obj->getSize(&sx, &sy, &sz);
    view->repaint();
    const ViewMouse mouse{view};
    const QPoint p = mouse.at(x, y, sz / 2);
    mouse.hover(p);
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, p);
    QTRY_COMPARE_WITH_TIMEOUT(view->getCurrentObject(), obj, kEventWaitMs);
}

void tst_header_onscreen::headerShowsThePlate_data()
{
    // The tag is the language, taken by init.
    QTest::addColumn<int>("unused");
    QTest::newRow("en") << 0;
    QTest::newRow("de") << 0;
}

void tst_header_onscreen::headerShowsThePlate()
{
    load({"cube20.stl"});
    checkHeader("loaded");
    waitSliced();
    checkHeader("sliced");
    // The figures' decimal mark is that of the pop-ups' number fields.
    const QChar mark =
        a.workspace()->findChild<scaleModelForm*>()->findChild<QDoubleSpinBox*>()->locale().decimalPoint();
    QCOMPARE(mark, m_language == "de" ? QChar(',') : QChar('.'));
    const QString figures = label("labelInfo")->text();
    QRegularExpressionMatchIterator numbers = QRegularExpression("\\d([.,])\\d").globalMatch(figures);
    QVERIFY2(numbers.hasNext(), qPrintable(figures));
    while (numbers.hasNext())
        QVERIFY2(numbers.next().captured(1) == mark, qPrintable(figures));

    a.workspace()->getGLWidget()->multiplyModel(6);
    checkHeader("multiplied");
    waitSliced();
    checkHeader("multiplied and sliced");

    load({"c.stl", "cube20_1.stl", QString(56, 'b') + ".stl"});
    waitSliced();
    const int count = a.plate()->getObjectCount();
    for (int i : {count - 2, count - 3, count - 1, count - 2}) {
        selectObject(i);
        checkHeader(QString("selected %1").arg(QFileInfo(a.plate()->getObject(i)->m_sName).baseName().size()));
    }

    a.ui()->actionKorvalinderDual->trigger();
    checkHeader("two extruders");
    waitSliced();
    checkHeader("two extruders sliced");
    a.ui()->actionKorvalinder->trigger();
    checkHeader("one extruder");

    load({"tall.stl"});
    checkHeader("large model loaded");
    waitSliced();

    a.workspace()->toolActionsOfObject().at(0)->trigger(); // scale
    auto* scale = a.workspace()->findChild<scaleModelForm*>();
    emit scale->SetValue(1.5, 'X');
    checkHeader("scale pop-up open");
    a.workspace()->toolActionsOfObject().at(0)->trigger();
    waitSliced();

    CPrintableObject* obj = a.plate()->getObject(0);
    float x = 0, y = 0;
    obj->getPosition(&x, &y);
    obj->setPosition(400, y, true);
    a.plate()->profileChanged();
    checkHeader("left out");
    answerNextModalDialog(QDialog::Rejected, [](QDialog* dialog) {
        qobject_cast<QMessageBox*>(dialog)->button(QMessageBox::Yes)->click();
    });
    a.ui()->actionNew->trigger();
    checkHeader("new");
}

void tst_header_onscreen::viewBehindModalDialog_data()
{
    QTest::addColumn<int>("unused");
    QTest::newRow("en") << 0;
}

// A modal dialog over the window leaves the view's objects on screen where
// the dialog does not cover them.
void tst_header_onscreen::viewBehindModalDialog()
{
    load({"cube20.stl"});
    GLWidget* view = a.workspace()->getGLWidget();
    // Off the centre, where a dialog centred on the window lies.
    a.plate()->getObject(0)->setPosition(-70, -70, true);
    view->update();
    QTRY_VERIFY_WITH_TIMEOUT(view->getViewport()[2] > 0, kEventWaitMs);
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const QPoint at = projectInView(view, -70, -70, 10);
    const QPoint global = view->mapToGlobal(QPoint(at.x(), view->height() - 1 - at.y()));
    const auto shown = [&global] {
        return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
    };
    // The cube, not the light plate or background, once its storage is filled.
    QColor before;
    QTRY_VERIFY2((before = shown()).lightness() < 200, qPrintable(before.name()));

    QMessageBox box(QMessageBox::Information, "Open a file", "A modal dialog", QMessageBox::Ok, m_window);
    QColor behind;
    QRect covered;
    QTimer::singleShot(0, &box, [&] {
        if (waitExposed(&box)) {
            for (int round = 0; round < 3; ++round) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
            covered = box.frameGeometry();
            behind = shown();
        }
        box.accept();
    });
    box.exec();
    QVERIFY(behind.isValid());
    QVERIFY(!covered.contains(global));
    QVERIFY2(qAbs(behind.red() - before.red()) < 24 && qAbs(behind.green() - before.green()) < 24
                 && qAbs(behind.blue() - before.blue()) < 24,
             qPrintable(before.name() + " before, " + behind.name() + " behind the dialog"));
}

int main(int argc, char** argv)
{
    CGlobalSettings::initFolders();
    CApplication app(argc, argv);
    tst_header_onscreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_header_onscreen.moc"
