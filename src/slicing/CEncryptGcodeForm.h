#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class encryptDialog;
}

// Asks for the ".ecode" file to write, the ".pkey" key file and the number
// of copies. The getters answer only after the Save button; otherwise they
// give empty texts and 0.
class CEncryptGcodeForm : public QDialog
{
    Q_OBJECT

public:
    CEncryptGcodeForm(bool bUseStyle, QString sName, QWidget* parent = nullptr);
    ~CEncryptGcodeForm() override;

    QString getOutputFileName() const;
    QString getKeyFileName() const;
    int getCopyCount() const;
    QString getGCodeFileName() const;

    // A file dialog: (parent, caption, start path, filter) -> the chosen
    // path, empty when cancelled. Tests replace the real ones; an empty
    // function restores them.
    using FileDialog = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;
    static void setFileDialogs(FileDialog saveDialog, FileDialog openDialog);

public slots:
    void onSelectOutputFile();
    void onSelectKeyFile();
    void keyFileNameEdited(QString txt);
    void outputFileNameEdited(QString txt);
    void onEncrypt();
    void onCancel();

private:
    void updateEncryptButton();

    Ui::encryptDialog* ui;
    bool m_bAccepted = false;
    QString m_sBaseName;
    QString m_sOutputFileName;
    QString m_sKeyFileName;
};
