#pragma once

#include "modelTransform.h"

#include <memory>

class QDoubleSpinBox;
namespace Ui {
class ScaleModelForm;
}

// Scale factors of the selected object and the lengths they give in
// millimetres, per axis or uniform.
class scaleModelForm : public modelTransform
{
    Q_OBJECT

public:
    scaleModelForm(double platformX, double platformY, double platformZ, QWidget* parent);
    ~scaleModelForm() override;

    // Millimetre range of an axis; the factor range follows from the object size.
    void setAxisRange(double minMm, double maxMm, char axis);
    // One millimetre step matches one step of the factor.
    void setAxisStep(char axis);
    void setAxisDecimals(char axis);
    void setRanges();
    void getScale(float* x, float* y, float* z) const;

signals:
    void SetValue(double x, char axis);
    void ToMax();

public slots:
    void setScale(double x, double y, double z);

private slots:
    void onValueChanged(double val);
    void onResetScale();
    void onToMax();
    void onUniformScale();

protected:
    void changeEvent(QEvent* event) override;

private:
    QDoubleSpinBox* factorBox(int index) const;
    QDoubleSpinBox* mmBox(int index) const;

    std::unique_ptr<Ui::ScaleModelForm> ui;
    QWidget* m_pForm;
};
