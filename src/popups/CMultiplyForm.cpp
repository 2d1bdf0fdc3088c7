/*
 * Shows the copy count form inside the common pop-up frame and lets its button box accept or
 * reject the dialog.
 */
#include "popups/CMultiplyForm.h"

#include "ui_multiplyForm.h"

// ui must be declared before m_pForm, because setupForm(*ui) already uses it during
// initialisation.
CMultiplyForm::CMultiplyForm(QWidget* parent)
    : CPopupFormBase(0, parent), ui(new Ui::multiplyForm), m_pForm(setupForm(*ui))
{
    setTitle(tr("Multiply"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    applyNumberLocale(m_pForm);
}

CMultiplyForm::~CMultiplyForm() = default;

int CMultiplyForm::copies() const
{
    return ui->spinBox->value();
}

void CMultiplyForm::setCopies(int n)
{
    ui->spinBox->setValue(qBound(ui->spinBox->minimum(), n, ui->spinBox->maximum()));
}

void CMultiplyForm::changeEvent(QEvent* event)
{
    // The texts belong to the content widget, not to the pop-up itself.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    CPopupFormBase::changeEvent(event);
}
