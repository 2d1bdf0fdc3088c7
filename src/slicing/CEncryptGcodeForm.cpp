/*
 * Asks for the key file, the output file and the number of copies for encrypting the temporary
 * G-code file, and hands the answers to the caller; the encryption itself is not done here. Typing
 * or picking a file updates the matching member and then updateEncryptButton(), which decides
 * whether Save can be pressed. Save runs onEncrypt(), which checks the key file and sets
 * m_bAccepted. The getters depend on that flag, so they give empty or zero results until the
 * dialog has been accepted.
 */
#include "slicing/CEncryptGcodeForm.h"

#include "app/CFileDialog.h"
#include "app/CGlobalSettings.h"
#include "profiles/predefinedDialogStyle.h"
#include "slicing/PrinterKeyFile.h"
#include "ui_encryptDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Shared by all instances of the form. While one is empty, askForFile() uses CFileDialog instead.
CEncryptGcodeForm::FileDialog saveFileDialog;
CEncryptGcodeForm::FileDialog openFileDialog;

QString askForFile(const CEncryptGcodeForm::FileDialog& replacement, bool save, QWidget* parent, const QString& caption,
                   const QString& path, const QString& filter)
{
    if (replacement)
        return replacement(parent, caption, path, filter);
    return save ? CFileDialog::saveFileName(parent, caption, path, filter)
                : CFileDialog::openFileName(parent, caption, path, filter);
}

QString temporaryGCodeFile()
{
    return CGlobalSettings::tempDir + QStringLiteral("/temp.gcode");
}

} // namespace

CEncryptGcodeForm::CEncryptGcodeForm(bool bUseStyle, QString sName, QWidget* parent)
    : QDialog(parent), ui(new Ui::encryptDialog), m_sBaseName(sName)
{
    ui->setupUi(this);
    ui->lineEditGCodeFile->setText(sName + QStringLiteral(".gcode"));
    // Without a base name the output file stays empty, which keeps Save disabled until the user
    // enters one.
    if (!sName.isEmpty()) {
        m_sOutputFileName = CGlobalSettings::getLastDir(CGlobalSettings::ECodeFile) + QDir::separator() + sName
                            + QStringLiteral(".ecode");
        ui->lineEditOutputFile->setText(m_sOutputFileName);
    }
    // Fallback when no recent key file exists any more; otherwise the first existing one in the
    // list replaces it.
    m_sKeyFileName = CGlobalSettings::getLastDir(CGlobalSettings::KeyFile);
    const QStringList recentKeys = CGlobalSettings::getRecentFiles(CGlobalSettings::KeyFile);
    for (const QString& file : recentKeys) {
        if (QFileInfo::exists(file)) {
            m_sKeyFileName = file;
            break;
        }
    }
    ui->lineEditKeyFile->setText(m_sKeyFileName);
    // In button text "&&" shows a single ampersand, while "&S" makes S the shortcut key.
    ui->buttonBox->button(QDialogButtonBox::Save)->setText(tr("Encrypt && &Save"));
    if (bUseStyle)
        applyPredefinedDialogBackground(this);

    connect(ui->pushButtonKeyFile, &QPushButton::clicked, this, &CEncryptGcodeForm::onSelectKeyFile);
    connect(ui->pushButtonOutputFile, &QPushButton::clicked, this, &CEncryptGcodeForm::onSelectOutputFile);
    // textEdited reports only the user's typing, not setText(), so the two file pickers have to
    // set the member and update the button themselves.
    connect(ui->lineEditOutputFile, &QLineEdit::textEdited, this, &CEncryptGcodeForm::outputFileNameEdited);
    connect(ui->lineEditKeyFile, &QLineEdit::textEdited, this, &CEncryptGcodeForm::keyFileNameEdited);
    connect(ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &CEncryptGcodeForm::onCancel);
    connect(ui->buttonBox->button(QDialogButtonBox::Save), &QPushButton::clicked, this, &CEncryptGcodeForm::onEncrypt);
    updateEncryptButton();
}

