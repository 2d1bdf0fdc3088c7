#include "scaleModelForm.h"

#include "ui_ScaleModelForm.h"

#include "boundedInt.h"

#include <QtMath>

scaleModelForm::scaleModelForm(double platformX, double platformY, double platformZ, QWidget* parent)
    : modelTransform(platformX, platformY, platformZ, parent), ui(new Ui::ScaleModelForm),
      m_pForm(setupForm(*ui))
{
    setTitle(tr("Scale"));
    setRanges();
    for (int i = 0; i < 3; ++i) {
        connect(factorBox(i), qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &scaleModelForm::onValueChanged);
        connect(mmBox(i), qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &scaleModelForm::onValueChanged);
    }
    connect(ui->pushButtonReset, &QPushButton::clicked, this, &scaleModelForm::onResetScale);
    connect(ui->pushButtonToMax, &QPushButton::clicked, this, &scaleModelForm::onToMax);
    connect(ui->checkBoxUniformScale, &QCheckBox::clicked, this, &scaleModelForm::onUniformScale);
    applyNumberLocale(m_pForm);
}

scaleModelForm::~scaleModelForm() = default;

QDoubleSpinBox* scaleModelForm::factorBox(int index) const
{
    QDoubleSpinBox* boxes[] = {ui->doubleSpinBoxX, ui->doubleSpinBoxY, ui->doubleSpinBoxZ};
    return boxes[index];
}

QDoubleSpinBox* scaleModelForm::mmBox(int index) const
{
    QDoubleSpinBox* boxes[] = {ui->doubleSpinBoxXmm, ui->doubleSpinBoxYmm, ui->doubleSpinBoxZmm};
    return boxes[index];
}

void scaleModelForm::setAxisRange(double minMm, double maxMm, char axis)
{
    const int index = axisIndex(axis);
    if (index < 0)
        return;
    mmBox(index)->setRange(minMm, maxMm);
    factorBox(index)->setRange(minMm / objectSize(index), maxMm / objectSize(index));
}

void scaleModelForm::setAxisStep(char axis)
{
    const int index = axisIndex(axis);
    if (index < 0)
        return;
    const double scale = qPow(10, factorBox(index)->decimals());
    const double size = objectSize(index);
    mmBox(index)->setSingleStep(boundedInt(size / scale * scale + 0.5) / scale);
}

void scaleModelForm::setAxisDecimals(char axis)
{
    const int index = axisIndex(axis);
    if (index < 0)
        return;
    const double size = objectSize(index);
    const int extra = size > 100 ? 3 : size > 10 ? 2 : 1;
    factorBox(index)->setDecimals(mmBox(index)->decimals() + extra);
}

void scaleModelForm::setRanges()
{
    for (int i = 0; i < 3; ++i) {
        setAxisRange(1.0, 2 * platformSize(i), axisName(i));
        setAxisStep(axisName(i));
    }
}

void scaleModelForm::getScale(float* x, float* y, float* z) const
{
    float* out[] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        if (out[i])
            *out[i] = static_cast<float>(factorBox(i)->value());
    }
}

void scaleModelForm::setScale(double x, double y, double z)
{
    const double factors[] = {x, y, z};
    m_bEmit = false;
    for (int i = 0; i < 3; ++i) {
        if (factorBox(i)->value() == factors[i])
            mmBox(i)->setValue(factors[i] * objectSize(i));
        else
            factorBox(i)->setValue(factors[i]);
    }
    m_bEmit = true;
}

void scaleModelForm::onValueChanged(double val)
{
    for (int i = 0; i < 3; ++i) {
        if (sender() == mmBox(i)) {
            factorBox(i)->setValue(val / objectSize(i));
            return;
        }
    }
    // The other two factors, in the order a uniform change sets them.
    static const int others[3][2] = {{2, 1}, {2, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        if (sender() != factorBox(i))
            continue;
        const bool uniform = ui->checkBoxUniformScale->isChecked();
        mmBox(i)->setValue(val * objectSize(i));
        if (uniform) {
            for (int other : others[i])
                factorBox(other)->setValue(val);
        }
        if (m_bEmit)
            emit SetValue(val, uniform ? 'a' : axisName(i));
        return;
    }
}

void scaleModelForm::onResetScale()
{
    m_bEmit = false;
    for (int i = 0; i < 3; ++i)
        factorBox(i)->setValue(1.0);
    m_bEmit = true;
    emit Reset();
}

void scaleModelForm::onToMax()
{
    emit ToMax();
}

void scaleModelForm::onUniformScale()
{
    if (!ui->checkBoxUniformScale->isChecked())
        return;
    factorBox(1)->setValue(factorBox(0)->value());
    factorBox(2)->setValue(factorBox(0)->value());
}

void scaleModelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    modelTransform::changeEvent(event);
}
