/*
 * Lets the user send either the file named at construction or one picked by hand, and passes the
 * path on through SendFileToPrinter. The check box chooses between the two, and onBrowseFile turns
 * its state into visible widgets and into the text of the line edit. That text is the one source
 * of the path: updateSendButton enables Send by it, and onSendFile reads it and checks that the
 * file exists.
 */
#include "printer/CSendFileMainForm.h"

#include "app/CFileDialog.h"
#include "app/CGlobalSettings.h"
#include "profiles/predefinedDialogStyle.h"
#include "ui_sendFileMainForm.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>

namespace {

CSendFileMainForm::FileDialog s_fileDialog;

// The name after the last separator, unless that separator opens the name.
QString shownName(QString name)
{
    // Both separators are tried in turn: "C:/a\b.gcode" becomes "a\b.gcode", then "b.gcode", while
    // "/temp" stays whole because its separator is at 0.
    for (const QChar separator : {QChar('/'), QChar('\\')}) {
        const int last = name.lastIndexOf(separator);
        if (last > 0)
            name = name.mid(last + 1);
    }
    return name;
}

} // namespace

CSendFileMainForm::CSendFileMainForm(bool bUseStyle, int fileType, const QString& fileName, QWidget* parent)
    : QDialog(parent), ui(new Ui::sendFileMainForm), m_sFilePath(fileName)
{
    ui->setupUi(this);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);
    if (fileName.isEmpty())
        m_sFilePath = CGlobalSettings::tempDir + QStringLiteral("/temp.gcode");
    else
        ui->labelCurrentFile->setText(QStringLiteral("<b>%1</b>").arg(shownName(fileName)));
    if (fileType == FirmwareFile) {
        ui->labelLegend->setText(tr("Firmware File:"));
        ui->checkBox->setChecked(true);
        ui->checkBox->hide();
    } else if (fileType == GCodeFile) {
        ui->labelLegend->setText(tr("G-Code File:"));
        m_bGCode = true;
    }
    connect(ui->lineEditOpenFile, &QLineEdit::textChanged, this, &CSendFileMainForm::updateSendButton);
    // Called once by hand to set the first state of the widgets: clicked comes from the user, not
    // from setChecked.
    onBrowseFile();
    connect(ui->pushButtonExit, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->checkBox, &QCheckBox::clicked, this, &CSendFileMainForm::onBrowseFile);
    connect(ui->pushButtonOpenFile, &QPushButton::clicked, this, &CSendFileMainForm::onOpenFile);
    connect(ui->pushButtonSend, &QPushButton::clicked, this, &CSendFileMainForm::onSendFile);
}

CSendFileMainForm::~CSendFileMainForm()
{
    delete ui;
}

void CSendFileMainForm::setFileDialog(FileDialog dialog)
{
    s_fileDialog = std::move(dialog);
}

void CSendFileMainForm::browseOnly()
{
    ui->checkBox->setChecked(true);
    ui->checkBox->hide();
    onBrowseFile();
}

void CSendFileMainForm::onBrowseFile()
{
    const bool browse = ui->checkBox->isChecked();
    ui->pushButtonOpenFile->setVisible(browse);
    ui->lineEditOpenFile->setVisible(browse);
    ui->labelCurrentFile->setVisible(!browse);
    // Ticking the box empties the field, and unticking it brings back the constructor's path.
    ui->lineEditOpenFile->setText(browse ? QString() : m_sFilePath);
    // Needed besides the connection, as textChanged is not emitted when the text stays the same,
    // for instance at a first call with an empty field.
    updateSendButton();
}

// Nothing to send while no file is named.
void CSendFileMainForm::updateSendButton()
{
    ui->pushButtonSend->setEnabled(!ui->lineEditOpenFile->text().isEmpty());
}

void CSendFileMainForm::onOpenFile()
{
    // An empty result replaces the earlier path as well, and Send is then disabled through
    // textChanged.
    ui->lineEditOpenFile->setText(s_fileDialog ? s_fileDialog(this)
                                               : CFileDialog::openFileName(this, QString(), QString(), QString()));
}

void CSendFileMainForm::onSendFile()
{
    const QString name = ui->lineEditOpenFile->text();
    if (name.isEmpty())
        return;
    if (QFileInfo(name).isFile()) {
        emit SendFileToPrinter(m_bGCode, name);
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Warning"),
                                tr("The file %1 was not found: nothing was sent.").arg(QDir::toNativeSeparators(name)),
                                QMessageBox::Ok, this);
    // The box is not waited for: open returns at once, and the box deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CSendFileMainForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
