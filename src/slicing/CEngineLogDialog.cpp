/*
 * Builds the dialog from its form, puts the given log text in once and closes on OK; a language
 * change while it is open renews the form's texts in place.
 */
#include "slicing/CEngineLogDialog.h"

#include "profiles/predefinedDialogStyle.h"
#include "ui_engineLogDialog.h"

#include <QEvent>

CEngineLogDialog::CEngineLogDialog(bool bUseStyle, const QString& text, QWidget* parent)
    : QDialog(parent), ui(new Ui::engineLogDialog)
{
    ui->setupUi(this);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);
    // Needs setupUi first, which creates the widgets.
    ui->plainTextEdit->setPlainText(text);
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}

CEngineLogDialog::~CEngineLogDialog()
{
    delete ui;
}

void CEngineLogDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
