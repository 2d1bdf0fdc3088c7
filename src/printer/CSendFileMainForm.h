#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class sendFileMainForm;
}

// Asks which file goes to the printer: the G-code just prepared, or a G-code
// or firmware file the user picks. Send emits SendFileToPrinter; the dialog
// stays open until Exit, the close box or its owner closes it.
class CSendFileMainForm : public QDialog
{
    Q_OBJECT
public:
    // The file types the dialog sends, as its callers pass them.
    enum FileType { GCodeFile = 0, FirmwareFile = 1 };

    // fileType: a FileType, any other value neither. An empty fileName means
    // the temporary folder's "temp.gcode".
    CSendFileMainForm(bool bUseStyle, int fileType, const QString& fileName, QWidget* parent = nullptr);
    ~CSendFileMainForm() override;

    // The open-file dialog: (parent) -> the chosen path, empty when
    // cancelled. Tests replace it; an empty function restores the real one.
    using FileDialog = std::function<QString(QWidget*)>;
    static void setFileDialog(FileDialog dialog);

    // No prepared file to offer: the user can only pick one.
    void browseOnly();

signals:
    void SendFileToPrinter(bool bGCode, QString fileName);

public slots:
    void onBrowseFile();
    void onOpenFile();
    void onSendFile();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateSendButton();

    Ui::sendFileMainForm* ui;
    QString m_sFilePath;
    bool m_bGCode = false;
};
