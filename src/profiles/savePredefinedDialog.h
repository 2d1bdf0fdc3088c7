#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidgetItem;

namespace Ui {
class Dialog;
}

// Asks for the name under which the current settings are saved.
// exec() returns Accepted only through the Save button; getName() then
// holds the name as typed.
class savePredefinedDialog : public QDialog
{
    Q_OBJECT

public:
    savePredefinedDialog(bool bUseStyle, const QString& name, const QStringList& names, QWidget* parent = nullptr);
    ~savePredefinedDialog() override;

    QString getName() const;

    // False for empty names and for names that cannot be a file name:
    // containing "/", "\", NUL or another control character.
    static bool isAcceptableName(const QString& name);

public slots:
    void changeCurrentSelection(QListWidgetItem* item);
    void onSave();
    void endEdit();
    void edeting(QString str);

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateSaveButton(const QString& name);

    Ui::Dialog* ui;
    QString m_sName;
};
