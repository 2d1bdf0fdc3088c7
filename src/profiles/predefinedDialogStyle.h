#pragma once

class QWidget;

// Gives a settings dialog the solid light background of the styled interface.
void applyPredefinedDialogBackground(QWidget* dialog);
