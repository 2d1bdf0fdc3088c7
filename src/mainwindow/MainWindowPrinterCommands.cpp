// Printer connection, sending, dashboard and camera commands.
#include "MainWindow.h"

void MainWindow::onPrint() {}

void MainWindow::onOpenSendingFileDialog() {}

void MainWindow::onWifi() {}

void MainWindow::onCable() {}

void MainWindow::onShowVideo() {}

void MainWindow::onInstallDefaultMarlin() {}

void MainWindow::connectionEstablished(bool bWifi, bool bConnect, QString statStr) {}

void MainWindow::onHideControlForm() {}

void MainWindow::hideControlFormTimeout() {}

void MainWindow::onShowControlForm() {}
