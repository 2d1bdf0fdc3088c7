// Runs the program on the model named after "-o", sliced by the real engine,
// as a user who closes the window while the first slice's layers are
// prepared for the view ("--window": its close button; "--all": a log-out,
// which closes every window) and answers the unsaved-changes question
// Discard just as that preparation ends. Prints "temp: <folder>" at the
// start, "asked: <question>" as it answers, "shown after the answer: <text>"
// for each balloon shown from then on, and "idle with no window" when the
// event loop then waits with no window shown: nothing would end it any more,
// so the probe ends with 3 (with 4 when no question was shown).
#include "app/ProgramStart.h"
#include "mainwindow/MainWindow.h"
#include "slicing/CSlicer.h"
#include "workspace/CBalloonTip.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <cstdio>
#include <cstring>

namespace {

const int kStillRunning = 3;
const int kNotAsked = 4;

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool anyWindowShown()
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

// The balloons shown after the answer, and the loop's wait with nothing shown.
class AfterTheAnswer : public QObject
{
public:
    bool answered = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* balloon = qobject_cast<CBalloonTip*>(watched);
        if (answered && balloon && event->type() == QEvent::Show)
            say("shown after the answer: " + balloon->findChild<QLabel*>()->text().trimmed());
        return false;
    }
    void idle()
    {
        if (!answered || anyWindowShown())
            return;
        say("idle with no window");
        QCoreApplication::exit(kStillRunning);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool all = argc > 1 && std::strcmp(argv[1], "--all") == 0;
    AfterTheAnswer after;
    StartOptions<MainWindow> options;
    options.onShown = [all, &after](MainWindow& window) {
        CGlobalSettings::appDir = QStringLiteral(KORV_PROGRAM_DIR);
        // A loaded test machine may take more than the usual second to start the launcher.
        CSlicer::setProbeTimeout(60000);
        say("temp: " + CGlobalSettings::tempDir);
        qApp->installEventFilter(&after);
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window,
                         [&after] { after.idle(); });
        QObject::connect(
            window.statusBar(), &QStatusBar::messageChanged, &window, [&window, &after, all](const QString& text) {
                if (text == QLatin1String("Preparing layers for rendering...") && !after.answered) {
                    if (all)
                        QApplication::closeAllWindows();
                    else
                        window.close();
                } else if (text == QLatin1String("Preparing layers for rendering done") && !after.answered) {
                    auto* box = window.findChild<QMessageBox*>();
                    if (!box || !box->isVisible()) {
                        say("not asked");
                        QCoreApplication::exit(kNotAsked);
                        return;
                    }
                    say("asked: " + box->text());
                    after.answered = true;
                    box->button(QMessageBox::Discard)->click();
                }
            });
    };
    return runProgram<MainWindow>(argc, argv, options);
}
