/*
 * Shows file dialogs whose detail columns are fitted to their contents. The static functions build
 * a dialog on the stack, set its mode and run it through ask, which blocks until the user is done.
 * Showing the dialog, and each folder its model loads afterwards, leads to fitColumns.
 */
#include "app/CFileDialog.h"

#include "app/screenArea.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

CFileDialog::CFileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
    : QFileDialog(parent, caption, path, filter)
{
    // Qt's own dialog has the model; a native one reads folders itself.
    if (auto* model = findChild<QFileSystemModel*>())
        connect(model, &QFileSystemModel::directoryLoaded, this, &CFileDialog::fitColumns, Qt::QueuedConnection);
}

void CFileDialog::showEvent(QShowEvent* event)
{
    // The base class goes first, so that the widths are measured on a dialog already set up for
    // showing.
    QFileDialog::showEvent(event);
    fitColumns();
}

void CFileDialog::fitColumns()
{
    auto* view = findChild<QTreeView*>(QStringLiteral("treeView"));
    // Unshown, the dialog has no width of its own to widen.
    if (!view || !isVisible())
        return;
    QHeaderView* header = view->header();
    int needed = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        // The name column keeps its width unless its heading needs more.
        if (column == 0)
            header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));
        else
            view->resizeColumnToContents(column);
        needed += header->sectionSize(column);
    }
    // Room for the vertical scroll bar is counted even while it is hidden. Columns of 200, 80, 100
    // and 120 with a bar of 15 need 515; a viewport of 400 lacks 115, and the dialog grows by that
    // much.
    needed += view->verticalScrollBar()->sizeHint().width();
    const int missing = needed - view->viewport()->width();
    if (missing > 0) {
        const QRect wider(geometry().topLeft(), size() + QSize(missing, 0));
        setGeometry(fittedToArea(wider, availableAreaAt(wider), size()));
    }
    emit ColumnsFitted();
}

QStringList CFileDialog::ask(CFileDialog& dialog)
{
    // A cancelled dialog gives an empty list, from which value(0) makes a null string for the
    // single-file callers.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString CFileDialog::saveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    CFileDialog dialog(parent, caption, path, filter);
    // The file mode stays at Qt's default, AnyFile, so a name that does not exist yet can be
    // entered.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return ask(dialog).value(0);
}

QString CFileDialog::openFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    CFileDialog dialog(parent, caption, path, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog).value(0);
}

QStringList CFileDialog::openFileNames(QWidget* parent, const QString& caption, const QString& path,
                                       const QString& filter)
{
    CFileDialog dialog(parent, caption, path, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return ask(dialog);
}
