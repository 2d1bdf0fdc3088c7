#pragma once

#include <QMessageBox>

// A box with an OK button that does not wait for the user: the caller goes
// on at once, so no event loop runs inside it. The box deletes itself when
// closed; its finished() tells when.
QMessageBox* openMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
