#pragma once

#include "popups/modelTransform.h"

#include <memory>

class QDoubleSpinBox;
namespace Ui {
class rotateModelForm;
}

// Angles about X, Y and Z of the selected object, in degrees.
class rotateModelForm : public modelTransform
{
    Q_OBJECT

public:
    rotateModelForm(double platformX, double platformY, double platformZ, QWidget* parent);
    ~rotateModelForm() override;

    void setRanges();
    // The angle shown, truncated toward zero; 0 for an unknown axis.
    int rotationValue(char axis) const;

signals:
    void SetValue(float x, char axis);
    void LayFlat();

public slots:
    void setRotation(float x, char axis);

private slots:
    void onValueChanged(double val);
    void onResetRotation();
    void onLayFlat();

protected:
    void changeEvent(QEvent* event) override;

private:
    QDoubleSpinBox* angleBox(int index) const;

    std::unique_ptr<Ui::rotateModelForm> ui;
    QWidget* m_pForm;
};
