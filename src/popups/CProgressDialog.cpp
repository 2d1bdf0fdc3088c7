/*
 * Shows progress that closes itself: whoever does the work feeds setValue, and the dialog ends as
 * accepted or, through Cancel, as rejected.
 */
#include "popups/CProgressDialog.h"

#include "ui_progressDialog.h"

CProgressDialog::CProgressDialog(bool bUseStyle, QWidget* parent) : QDialog(parent), ui(new Ui::progressDialog)
{
    ui->setupUi(this);
    if (bUseStyle) {
        QPalette pal = palette();
        pal.setBrush(backgroundRole(), QBrush(QColor(241, 241, 241), Qt::SolidPattern));
        setPalette(pal);
    }
    connect(ui->Cancel, &QPushButton::clicked, this, &CProgressDialog::onCancel);
}

CProgressDialog::~CProgressDialog()
{
    // Frees only the structure of pointers; the widgets are children of the dialog.
    delete ui;
}

void CProgressDialog::setValue(int val)
{
    ui->progressBar->setValue(val);
    // Passing the maximum ends the dialog, so it should be the last progress report.
    if (val == ui->progressBar->maximum())
        accept();
}

void CProgressDialog::setLabelText(QString str)
{
    ui->label->setText(str);
}

void CProgressDialog::onCancel()
{
    reject();
}

void CProgressDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
