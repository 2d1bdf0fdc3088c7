// Project save and open.
#include "MainWindow.h"

void MainWindow::openProjectFile(const QString& fileName) { Q_UNUSED(fileName); }

void MainWindow::onLoadProjectFile() {}

void MainWindow::onSaveProjectFile() {}

void MainWindow::onSaveAsProjectFile() {}

void MainWindow::onOpenRecentProjectFile() {}

void MainWindow::unpackProjecFinished() {}

void MainWindow::loadProjectFinished() {}
