#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui {
class deleteDialog;
}

// Lets the user tick saved settings for deletion. "&Delete" moves the
// ticked names into getNames(); Exit, Escape or closing end the dialog
// rejected (the caller deletes getNames()), Cancel ends it accepted
// (nothing is deleted).
class CDeletePredefineDialog : public QDialog
{
    Q_OBJECT

public:
    CDeletePredefineDialog(bool bUseStyle, const QStringList& names, QWidget* parent = nullptr);
    ~CDeletePredefineDialog() override;

    QStringList getNames() const;

public slots:
    void onDelete();
    void onExit();
    void cancel();

protected:
    void changeEvent(QEvent* event) override;

private:
    // "&Delete" only while a name is left to pick.
    void enableDelete();

    Ui::deleteDialog* ui;
    QStringList m_lNames;
};
