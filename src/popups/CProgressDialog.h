#pragma once

#include <QDialog>

namespace Ui {
class progressDialog;
}

// A text line, a progress bar and a Cancel button. Accepted when the
// progress reaches the bar's maximum, rejected on Cancel.
class CProgressDialog : public QDialog
{
    Q_OBJECT

public:
    CProgressDialog(bool bUseStyle, QWidget* parent);
    ~CProgressDialog() override;

public slots:
    void setValue(int val);
    void setLabelText(QString str);
    void onCancel();

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::progressDialog* ui;
};
