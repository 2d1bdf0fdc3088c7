#pragma once

#include <QMainWindow>

// The program's main window.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

public slots:
    void openFileOnStart();
    void onShowDebugModeMessage();

private:
    QString windowSettingsPath() const;
    void saveWindowSettings();
    void restoreWindowSettings();
};
