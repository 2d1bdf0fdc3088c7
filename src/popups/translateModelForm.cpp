/*
 * Shows the object's position in spin boxes limited to half the platform size either side of zero,
 * and reports user edits through SetValue with the axis letter. A new platform size arrives
 * through platformSizeChanged, which sets the limits again. Range changes, setTranslation and the
 * reset all write with m_bEmit cleared, so onValueChanged signals none of them as an edit.
 */
#include "popups/translateModelForm.h"

#include "ui_TranslateModelForm.h"

#include <QtMath>

translateModelForm::translateModelForm(double platformX, double platformY, double platformZ, QWidget* parent)
    : modelTransform(platformX, platformY, platformZ, parent), ui(new Ui::TranslateModelForm), m_pForm(setupForm(*ui))
{
    ui->pushButtonLayFlat->hide();
    ui->label_6->hide();
    // Only hidden: the Z box still gets its range, its connection and its values, so the loops
    // over three axes need no exception.
    ui->doubleSpinBoxZmm->hide();
    setTitle(tr("Translation"));
    setRanges();
    for (int i = 0; i < 3; ++i)
        connect(positionBox(i), qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &translateModelForm::onValueChanged);
    connect(ui->pushButtonReset, &QPushButton::clicked, this, &translateModelForm::onResetTranslation);
    connect(ui->pushButtonLayFlat, &QPushButton::clicked, this, &translateModelForm::onLayFlat);
    applyNumberLocale(m_pForm);
}

translateModelForm::~translateModelForm() = default;

QDoubleSpinBox* translateModelForm::positionBox(int index) const
{
    QDoubleSpinBox* boxes[] = {ui->doubleSpinBoxXmm, ui->doubleSpinBoxYmm, ui->doubleSpinBoxZmm};
    return boxes[index];
}

void translateModelForm::setAxisRange(double min, double max, char axis)
{
    const int index = axisIndex(axis);
    if (index >= 0)
        positionBox(index)->setRange(min, max);
}

void translateModelForm::setRanges()
{
    // A position clamped by a smaller plate is shown, not sent.
    const bool emitting = m_bEmit;
    // setRange moves a value outside the new limits and fires valueChanged. With X at 90, a
    // platform shrinking from 200 to 100 gives limits of -50 to 50 and the box drops to 50.
    m_bEmit = false;
    for (int i = 0; i < 3; ++i)
        setAxisRange(-platformSize(i) / 2, platformSize(i) / 2, axisName(i));
    // Put back as found, so a caller that had signalling switched off keeps it off.
    m_bEmit = emitting;
}

void translateModelForm::platformSizeChanged()
{
    setRanges();
}

void translateModelForm::setTranslation(double x, double y, double z)
{
    const double values[] = {x, y, z};
    // A position beyond the limits is clamped in its box, and the clamped value is not signalled
    // either.
    m_bEmit = false;
    for (int i = 0; i < 3; ++i) {
        QDoubleSpinBox* box = positionBox(i);
        if (box->value() != values[i] || qIsNaN(box->value()) || qIsNaN(values[i]))
            box->setValue(values[i]);
    }
    m_bEmit = true;
}

void translateModelForm::onValueChanged(double val)
{
    if (!m_bEmit)
        return;
    const char axis = sender() == ui->doubleSpinBoxZmm ? 'z' : sender() == ui->doubleSpinBoxYmm ? 'y' : 'x';
    emit SetValue(val, axis);
}

void translateModelForm::onResetTranslation()
{
    m_bEmit = false;
    for (int i = 0; i < 3; ++i)
        positionBox(i)->setValue(0);
    m_bEmit = true;
    emit Reset();
}

void translateModelForm::onLayFlat()
{
    emit LayFlat();
}

void translateModelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    modelTransform::changeEvent(event);
}
