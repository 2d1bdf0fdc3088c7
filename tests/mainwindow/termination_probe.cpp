// Runs the program with its Preferences dialog driven from inside.
// "--change": toggles the layer-view animation, accepts the dialog, prints
// "changed: <0|1>" and keeps running until something ends it.
// "--show": prints "shown: <0|1>", the box as the dialog opens, and closes
// the window.
#include "app/ProgramStart.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

QAction* preferencesAction(MainWindow& window)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->objectName() == QLatin1String("actionPreferences"))
            return action;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool change = argc > 1 && std::strcmp(argv[1], "--change") == 0;
    StartOptions<MainWindow> options;
    options.onShown = [change](MainWindow& window) {
        auto* answer = new QTimer(&window);
        QObject::connect(answer, &QTimer::timeout, [answer, change, &window] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* animation = dialog ? dialog->findChild<QCheckBox*>("checkBoxLayerViewAnimation") : nullptr;
            if (!animation)
                return;
            answer->stop();
            if (change)
                animation->setChecked(!animation->isChecked());
            std::printf("%s: %d\n", change ? "changed" : "shown", animation->isChecked() ? 1 : 0);
            std::fflush(stdout);
            dialog->done(change ? QDialog::Accepted : QDialog::Rejected);
            if (!change)
                QTimer::singleShot(0, &window, &QWidget::close);
        });
        answer->start(20);
        QTimer::singleShot(0, preferencesAction(window), &QAction::trigger);
    };
    return runProgram<MainWindow>(argc, argv, options);
}
