/*
 * The box lives on the heap because it outlives the call that opens it.
 */
#include "app/MessageBoxes.h"

QMessageBox* openMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}
