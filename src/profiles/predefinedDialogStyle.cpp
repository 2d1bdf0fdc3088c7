/*
 * Gives the dialog a light grey background by changing one brush in a copy of its palette.
 */
#include "profiles/predefinedDialogStyle.h"

#include <QBrush>
#include <QColor>
#include <QPalette>
#include <QWidget>

void applyPredefinedDialogBackground(QWidget* dialog)
{
    QPalette palette = dialog->palette();
    palette.setBrush(dialog->backgroundRole(), QBrush(QColor(241, 241, 241)));
    dialog->setPalette(palette);
}
