#pragma once

#include <QDialog>

class QListWidgetItem;
struct expertSettings;

namespace Ui {
class ExpertConfig;
}

// The modal editor of the expert settings of both extruders. setAll()
// shows the caller's two records within the limits of a min and a max
// record; OK writes the controls back into the records and accepts,
// Cancel and closing leave them untouched. Pages with an L/R selector
// show one extruder's controls at a time; with one extruder only the
// left controls show.
class CExpertSettingsForm : public QDialog
{
    Q_OBJECT

public:
    // The two lists are display texts with entries joined by "; ".
    CExpertSettingsForm(bool bUseStyle, const QString& structureTypes, const QString& combingTypes,
                        QWidget* parent = nullptr);
    ~CExpertSettingsForm() override;

    // Call once before exec(). The records are not owned and must outlive
    // the dialog.
    void setAll(int extruderCount, const expertSettings* min, const expertSettings* max, expertSettings* left,
                expertSettings* right);

public slots:
    void onOk();
    void onListCurrentIndexChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onFilamentSelectExtruderL();
    void onFilamentSelectExtruderR();
    void onQualitySelectExtruderL();
    void onQualitySelectExtruderR();
    void onRetractionSelectExtruderL();
    void onRetractionSelectExtruderR();
    void onInfillSelectExtruderL();
    void onInfillSelectExtruderR();
    void onSkirtSelectExtruderL();
    void onSkirtSelectExtruderR();
    void onSupportSelectExtruderL();
    void onSupportSelectExtruderR();
    void onBrimSelectExtruderL();
    void onBrimSelectExtruderR();
    void onRaftSelectExtruderL();
    void onRaftSelectExtruderR();
    void onCoastingEnable();
    void onPrimeTowerEnableL();
    void onPrimeTowerEnableR();
    void onPrimeSelectExtruderR();
    void onPrimeSelectExtruderL();
    void onAdaptiveLayerHeightEnable();
    void onAdaptiveLayerHighResolutionChanged(double);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillPageList(bool dual);
    void showRecords(const expertSettings& min, const expertSettings& max);
    void writeRecords();

    // view 0: one extruder, 1: left extruder, 2: right extruder.
    void selectFilamentExtruder(int view);
    void selectQualityExtruder(int view);
    void selectRetractionExtruder(int view);
    void selectInfillExtruder(int view);
    void selectSkirtExtruder(int view);
    void selectSupportExtruder(int view);
    void selectBrimExtruder(int view);
    void selectRaftExtruder(int view);
    void selectPrimeExtruder(int view);

    Ui::ExpertConfig* ui;
    expertSettings* left = nullptr;
    expertSettings* right = nullptr;
};
