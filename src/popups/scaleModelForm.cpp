#include "popups/scaleModelForm.h"

#include "ui_ScaleModelForm.h"

#include "app/boundedInt.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace {

// The largest factor a box offers: a thousandfold.
constexpr double kMaxFactor = 1000;

} // namespace

scaleModelForm::scaleModelForm(double platformX, double platformY, double platformZ, QWidget* parent)
    : modelTransform(platformX, platformY, platformZ, parent), ui(new Ui::ScaleModelForm), m_pForm(setupForm(*ui))
{
    setTitle(tr("Scale"));
    setRanges();
    for (int i = 0; i < 3; ++i) {
        connect(factorBox(i), qOverload<double>(&QDoubleSpinBox::valueChanged), this, &scaleModelForm::onValueChanged);
        connect(mmBox(i), qOverload<double>(&QDoubleSpinBox::valueChanged), this, &scaleModelForm::onValueChanged);
    }
    connect(ui->pushButtonReset, &QPushButton::clicked, this, &scaleModelForm::onResetScale);
    connect(ui->pushButtonToMax, &QPushButton::clicked, this, &scaleModelForm::onToMax);
    // Toggled comes before clicked: the ranges are shared before the factors are.
    connect(ui->checkBoxUniformScale, &QCheckBox::toggled, this, &scaleModelForm::onUniformToggled);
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

namespace {
// The lengths an axis's range stretches to show.
constexpr double kShownLengthMin = 0.05;
constexpr double kShownLengthMax = 10000.0;
} // namespace

void scaleModelForm::setAxisRange(double minMm, double maxMm, char axis)
{
    const int index = axisIndex(axis);
    if (index < 0)
        return;
    const double size = objectSize(index);
    QDoubleSpinBox* mm = mmBox(index);
    // A printable object's own length stays in range, so its boxes show it
    // as it is; a degenerate one keeps the range and its axis is greyed.
    if (std::isfinite(size) && size >= kShownLengthMin && size <= kShownLengthMax) {
        minMm = qMin(minMm, size);
        maxMm = qMax(maxMm, size);
    }
    // A factor under one step would flatten the object, one over the cap
    // fills the box with digits.
    const double smallest = qPow(10, -factorBox(index)->decimals());
    const double minFactor = qMax(minMm / size, smallest);
    const double maxFactor = qMin(maxMm / size, kMaxFactor);
    // False for a size that is not a number, infinite or negative too, and
    // for a flat axis: no factor gives it a length.
    m_bScalable[index] = hasObjectSize(index) && minFactor <= maxFactor;
    const QSignalBlocker mmBlocker(mm);
    if (m_bScalable[index]) {
        m_factorRange[index] = {minFactor, maxFactor};
        mm->setRange(minMm, maxMm);
        mm->setSpecialValueText(QString());
    } else {
        // The factor is still shown; the length stays blank.
        m_factorRange[index] = {smallest, kMaxFactor};
        mm->setRange(0, 0);
        mm->setSpecialValueText(QStringLiteral(" "));
    }
    factorBox(index)->setEnabled(m_bScalable[index]);
    mm->setEnabled(m_bScalable[index]);
    ui->labelNotScalable->setVisible(!(m_bScalable[0] && m_bScalable[1] && m_bScalable[2]));
    applyFactorRanges();
}

void scaleModelForm::applyFactorRanges()
{
    // Under uniform scaling one factor holds for every axis: what all the
    // axes that take a length allow.
    Range shared = {0, std::numeric_limits<double>::infinity()};
    bool anyScalable = false;
    for (int i = 0; i < 3; ++i) {
        if (m_bScalable[i]) {
            shared = {qMax(shared.min, m_factorRange[i].min), qMin(shared.max, m_factorRange[i].max)};
            anyScalable = true;
        }
    }
    shared.max = qMax(shared.min, shared.max);
    const bool uniform = ui->checkBoxUniformScale->isChecked();
    for (int i = 0; i < 3; ++i) {
        const Range range = uniform && anyScalable ? shared : m_factorRange[i];
        const QSignalBlocker blocker(factorBox(i));
        factorBox(i)->setRange(range.min, range.max);
        showLength(i);
    }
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
    // Every factor the object has is held first: under uniform scaling the
    // ranges are shared. Every length is shown again, even where the factor
    // stays, since a typed length may keep it.
    for (int i = 0; i < 3; ++i)
        holdFactor(i, factors[i]);
    applyFactorRanges();
    for (int i = 0; i < 3; ++i) {
        if (writeFactor(i, factors[i]))
            factorChanged(i);
    }
    m_bEmit = true;
}

bool scaleModelForm::writeFactor(int index, double factor)
{
    QDoubleSpinBox* box = factorBox(index);
    const double before = box->value();
    if (std::isfinite(factor)) {
        const QSignalBlocker blocker(box);
        box->setValue(factor);
    }
    return box->value() != before;
}

void scaleModelForm::holdFactor(int index, double factor)
{
    Range& range = m_factorRange[index];
    if (!std::isfinite(factor) || (factor >= range.min && factor <= range.max))
        return;
    range = {qMin(range.min, factor), qMax(range.max, factor)};
    if (!m_bScalable[index])
        return;
    QDoubleSpinBox* mm = mmBox(index);
    const QSignalBlocker mmBlocker(mm);
    const double length = factor * objectSize(index);
    mm->setRange(qMin(mm->minimum(), length), qMax(mm->maximum(), length));
}

void scaleModelForm::showLength(int index)
{
    const QSignalBlocker blocker(mmBox(index));
    mmBox(index)->setValue(m_bScalable[index] ? factorBox(index)->value() * objectSize(index) : 0.0);
}

void scaleModelForm::factorChanged(int index)
{
    showLength(index);
    const bool uniform = ui->checkBoxUniformScale->isChecked();
    const int changed = 1 + (uniform ? spreadFactor(index) : 0);
    signalFactor(factorBox(index)->value(), uniform ? 'a' : axisName(index), changed);
}

int scaleModelForm::spreadFactor(int index)
{
    int changed = 0;
    for (int other = 0; other < 3; ++other) {
        if (other != index && writeFactor(other, factorBox(index)->value())) {
            showLength(other);
            ++changed;
        }
    }
    return changed;
}

void scaleModelForm::signalFactor(double factor, char axis, int changedBoxes)
{
    if (!m_bEmit)
        return;
    for (int n = 0; n < changedBoxes; ++n)
        emit SetValue(factor, axis);
}

void scaleModelForm::onValueChanged(double val)
{
    for (int i = 0; i < 3; ++i) {
        // A finished length snaps to the factor's steps and range; the box
        // shows the length of the factor also when the factor stays.
        if (sender() == mmBox(i) && m_bScalable[i]) {
            if (writeFactor(i, val / objectSize(i)))
                factorChanged(i);
            else
                showLength(i);
        } else if (sender() == factorBox(i)) {
            factorChanged(i);
        }
    }
}

void scaleModelForm::onResetScale()
{
    setScale(1.0, 1.0, 1.0);
    emit Reset();
}

void scaleModelForm::onToMax()
{
    emit ToMax();
}

void scaleModelForm::onUniformToggled()
{
    const double x = factorBox(0)->value();
    applyFactorRanges();
    m_bTickMovedX = factorBox(0)->value() != x;
}

void scaleModelForm::onUniformScale()
{
    if (ui->checkBoxUniformScale->isChecked())
        signalFactor(factorBox(0)->value(), 'a', spreadFactor(0) + (m_bTickMovedX ? 1 : 0));
}

void scaleModelForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    modelTransform::changeEvent(event);
}
