#pragma once

#include "popups/CPopupFormBase.h"
#include "popups/SupportControl.h"
#include "profiles/printSettings.h"
#include "profiles/profileLoader.h"

#include <array>
#include <memory>

class QDoubleSpinBox;
class QPushButton;
namespace Ui {
class SupportDialog;
}

// The support tool's pop-up: support every overhang, remove every support,
// the add-rod and remove-rod modes, and the rod parameters within the
// profile's limits. It never writes the profile: user changes leave as
// signals and the profile watcher sends the values back.
class CSupportForm : public CPopupFormBase
{
    Q_OBJECT

public:
    explicit CSupportForm(QWidget* parent);
    ~CSupportForm() override;

    void setButtonsEnabled(bool enable);
    void countDown(bool enable);
    void uncheckRodButtons();
    bool setShapeIndex(int index);

    int sectionalShape() const;
    double baseDiameter() const;
    double baseHeight() const;
    double headDiameter() const;
    double headHeight() const;
    double rodDiameter() const;
    double distanceBetweenRod() const;
    // Each applies the value only within the stored limits.
    bool setBaseDiameter(double value);
    bool setBaseHeight(double value);
    bool setHeadDiameter(double value);
    bool setHeadHeight(double value);
    bool setRodDiameter(double value);
    bool setDistanceBetweenRod(double value);

    // Support operations still running; the buttons stay disabled meanwhile.
    int m_iPendingOperations = 0;

signals:
    void CloseForm();
    void SectionalShape(int SectionalShape);
    void BaseDiameter(double BaseDiameter);
    void BaseHeight(double BaseHeight);
    void HeadDiameter(double HeadDiameter);
    void HeadHeight(double HeadHeight);
    void RodDiameter(double RodDiameter);
    void DistanceBetweenRod(double DistanceBetweenRod);
    void SupportControlChanged(SupportControl type);

public slots:
    void valueChanged(double val);
    void currentIndexChanged(int ind);
    void onSupportAllOverhang();
    void onRemoveAllSupport();
    void onAddRod();
    void onRemoveRod();
    void closeForm();
    void reject() override;
    void setAll(supportSettings* Settings, bool* bOk);
    void setDefault(supportSettings* SettingsMin, supportSettings* SettingsMax, supportSettings* Settings);
    void fillComboBox(ListType type, QStringList* lst, int ind);
    void supportAllDone();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The six parameter boxes with their record fields, in record order.
    struct Parameter
    {
        QDoubleSpinBox* box;
        double supportSettings::*field;
        void (CSupportForm::*signal)(double);
    };
    std::array<Parameter, 6> parameters() const;
    bool setWithinLimits(QDoubleSpinBox* box, double supportSettings::*field, double value);
    QList<QPushButton*> operationButtons() const;

    std::unique_ptr<Ui::SupportDialog> ui;
    QWidget* m_pForm;
    supportSettings m_minSettings;
    supportSettings m_maxSettings;
    bool m_bEmit = false;
};
