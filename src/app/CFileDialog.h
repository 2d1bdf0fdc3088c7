#pragma once

#include <QFileDialog>

// The program's file dialogs. Qt's own dialog opens wide enough that every
// column of its detail view shows its heading and its entries whole, in any
// language, and fits them again for each folder it shows; a platform's
// native dialog is left as it is.
class CFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    CFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter);

    static QString saveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter);
    static QString openFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter);
    static QStringList openFileNames(QWidget* parent, const QString& caption, const QString& path,
                                     const QString& filter);

    // Fits the columns to the entries shown, the dialog widened for them,
    // when shown and after each folder it reads.
    void fitColumns();

signals:
    void ColumnsFitted();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static QStringList ask(CFileDialog& dialog);
};
