// Project save and open.
#include "MainWindow.h"

void MainWindow::onLoadProjectFile() {}

void MainWindow::onSaveProjectFile() {}

void MainWindow::onSaveAsProjectFile() {}

void MainWindow::onOpenRecentProjectFile() {}

void MainWindow::unpackProjecFinished() {}

void MainWindow::loadProjectFinished() {}
