/*
 * Shows three angles in spin boxes and reports user edits through SetValue with the axis letter.
 * Values written by setRotation or the reset also fire valueChanged, so both clear m_bEmit around
 * the writes and onValueChanged drops those echoes. The reset is announced by a single Reset
 * instead of three angle changes.
 */
#include "popups/rotateModelForm.h"

#include "ui_rotateModelForm.h"

#include <QtMath>

rotateModelForm::rotateModelForm(double platformX, double platformY, double platformZ, QWidget* parent)
    : modelTransform(platformX, platformY, platformZ, parent), ui(new Ui::rotateModelForm), m_pForm(setupForm(*ui))
{
    ui->pushButtonLayFlat->hide();
    setTitle(tr("Rotation"));
    setRanges();
    for (int i = 0; i < 3; ++i)
        connect(angleBox(i), qOverload<double>(&QDoubleSpinBox::valueChanged), this, &rotateModelForm::onValueChanged);
    connect(ui->pushButtonReset, &QPushButton::clicked, this, &rotateModelForm::onResetRotation);
    connect(ui->pushButtonLayFlat, &QPushButton::clicked, this, &rotateModelForm::onLayFlat);
    applyNumberLocale(m_pForm);
}

rotateModelForm::~rotateModelForm() = default;

QDoubleSpinBox* rotateModelForm::angleBox(int index) const
{
    QDoubleSpinBox* boxes[] = {ui->spinBoxRotateX, ui->spinBoxRotateY, ui->spinBoxRotateZ};
    return boxes[index];
}

void rotateModelForm::setRanges()
{
    for (int i = 0; i < 3; ++i) {
        // The boxes clamp and do not wrap what setValue gives them: 270 is shown as 180, not as
        // -90.
        angleBox(i)->setRange(-180, 180);
        angleBox(i)->setSingleStep(0.1);
    }
}

int rotateModelForm::rotationValue(char axis) const
{
    const int index = axisIndex(axis);
    return index < 0 ? 0 : static_cast<int>(angleBox(index)->value());
}

void rotateModelForm::setRotation(float x, char axis)
{
    const int index = axisIndex(axis);
    if (index < 0)
        return;
    QDoubleSpinBox* box = angleBox(index);
    // valueChanged arrives synchronously inside setValue, so clearing the flag for just this write
    // is enough. It ends up set whatever it was before.
    m_bEmit = false;
    if (box->value() != x || qIsNaN(box->value()) || qIsNaN(x))
        box->setValue(x);
    m_bEmit = true;
}

void rotateModelForm::onValueChanged(double val)
{
    if (!m_bEmit)
        return;
    // Relies on sender(), so this slot has to be reached through a box's signal; called directly
    // it would report 'x'.
    const char axis = sender() == ui->spinBoxRotateZ ? 'z' : sender() == ui->spinBoxRotateY ? 'y' : 'x';
    emit SetValue(static_cast<float>(val), axis);
}

void rotateModelForm::onResetRotation()
{
    m_bEmit = false;
    for (int i = 0; i < 3; ++i)
        angleBox(i)->setValue(0);
    m_bEmit = true;
    emit Reset();
}

void rotateModelForm::onLayFlat()
{
    emit LayFlat();
}

void rotateModelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    modelTransform::changeEvent(event);
}
