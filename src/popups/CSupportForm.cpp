/*
 * Edits the support settings and turns button clicks into support commands. A table from
 * parameters() ties each spin box to its settings field and its signal, so ranges, bulk loading
 * and change reports all loop over the same rows. m_bEmit is off while code fills the controls in
 * bulk, which keeps those changes from being reported as user edits. The shape list and the limits
 * must be in place before setAll, since it checks values against both. Rod buttons act as an
 * exclusive pair of toggles.
 */
#include "popups/CSupportForm.h"

#include "ui_SupportDialog.h"

CSupportForm::CSupportForm(QWidget* parent)
    : CPopupFormBase(0, parent), ui(new Ui::SupportDialog), m_pForm(setupForm(*ui))
{
    // These controls are only hidden. They still hold values, which setAll fills and the getters
    // return.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui->label, ui->comboBoxSectionalShape, ui->label_2, ui->doubleSpinBoxBaseDiameter, ui->label_3,
             ui->doubleSpinBoxBaseHeight, ui->label_4, ui->doubleSpinBoxHeadDiameter, ui->label_5,
             ui->doubleSpinBoxHeadHeight})
        hidden->hide();
    setTitle(tr("Support"));
    connect(this, &QDialog::rejected, this, &CSupportForm::closeForm);
    for (const Parameter& parameter : parameters())
        connect(parameter.box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CSupportForm::valueChanged);
    connect(ui->comboBoxSectionalShape, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSupportForm::currentIndexChanged);
    connect(ui->pushButtonSupportAll, &QPushButton::clicked, this, &CSupportForm::onSupportAllOverhang);
    connect(ui->pushButtonRemoveAll, &QPushButton::clicked, this, &CSupportForm::onRemoveAllSupport);
    connect(ui->pushButtonAddRod, &QPushButton::clicked, this, &CSupportForm::onAddRod);
    connect(ui->pushButtonRemoveRod, &QPushButton::clicked, this, &CSupportForm::onRemoveRod);
    // The rod slots read isChecked() to tell switching a tool on from switching it off.
    ui->pushButtonAddRod->setCheckable(true);
    ui->pushButtonRemoveRod->setCheckable(true);
    applyNumberLocale(m_pForm);
}

CSupportForm::~CSupportForm() = default;

std::array<CSupportForm::Parameter, 6> CSupportForm::parameters() const
{
    // A new parameter needs a row here and a larger array size in the return type; the loops then
    // pick it up.
    return {{{ui->doubleSpinBoxBaseDiameter, &supportSettings::BaseDiameter, &CSupportForm::BaseDiameter},
             {ui->doubleSpinBoxBaseHeight, &supportSettings::BaseHeight, &CSupportForm::BaseHeight},
             {ui->doubleSpinBoxHeadDiameter, &supportSettings::HeadDiameter, &CSupportForm::HeadDiameter},
             {ui->doubleSpinBoxHeadHeight, &supportSettings::HeadHeight, &CSupportForm::HeadHeight},
             {ui->doubleSpinBoxRodDiameter, &supportSettings::RodDiameter, &CSupportForm::RodDiameter},
             {ui->doubleSpinBoxDistance, &supportSettings::DistanceBetweenRod, &CSupportForm::DistanceBetweenRod}}};
}

QList<QPushButton*> CSupportForm::operationButtons() const
{
    return {ui->pushButtonRemoveRod, ui->pushButtonAddRod, ui->pushButtonRemoveAll, ui->pushButtonSupportAll};
}

void CSupportForm::valueChanged(double)
{
    if (!m_bEmit)
        return;
    // The signal carries only the number, so sender() identifies the box. A direct call that
    // matches no box emits nothing.
    for (const Parameter& parameter : parameters()) {
        if (sender() == parameter.box) {
            emit(this->*parameter.signal)(parameter.box->value());
            return;
        }
    }
}

void CSupportForm::currentIndexChanged(int ind)
{
    if (m_bEmit)
        emit SectionalShape(ind);
}

void CSupportForm::setDefault(supportSettings* SettingsMin, supportSettings* SettingsMax, supportSettings* Settings)
{
    // setRange can clamp a box's current value and so trigger valueChanged. Emission stays off
    // until setAll switches it on again at its end.
    m_bEmit = false;
    m_minSettings = *SettingsMin;
    m_maxSettings = *SettingsMax;
    for (const Parameter& parameter : parameters())
        parameter.box->setRange(m_minSettings.*parameter.field, m_maxSettings.*parameter.field);
    setAll(Settings, nullptr);
}

bool CSupportForm::setWithinLimits(QDoubleSpinBox* box, double supportSettings::*field, double value)
{
    // Both limits are allowed. A value outside them is refused, not clamped: with limits 1 to 3, a
    // 4 returns false and the box keeps its value.
    if (value < m_minSettings.*field || value > m_maxSettings.*field)
        return false;
    box->setValue(value);
    return true;
}

void CSupportForm::setAll(supportSettings* Settings, bool* bOk)
{
    m_bEmit = false;
    const int previousShape = ui->comboBoxSectionalShape->currentIndex();
    bool ok = true;
    if (!setShapeIndex(Settings->SectionalShape)) {
        ui->comboBoxSectionalShape->setCurrentIndex(previousShape);
        ok = false;
    }
    // The call stands before && ok so that one refused value does not keep the remaining boxes
    // from being set. Accepted values stay even when the overall result is false.
    for (const Parameter& parameter : parameters())
        ok = setWithinLimits(parameter.box, parameter.field, Settings->*parameter.field) && ok;
    if (bOk)
        *bOk = ok;
    m_bEmit = true;
}

