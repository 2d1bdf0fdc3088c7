#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class engineLogDialog;
}

// Shows the engine log of the last slicing run as read-only text.
class CEngineLogDialog : public QDialog
{
    Q_OBJECT

public:
    CEngineLogDialog(bool bUseStyle, const QString& text, QWidget* parent = nullptr);
    ~CEngineLogDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::engineLogDialog* ui;
};
