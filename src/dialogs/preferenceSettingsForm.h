#pragma once

#include "dialogs/CBoundedValues.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

class QAbstractSpinBox;
class QComboBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
struct materialProperties;
struct preferenceSettings;

namespace Ui {
class preferenceSettingsForm;
}

// The modal editor of the machine and interface preferences. setAll()
// shows the caller's record and getAll() writes the controls back into it;
// setMaterials() edits the caller's material map in place. A picked colour
// and a colour default reach the record at once. The printer address and
// the connection time-out go into the application settings when the dialog
// is destroyed after OK.
class preferenceSettingsForm : public QDialog
{
    Q_OBJECT

public:
    explicit preferenceSettingsForm(bool bUseStyle, QWidget* parent = nullptr);
    ~preferenceSettingsForm() override;

    // The record is not owned and must outlive the dialog; null does nothing.
    void setAll(preferenceSettings* record);
    // The record given to setAll, filled from the controls; null without one.
    preferenceSettings* getAll();

    // currentIndex is a position in the material list; the map is not owned.
    void setMaterials(QMap<QString, materialProperties>* materials, int currentIndex);
    // Commits the values of the material shown.
    QMap<QString, materialProperties>* getMaterials();

    bool isLanguageChanged();
    bool isDecimalMarkChanged();

public slots:
    void onColorButtonPressed();
    void onSetExtruderCount();
    void onChangePlatformSize();
    void onTabCurrentIndexChanged(int ind);
    void onListCurrentIndexChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onSetDefault();
    void materialChanged(int index);
    void languageChanged(int index);

    // Stays open once when finishing a plate size at OK changed other values.
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;
    QList<Binding> bindings() const;
    struct PlateField;
    QList<PlateField> plateFields() const;
    void showPlateNote();
    // The note's lines as wrapped at its width (its width in the layout,
    // or the width given) are its least height: a window's layout bounds no
    // label by them, and would cut them.
    void fitPlateNote();
    void fitPlateNote(int width);

    void fillComboBoxes();
    void setPlatformLimits(int width, int depth, int height);
    void showBindings(const preferenceSettings& record);
    QList<QPushButton*> colorButtons() const;
    int colorEntry(QPushButton* button) const;
    void showButtonColors();
    void switchMaterial(const QString& name);
    void resetMaterials();
    void storeConnectionSettings();

    Ui::preferenceSettingsForm* ui;
    QString m_sSections[3];
    int m_iSectionRow = 0;
    QStringList m_colorNames;
    preferenceSettings* m_pSettings = nullptr;
    int m_iInitialHeight = 0;
    int m_iLanguageAtOpen = 0;
    int m_iLanguage = 0;
    bool m_bDotDecimalAtOpen = false;
    bool m_bDotDecimal = false;
    QMap<QString, materialProperties>* m_pMaterials = nullptr;
    QString m_sMaterial;
    // The address setting the edit shows: IPR while the route goes over the Internet.
    bool m_bShowsRemoteAddress = false;
    CBoundedValues m_plateBound;
    // The note changed as OK was being pressed: the dialog stays for it.
    bool m_bNoteUnseen = false;
};