void CSupportForm::fillComboBox(ListType type, QStringList* lst, int ind)
{
    if (type != SectionalShapeList)
        return;
    // Clearing and refilling moves the current index, which would otherwise be reported as a
    // choice of shape.
    m_bEmit = false;
    ui->comboBoxSectionalShape->clear();
    ui->comboBoxSectionalShape->addItems(*lst);
    ui->comboBoxSectionalShape->setCurrentIndex(ind);
    m_bEmit = true;
}

bool CSupportForm::setShapeIndex(int index)
{
    // While the list is empty every index is refused, so fillComboBox has to run before a shape
    // can be loaded.
    if (index < 0 || index >= ui->comboBoxSectionalShape->count())
        return false;
    ui->comboBoxSectionalShape->setCurrentIndex(index);
    return true;
}

void CSupportForm::onAddRod()
{
    // By the time clicked arrives the button has already toggled, so a second click on it reports
    // SupportNoTool.
    emit SupportControlChanged(ui->pushButtonAddRod->isChecked() ? SupportAddRod : SupportNoTool);
    // setChecked does not emit clicked, so releasing the other button sends no second command.
    ui->pushButtonRemoveRod->setChecked(false);
}

void CSupportForm::onRemoveRod()
{
    emit SupportControlChanged(ui->pushButtonRemoveRod->isChecked() ? SupportRemoveRod : SupportNoTool);
    ui->pushButtonAddRod->setChecked(false);
}

void CSupportForm::onSupportAllOverhang()
{
    emit SupportControlChanged(SupportAllOverhangs);
    if (--m_iPendingOperations <= 0)
        setButtonsEnabled(false);
    uncheckRodButtons();
}

void CSupportForm::onRemoveAllSupport()
{
    emit SupportControlChanged(SupportRemoveAll);
    uncheckRodButtons();
}

void CSupportForm::supportAllDone()
{
    if (--m_iPendingOperations <= 0)
        setButtonsEnabled(true);
}

void CSupportForm::countDown(bool enable)
{
    // The count drops before the test. Starting from 2, the first call does nothing and the second
    // applies its own enable value; the first call's value is lost.
    if (--m_iPendingOperations <= 0)
        setButtonsEnabled(enable);
}

void CSupportForm::setButtonsEnabled(bool enable)
{
    for (QPushButton* button : operationButtons())
        button->setEnabled(enable);
    // The rod toggles are released whether the buttons are being enabled or disabled.
    uncheckRodButtons();
}

// No SupportControlChanged goes out from here; a caller that must end the active tool has to
// report that itself.
void CSupportForm::uncheckRodButtons()
{
    ui->pushButtonAddRod->setChecked(false);
    ui->pushButtonRemoveRod->setChecked(false);
}

void CSupportForm::closeForm()
{
    uncheckRodButtons();
    emit CloseForm();
}

// Replaces QDialog's handling, so Escape does not hide the window. It only emits CloseForm, and
// hiding is left to the receiver.
void CSupportForm::reject()
{
    closeForm();
}

int CSupportForm::sectionalShape() const
{
    // This is -1 when no shape is selected, for example with an empty list.
    return ui->comboBoxSectionalShape->currentIndex();
}

double CSupportForm::baseDiameter() const
{
    return ui->doubleSpinBoxBaseDiameter->value();
}
double CSupportForm::baseHeight() const
{
    return ui->doubleSpinBoxBaseHeight->value();
}
double CSupportForm::headDiameter() const
{
    return ui->doubleSpinBoxHeadDiameter->value();
}
double CSupportForm::headHeight() const
{
    return ui->doubleSpinBoxHeadHeight->value();
}
double CSupportForm::rodDiameter() const
{
    return ui->doubleSpinBoxRodDiameter->value();
}
double CSupportForm::distanceBetweenRod() const
{
    return ui->doubleSpinBoxDistance->value();
}

// Unlike setAll, the single setters do not switch emission off, so an accepted value that changes
// the box is also reported through the matching signal.
bool CSupportForm::setBaseDiameter(double value)
{
    return setWithinLimits(ui->doubleSpinBoxBaseDiameter, &supportSettings::BaseDiameter, value);
}

bool CSupportForm::setBaseHeight(double value)
{
    return setWithinLimits(ui->doubleSpinBoxBaseHeight, &supportSettings::BaseHeight, value);
}

bool CSupportForm::setHeadDiameter(double value)
{
    return setWithinLimits(ui->doubleSpinBoxHeadDiameter, &supportSettings::HeadDiameter, value);
}

bool CSupportForm::setHeadHeight(double value)
{
    return setWithinLimits(ui->doubleSpinBoxHeadHeight, &supportSettings::HeadHeight, value);
}

bool CSupportForm::setRodDiameter(double value)
{
    return setWithinLimits(ui->doubleSpinBoxRodDiameter, &supportSettings::RodDiameter, value);
}

bool CSupportForm::setDistanceBetweenRod(double value)
{
    return setWithinLimits(ui->doubleSpinBoxDistance, &supportSettings::DistanceBetweenRod, value);
}

void CSupportForm::changeEvent(QEvent* event)
{
    // setupForm built the form on m_pForm, so that widget is the one to retranslate.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(m_pForm);
    CPopupFormBase::changeEvent(event);
}
