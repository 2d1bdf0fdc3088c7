#pragma once

#include "popups/modelTransform.h"

#include <memory>

class QDoubleSpinBox;
namespace Ui {
class TranslateModelForm;
}

// Position of the selected object on the plate, in millimetres.
class translateModelForm : public modelTransform
{
    Q_OBJECT

public:
    translateModelForm(double platformX, double platformY, double platformZ, QWidget* parent);
    ~translateModelForm() override;

    void setAxisRange(double min, double max, char axis);
    // Half the build volume either side of the centre.
    void setRanges();

signals:
    void SetValue(double x, char axis);
    void LayFlat();

public slots:
    void setTranslation(double x, double y, double z);

private slots:
    void onValueChanged(double val);
    void onResetTranslation();
    void onLayFlat();

protected:
    void changeEvent(QEvent* event) override;
    void platformSizeChanged() override;

private:
    QDoubleSpinBox* positionBox(int index) const;

    std::unique_ptr<Ui::TranslateModelForm> ui;
    QWidget* m_pForm;
};
