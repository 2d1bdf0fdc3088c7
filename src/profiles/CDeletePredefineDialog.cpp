/*
 * Shows the given names as a list of unticked rows and collects those the user deletes. onDelete
 * can run several times while the dialog stays open, and m_lNames grows with each run; the caller
 * reads it through getNames once the dialog has ended.
 */
#include "profiles/CDeletePredefineDialog.h"

#include "profiles/predefinedDialogStyle.h"
#include "ui_CDeletePredefineDialog.h"

#include <QEvent>
#include <QTreeWidgetItemIterator>

CDeletePredefineDialog::CDeletePredefineDialog(bool bUseStyle, const QStringList& names, QWidget* parent)
    : QDialog(parent), ui(new Ui::deleteDialog)
{
    ui->setupUi(this);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);
    for (const QString& name : names) {
        auto* item = new QTreeWidgetItem(ui->treeWidget, QStringList(name));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a check box only once the item has a check state, so the flag alone would show
        // none.
        item->setCheckState(0, Qt::Unchecked);
    }
    enableDelete();

    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &CDeletePredefineDialog::cancel);
    connect(ui->pushButtonDelete, &QPushButton::clicked, this, &CDeletePredefineDialog::onDelete);
    connect(ui->pushButtonExit, &QPushButton::clicked, this, &CDeletePredefineDialog::onExit);
}

CDeletePredefineDialog::~CDeletePredefineDialog()
{
    delete ui;
}

QStringList CDeletePredefineDialog::getNames() const
{
    return m_lNames;
}

void CDeletePredefineDialog::onDelete()
{
    QList<QTreeWidgetItem*> picked;
    for (QTreeWidgetItemIterator it(ui->treeWidget); *it; ++it) {
        if ((*it)->checkState(0) == Qt::Checked) {
            m_lNames.append((*it)->text(0));
            picked.append(*it);
        }
    }
    // The rows are freed after the walk, so the iterator never stands on a deleted item. Deleting
    // an item also takes it out of the tree, which enableDelete then counts.
    for (int i = picked.size() - 1; i >= 0; --i)
        delete picked.at(i);
    enableDelete();
}

void CDeletePredefineDialog::enableDelete()
{
    ui->pushButtonDelete->setEnabled(ui->treeWidget->topLevelItemCount() > 0);
}

void CDeletePredefineDialog::onExit()
{
    reject();
}

void CDeletePredefineDialog::cancel()
{
    accept();
}

void CDeletePredefineDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
