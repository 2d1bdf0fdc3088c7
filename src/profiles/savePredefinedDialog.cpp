/*
 * Runs the name dialog: typing, finishing an edit and clicking a listed name all lead to
 * updateSaveButton(), which applies isAcceptableName() to the text. onSave() checks the text again
 * before storing it and accepting. Until then getName() returns the name given to the constructor,
 * and it still does so after a cancel.
 */
#include "profiles/savePredefinedDialog.h"

#include "profiles/predefinedDialogStyle.h"
#include "profiles/txtProfileLoader.h"
#include "ui_savePredefinedDialog.h"

#include <QEvent>

savePredefinedDialog::savePredefinedDialog(bool bUseStyle, const QString& name, const QStringList& names,
                                           QWidget* parent)
    : QDialog(parent), ui(new Ui::Dialog), m_sName(name)
{
    ui->setupUi(this);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);
    ui->lineEditName->setText(name);
    ui->listWidgetNames->addItems(names);
    // setText() does not emit textEdited, so the button state has to be set by hand here, as in
    // changeCurrentSelection().
    updateSaveButton(name);

    connect(ui->listWidgetNames, &QListWidget::itemClicked, this, &savePredefinedDialog::changeCurrentSelection);
    connect(ui->pushButtonSave, &QPushButton::clicked, this, &savePredefinedDialog::onSave);
    connect(ui->lineEditName, &QLineEdit::editingFinished, this, &savePredefinedDialog::endEdit);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->lineEditName, &QLineEdit::textEdited, this, &savePredefinedDialog::edeting);
}

savePredefinedDialog::~savePredefinedDialog()
{
    delete ui;
}

QString savePredefinedDialog::getName() const
{
    return m_sName;
}

bool savePredefinedDialog::isAcceptableName(const QString& name)
{
    return !name.isEmpty() && txtProfileLoader::isValidSettingsName(name);
}

void savePredefinedDialog::changeCurrentSelection(QListWidgetItem* item)
{
    if (!item)
        return;
    ui->lineEditName->setText(item->text());
    updateSaveButton(item->text());
}

void savePredefinedDialog::onSave()
{
    const QString name = ui->lineEditName->text();
    // Checked here too, so m_sName is replaced only by an acceptable name, whatever state the
    // button is in.
    if (!isAcceptableName(name))
        return;
    m_sName = name;
    accept();
}

void savePredefinedDialog::endEdit()
{
    updateSaveButton(ui->lineEditName->text());
}

void savePredefinedDialog::edeting(QString str)
{
    updateSaveButton(str);
}

void savePredefinedDialog::updateSaveButton(const QString& name)
{
    const bool acceptable = isAcceptableName(name);
    ui->pushButtonSave->setEnabled(acceptable);
    // An empty field disables saving but shows no hint; the hint is for typed names that are
    // refused.
    ui->labelNameHint->setVisible(!name.isEmpty() && !acceptable);
}

void savePredefinedDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