CEncryptGcodeForm::~CEncryptGcodeForm()
{
    delete ui;
}

QString CEncryptGcodeForm::getOutputFileName() const
{
    return m_bAccepted ? m_sOutputFileName : QString();
}

QString CEncryptGcodeForm::getKeyFileName() const
{
    return m_bAccepted ? m_sKeyFileName : QString();
}

int CEncryptGcodeForm::getCopyCount() const
{
    // With 3 copies set, this gives 3 after Save but 0 after Cancel.
    return m_bAccepted ? ui->spinBoxCopies->value() : 0;
}

QString CEncryptGcodeForm::getGCodeFileName() const
{
    return m_bAccepted ? temporaryGCodeFile() : QString();
}

void CEncryptGcodeForm::setFileDialogs(FileDialog saveDialog, FileDialog openDialog)
{
    // Takes effect for forms already open too, and passing an empty function brings CFileDialog
    // back.
    saveFileDialog = std::move(saveDialog);
    openFileDialog = std::move(openDialog);
}

void CEncryptGcodeForm::onSelectOutputFile()
{
    QString path = CGlobalSettings::getLastDir(CGlobalSettings::ECodeFile);
    if (!m_sBaseName.isEmpty())
        path += QDir::separator() + m_sBaseName + QStringLiteral(".ecode");
    const QString file = askForFile(saveFileDialog, true, this, tr("Save encrypted g-code file"), path, tr("*.ecode"));
    // An empty name means nothing was chosen, so the previous output file is kept.
    if (file.isEmpty())
        return;
    ui->lineEditOutputFile->setText(file);
    m_sOutputFileName = file;
    updateEncryptButton();
}

void CEncryptGcodeForm::onSelectKeyFile()
{
    const QString file = askForFile(openFileDialog, false, this, tr("Open key file"),
                                    CGlobalSettings::getLastDir(CGlobalSettings::KeyFile), tr("*.pkey"));
    if (file.isEmpty())
        return;
    ui->lineEditKeyFile->setText(file);
    m_sKeyFileName = file;
    updateEncryptButton();
}

void CEncryptGcodeForm::keyFileNameEdited(QString txt)
{
    m_sKeyFileName = txt;
    updateEncryptButton();
}

void CEncryptGcodeForm::outputFileNameEdited(QString txt)
{
    m_sOutputFileName = txt;
    updateEncryptButton();
}

// A key file that cannot be used is explained, and the dialog stays open.
void CEncryptGcodeForm::onEncrypt()
{
    // The Save button only requires that the key file exists; its content is judged here, and an
    // empty text means no problem was found.
    const QString problem = PrinterKeyFile::problem(m_sKeyFileName);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), problem + QStringLiteral("\n\n") + PrinterKeyFile::formatText(),
                             QMessageBox::Ok);
        return;
    }
    // Set before accept(), because slots connected to the accepted signal may already call the
    // getters.
    m_bAccepted = true;
    accept();
}

void CEncryptGcodeForm::onCancel()
{
    // Clears an earlier acceptance, in case the same dialog is shown again.
    m_bAccepted = false;
    reject();
}

void CEncryptGcodeForm::updateEncryptButton()
{
    const QString keyFile = ui->lineEditKeyFile->text();
    const QString outputFile = ui->lineEditOutputFile->text();
    // isFile() also turns down a directory left in the key field. The temporary file is looked up
    // only when this runs, so its later appearance enables nothing until the next edit or pick.
    const bool enabled = QFileInfo::exists(temporaryGCodeFile()) && QFileInfo(keyFile).isFile() && !outputFile.isEmpty()
                         && !QFileInfo(outputFile).isDir();
    ui->buttonBox->button(QDialogButtonBox::Save)->setEnabled(enabled);
}
