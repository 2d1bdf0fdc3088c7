// Profile, settings and preference commands.
#include "MainWindow.h"

void MainWindow::onOpenProfile() {}

void MainWindow::onSaveProfile() {}

void MainWindow::onPreference() {}

void MainWindow::onSaveCurrentSettings() {}

void MainWindow::onDeletePredefenedSettings() {}

void MainWindow::onOpenExpertSettings() {}
