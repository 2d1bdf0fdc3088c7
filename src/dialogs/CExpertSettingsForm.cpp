/*
 * Shows the expert settings of one or two extruders on a paged dialog and writes them back on OK.
 * setAll keeps the two record pointers and fills the controls; a table of rows ties each record
 * field to a left and a right control, and showRecords and writeRecords walk it. A view number
 * runs through the page methods: 0 for a single extruder, 1 for the left and 2 for the right.
 * Changing the view only shows and hides controls, apart from the quality page, which also copies
 * values across. The records must outlive the dialog's use of them.
 */
#include "dialogs/CExpertSettingsForm.h"

#include "dialogs/expertSettingsBindings.h"
#include "profiles/predefinedDialogStyle.h"
#include "profiles/printSettings.h"
#include "ui_ExpertConfig.h"

#include <QEvent>

#include <climits>
#include <initializer_list>
#include <type_traits>
#include <utility>

using expertBindings::Control;
using expertBindings::Row;
using expertBindings::Rule;

namespace {

// Truncates toward zero; values beyond the int range are held at its ends, NaN gives 0.
int truncated(double value)
{
    // NaN is the one value unequal to itself. It has to leave here, because the cast below has no
    // defined result for it.
    if (value != value)
        return 0;
    // The bound comes before the cast, since converting a double outside the int range is
    // undefined. In range, 3.9 gives 3 and -3.9 gives -3.
    return static_cast<int>(qBound<double>(INT_MIN, value, INT_MAX));
}

void showRange(QSpinBox* box, double min, double max)
{
    // Fractional limits lose their fraction: 0.5 to 99.5 becomes 0 to 99.
    box->setRange(truncated(min), truncated(max));
}

void showRange(QDoubleSpinBox* box, double min, double max)
{
    box->setRange(min, max);
}

// Combo boxes and check boxes have no range. This overload lets showField treat them like the spin
// boxes, which match their own overloads more closely.
void showRange(QWidget*, double, double)
{}

void showValue(QSpinBox* box, double value)
{
    box->setValue(truncated(value));
}

void showValue(QDoubleSpinBox* box, double value)
{
    box->setValue(value);
}

// An index outside the list shows the first entry.
void showValue(QComboBox* box, double value)
{
    const int index = truncated(value);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

void showValue(QCheckBox* box, double value)
{
    box->setChecked(value != 0);
}

// The shownValue overloads mirror showValue and bring each control's state to a double, which
// holds an int exactly. writeRecords casts it back to the field's own type.
double shownValue(const QSpinBox* box)
{
    return box->value();
}

double shownValue(const QDoubleSpinBox* box)
{
    return box->value();
}

double shownValue(const QComboBox* box)
{
    // A combo box with nothing selected gives -1.
    return box->currentIndex();
}

double shownValue(const QCheckBox* box)
{
    // Gives 1 or 0.
    return box->isChecked();
}

void showField(Ui_ExpertConfig* ui, const Control& control, double min, double max, double value)
{
    // The variant holds a pointer to a member of the form, or monostate for a side that has no
    // control. The generic lambda is compiled once for each kind of control, so each one needs
    // matching showRange and showValue overloads.
    std::visit(
        [&](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                // The range goes first: a spin box bounds a value by the range it has at that
                // moment. With the range still 0 to 99, a value of 200 would be held at 99 and
                // stay there after the range widened.
                showRange(ui->*member, min, max);
                showValue(ui->*member, value);
            }
        },
        control);
}

double shownField(const Ui_ExpertConfig* ui, const Control& control)
{
    return std::visit(
        [&](auto member) -> double {
            // A side without a control reads as 0. A row must therefore not carry a rule that
            // writes a record from such a side, or the field would be overwritten with 0.
            if constexpr (std::is_same_v<decltype(member), std::monostate>)
                return 0;
            else
                return shownValue(ui->*member);
        },
        control);
}

void setAllVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

using ControlPairs = std::initializer_list<std::pair<QWidget*, QWidget*>>;

// The left controls show unless the view is the right extruder's.
void showExtruderControls(ControlPairs controls, int view)
{
    for (const auto& [leftControl, rightControl] : controls) {
        leftControl->setVisible(view != 2);
        rightControl->setVisible(view == 2);
    }
}

// A page's selectors show for either extruder's view, not for one extruder.
void showExtruderSet(QRadioButton* selectorL, QRadioButton* selectorR, ControlPairs controls, int view)
{
    // View 0 hides both selectors, while showExtruderControls still shows the left controls, which
    // serve the single extruder.
    setAllVisible({selectorL, selectorR}, view != 0);
    showExtruderControls(controls, view);
}

// setChecked does not emit clicked, so none of the page slots run from here. The caller has to
// call the page's select method itself, after this one.
void checkSelector(QRadioButton* selectorL, QRadioButton* selectorR, int view)
{
    selectorL->setChecked(view == 1);
    selectorR->setChecked(view == 2);
}

// The view of a page whose extruder is the adhesion word's byte of that type.
int adhesionView(bool dual, int adhesionExtruders, PlatformAdhesion type)
{
    if (!dual)
        return 0;
    // The type's number picks the byte: type 1 shifts by 8, so 0x100 gives 1 and the right view. A
    // byte other than 1 means left. The unsigned cast keeps the shift from copying a sign bit.
    return ((static_cast<quint32>(adhesionExtruders) >> (8 * type)) & 0xFFu) == 1 ? 2 : 1;
}

} // namespace

CExpertSettingsForm::CExpertSettingsForm(bool bUseStyle, const QString& structureTypes, const QString& combingTypes,
                                         QWidget* parent)
    : QDialog(parent), ui(new Ui::ExpertConfig)
{
    ui->setupUi(this);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);

    const QString separator = QStringLiteral("; ");
    // The separator includes the space: "A; B" gives two entries, while "A;B" stays one. showValue
    // and shownValue work with the index, so the order of the entries carries meaning.
    const QStringList structures = structureTypes.split(separator);
    ui->comboBoxStructureType1->addItems(structures);
    ui->comboBoxStructureType2->addItems(structures);
    const QStringList combings = combingTypes.split(separator);
    ui->comboBoxEnableCombing1->addItems(combings);
    ui->comboBoxEnableCombing2->addItems(combings);

    using F = CExpertSettingsForm;
    connect(ui->listWidget, &QListWidget::currentItemChanged, this, &F::onListCurrentIndexChanged);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &F::onOk);
    // The selectors and check boxes are connected through clicked, which only user action emits.
    // Filling the form from code therefore switches no pages, and setAll runs the page methods by
    // hand.
    connect(ui->radioButton_Filament_L, &QRadioButton::clicked, this, &F::onFilamentSelectExtruderL);
    connect(ui->radioButton_Filament_R, &QRadioButton::clicked, this, &F::onFilamentSelectExtruderR);
    connect(ui->radioButton_Quality_L, &QRadioButton::clicked, this, &F::onQualitySelectExtruderL);
    connect(ui->radioButton_Quality_R, &QRadioButton::clicked, this, &F::onQualitySelectExtruderR);
    connect(ui->radioButton_Retraction_L, &QRadioButton::clicked, this, &F::onRetractionSelectExtruderL);
    connect(ui->radioButton_Retraction_R, &QRadioButton::clicked, this, &F::onRetractionSelectExtruderR);
    connect(ui->radioButton_Infill_L, &QRadioButton::clicked, this, &F::onInfillSelectExtruderL);
    connect(ui->radioButton_Infill_R, &QRadioButton::clicked, this, &F::onInfillSelectExtruderR);
    connect(ui->radioButton_Skirt_L, &QRadioButton::clicked, this, &F::onSkirtSelectExtruderL);
    connect(ui->radioButton_Skirt_R, &QRadioButton::clicked, this, &F::onSkirtSelectExtruderR);
    connect(ui->radioButton_Support_L, &QRadioButton::clicked, this, &F::onSupportSelectExtruderL);
    connect(ui->radioButton_Support_R, &QRadioButton::clicked, this, &F::onSupportSelectExtruderR);
    connect(ui->radioButton_Brim_L, &QRadioButton::clicked, this, &F::onBrimSelectExtruderL);
    connect(ui->radioButton_Brim_R, &QRadioButton::clicked, this, &F::onBrimSelectExtruderR);
    connect(ui->radioButton_Raft_L, &QRadioButton::clicked, this, &F::onRaftSelectExtruderL);
    connect(ui->radioButton_Raft_R, &QRadioButton::clicked, this, &F::onRaftSelectExtruderR);
    connect(ui->radioButton_Prime_L, &QRadioButton::clicked, this, &F::onPrimeSelectExtruderL);
    connect(ui->radioButton_Prime_R, &QRadioButton::clicked, this, &F::onPrimeSelectExtruderR);
    connect(ui->checkBoxPrimeTower1, &QCheckBox::clicked, this, &F::onPrimeTowerEnableL);
    connect(ui->checkBoxPrimeTower2, &QCheckBox::clicked, this, &F::onPrimeTowerEnableR);
    connect(ui->checkBoxCoasting, &QCheckBox::clicked, this, &F::onCoastingEnable);
    connect(ui->checkBoxAdaptiveLayers, &QCheckBox::clicked, this, &F::onAdaptiveLayerHeightEnable);
    // valueChanged also fires when code sets the value, so the lower resolution follows while
    // showRecords fills the form as well.
    connect(ui->doubleSpinBoxAdaptiveLayerHigherResolution, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &F::onAdaptiveLayerHighResolutionChanged);
}

CExpertSettingsForm::~CExpertSettingsForm()
{
    // Frees only the structure of pointers. The widgets are children of the dialog and are deleted
    // with it.
    delete ui;
}

// Has to run before the dialog is used. The four records must not be null: min and max are read
// only during this call, while left and right are kept and written by onOk.
void CExpertSettingsForm::setAll(int extruderCount, const expertSettings* min, const expertSettings* max,
                                 expertSettings* left, expertSettings* right)
{
    // The parameters hide the members of the same name. showRecords reads the members, so they are
    // set before it is called.
    this->left = left;
    this->right = right;
    // Three or more extruders are handled like two.
    const bool dual = extruderCount >= 2;
    fillPageList(dual);
    showRecords(*min, *max);

    // The lower resolution never starts below the higher one.
    ui->doubleSpinBoxAdaptiveLayerLowerResolution->setRange(left->AdaptiveLayerHigherResolution,
                                                            max->AdaptiveLayerLowerResolution);
    // Set again under the new range. With a lower resolution of 0.1 and a higher one of 0.2 in the
    // record, the box shows 0.2.
    ui->doubleSpinBoxAdaptiveLayerLowerResolution->setValue(
        qMax(left->AdaptiveLayerLowerResolution, left->AdaptiveLayerHigherResolution));

    // The filament, retraction, infill, quality and prime pages open on the left extruder. The
    // adhesion and support pages below open on the extruder stored in the left record.
    const int view = dual ? 1 : 0;
    checkSelector(ui->radioButton_Filament_L, ui->radioButton_Filament_R, view);
    selectFilamentExtruder(view);
    checkSelector(ui->radioButton_Retraction_L, ui->radioButton_Retraction_R, view);
    selectRetractionExtruder(view);
    checkSelector(ui->radioButton_Infill_L, ui->radioButton_Infill_R, view);
    selectInfillExtruder(view);

    const int skirtView = adhesionView(dual, left->AdhesionExtruderNr, AdhesionSkirt);
    checkSelector(ui->radioButton_Skirt_L, ui->radioButton_Skirt_R, skirtView);
    selectSkirtExtruder(skirtView);
    // A stored number of 1 means the right extruder; other numbers open the left side.
    const int supportView = dual ? (left->SupportExtruderNr == 1 ? 2 : 1) : 0;
    checkSelector(ui->radioButton_Support_L, ui->radioButton_Support_R, supportView);
    selectSupportExtruder(supportView);
    const int brimView = adhesionView(dual, left->AdhesionExtruderNr, AdhesionBrim);
    checkSelector(ui->radioButton_Brim_L, ui->radioButton_Brim_R, brimView);
    selectBrimExtruder(brimView);
    const int raftView = adhesionView(dual, left->AdhesionExtruderNr, AdhesionRaft);
    checkSelector(ui->radioButton_Raft_L, ui->radioButton_Raft_R, raftView);
    selectRaftExtruder(raftView);

    // Called directly, because checking the box from showRecords emits no clicked signal and the
    // dependent fields would keep their old visibility.
    onCoastingEnable();
    // This has to precede selectQualityExtruder, which reads the buttons, not the view, to decide
    // which way to copy.
    checkSelector(ui->radioButton_Quality_L, ui->radioButton_Quality_R, view);
    selectQualityExtruder(view);
    onAdaptiveLayerHeightEnable();
    checkSelector(ui->radioButton_Prime_L, ui->radioButton_Prime_R, view);
    selectPrimeExtruder(view);
}

void CExpertSettingsForm::showRecords(const expertSettings& min, const expertSettings& max)
{
    for (const Row& row : expertBindings::rows()) {
        // The field is a variant too, of pointers to members of different types. Visiting it gives
        // the lambda the concrete type, so one body serves all fields.
        std::visit(
            [&](auto field) {
                showField(ui, row.left, min.*field, max.*field, left->*field);
                // A shared setting has one value, so the right control shows the left record's.
                // Under the other rules, the right control shows the right record's own value.
                const expertSettings* rightShows = row.rule == Rule::Shared ? left : right;
                showField(ui, row.right, min.*field, max.*field, rightShows->*field);
            },
            row.field);
    }
}

// Reads hidden controls as well as visible ones, so edits on both extruders' sides are stored
// whichever side was showing at OK.
void CExpertSettingsForm::writeRecords()
{
    for (const Row& row : expertBindings::rows()) {
        std::visit(
            [&](auto field) {
                using T = std::decay_t<decltype(left->*field)>;
                // The rule decides which record receives what. It must fit the controls of the
                // row, since a missing control reads as 0.
                switch (row.rule) {
                case Rule::Own:
                    left->*field = static_cast<T>(shownField(ui, row.left));
                    right->*field = static_cast<T>(shownField(ui, row.right));
                    break;
                // Only the left control counts for a shared row; what its right control shows is
                // not read here.
                case Rule::Shared: left->*field = right->*field = static_cast<T>(shownField(ui, row.left)); break;
                case Rule::LeftOnly: left->*field = static_cast<T>(shownField(ui, row.left)); break;
                // Nothing is written from these rows. onOk derives the extruder numbers from the
                // selector buttons after this method returns.
                case Rule::Selectors:
                case Rule::Untouched: break;
                }
            },
            row.field);
    }
}

void CExpertSettingsForm::onOk()
{
    // Without both records there is nowhere to write, so the dialog ends as rejected.
    if (!left || !right) {
        reject();
        return;
    }
    // Comes before the special cases below, which overwrite some of the fields it writes.
    writeRecords();

    // The prime tower is one setting for both extruders, and its page edits the left set.
    right->PrimeTowerEnable = left->PrimeTowerEnable;
    // The quality page copies between its sides only when the side changes. While the right side
    // is showing, its latest edits exist only in the right boxes, so both records take the values
    // from there.
    if (ui->radioButton_Quality_R->isChecked()) {
        left->LineWidth = right->LineWidth = ui->doubleSpinBoxLineWidth2->value();
        left->InitialLayerHorisontalExpansion = right->InitialLayerHorisontalExpansion =
            ui->doubleSpinBoxInitialLayerHorisontalExpansion2->value();
    }
    // On the support page the selector is a setting as well as a view: the side chosen when OK is
    // pressed becomes the support extruder.
    left->SupportExtruderNr = ui->radioButton_Support_R->isChecked() ? 1 : 0;
    // Packs one byte per adhesion type, the form adhesionView unpacks. Skirt on the left with brim
    // and raft on the right gives 0x100 + 0x10000 = 0x10100. Only the left record gets the word,
    // and setAll reads it from there.
    left->AdhesionExtruderNr = (ui->radioButton_Skirt_R->isChecked() ? 1 : 0)
                               + (ui->radioButton_Brim_R->isChecked() ? 0x100 : 0)
                               + (ui->radioButton_Raft_R->isChecked() ? 0x10000 : 0);
    // Accepted last, so the records are complete when the caller sees the result.
    accept();
}

void CExpertSettingsForm::fillPageList(bool dual)
{
    ui->listWidget->clear();
    // The order must match the pages of the stacked widget, because onListCurrentIndexChanged uses
    // the row as the page index.
    ui->listWidget->addItems({tr("Filament"), tr("Quality"), tr("Retraction"), tr("Skirt"), tr("Brim"), tr("Raft"),
                              tr("Infill"), tr("Support"), tr("Fix Horrible"), tr("Black Magick"), tr("Coasting"),
                              tr("Adaptive Layers")});
    // Added last, so leaving it out for a single extruder shifts no other row.
    if (dual)
        ui->listWidget->addItem(tr("Dual Extrusion"));
    // Chosen directly, without waiting for the list to report a current item.
    ui->stackedWidget->setCurrentIndex(0);
}

void CExpertSettingsForm::onListCurrentIndexChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    // The current item can be null when the list loses its selection. The previous item then
    // decides the page, and with neither the page stays.
    QListWidgetItem* item = current ? current : previous;
    if (item)
        ui->stackedWidget->setCurrentIndex(ui->listWidget->row(item));
}

void CExpertSettingsForm::selectFilamentExtruder(int view)
{
    showExtruderSet(ui->radioButton_Filament_L, ui->radioButton_Filament_R,
                    {{ui->doubleSpinBoxFilamentDiametr1, ui->doubleSpinBoxFilamentDiametr2},
                     {ui->doubleSpinBoxFilamentStandbyeTemp1, ui->doubleSpinBoxFilamentStandbyeTemp2},
                     {ui->spinBoxFilamentFlow1, ui->spinBoxFilamentFlow2}},
                    view);
    // Nozzle switching needs two extruders. These controls are tested against the exact view
    // because showExtruderSet would show the left ones for view 0 as well.
    setAllVisible({ui->doubleSpinBoxNozzleSwitchRetraction1, ui->doubleSpinBoxNozzleSwitchRetractionSpeed1,
                   ui->doubleSpinBoxNozzleSwitchRetractSpeed1, ui->doubleSpinBoxNozzleSwitchPrimeTowerSpeed1},
                  view == 1);
    setAllVisible({ui->doubleSpinBoxNozzleSwitchRetraction2, ui->doubleSpinBoxNozzleSwitchRetractionSpeed2,
                   ui->doubleSpinBoxNozzleSwitchRetractSpeed2, ui->doubleSpinBoxNozzleSwitchPrimeTowerSpeed2},
                  view == 2);
    setAllVisible({ui->label_17, ui->label_18, ui->label_26, ui->label_19, ui->label_21}, view != 0);

    // A single extruder gets an empty suffix. The same labels serve both sides, so they are
    // rewritten at each switch.
    const QString suffix = view == 1 ? tr("L") : view == 2 ? tr("R") : QString();
    ui->label_filament_diameter->setText(tr("Diameter %1 (mm)").arg(suffix));
    ui->label_filament_Standbye_Temperature->setText(tr("Standbye Temperature %1 (°C)").arg(suffix));
    // The second percent sign is not followed by a digit, so arg leaves it as text: "Flow L (%)".
    ui->label_filament_flow->setText(tr("Flow %1 (%)").arg(suffix));
}

void CExpertSettingsForm::selectQualityExtruder(int view)
{
    showExtruderSet(
        ui->radioButton_Quality_L, ui->radioButton_Quality_R,
        {{ui->doubleSpinBoxInitialLayerLineWidthFactor1, ui->doubleSpinBoxInitialLayerLineWidthFactor2},
         {ui->doubleSpinBoxLineWidth1, ui->doubleSpinBoxLineWidth2},
         {ui->doubleSpinBoxInitialLayerHorisontalExpansion, ui->doubleSpinBoxInitialLayerHorisontalExpansion2}},
        view);
    // Both extruders print one line width and expansion: the side now
    // shown takes the value from the side that was shown.
    if (ui->radioButton_Quality_L->isChecked()) {
        // A radio button is already checked when it emits clicked, so the buttons name the side
        // being switched to. A width of 0.5 entered on the left is then shown on the right after
        // switching there.
        ui->doubleSpinBoxLineWidth1->setValue(ui->doubleSpinBoxLineWidth2->value());
        ui->doubleSpinBoxInitialLayerHorisontalExpansion->setValue(
            ui->doubleSpinBoxInitialLayerHorisontalExpansion2->value());
    } else if (ui->radioButton_Quality_R->isChecked()) {
        ui->doubleSpinBoxLineWidth2->setValue(ui->doubleSpinBoxLineWidth1->value());
        ui->doubleSpinBoxInitialLayerHorisontalExpansion2->setValue(
            ui->doubleSpinBoxInitialLayerHorisontalExpansion->value());
    }
}

void CExpertSettingsForm::selectRetractionExtruder(int view)
{
    showExtruderSet(ui->radioButton_Retraction_L, ui->radioButton_Retraction_R,
                    {{ui->checkBoxRetractLayerChange1, ui->checkBoxRetractLayerChange2},
                     {ui->doubleSpinBoxRetractionMinTravel1, ui->doubleSpinBoxRetractionMinTravel2},
                     {ui->doubleSpinBoxMinExtrusionBeforeRetr1, ui->doubleSpinBoxMinExtrusionBeforeRetr2},
                     {ui->doubleSpinBoxZHop1, ui->doubleSpinBoxZHop2},
                     {ui->comboBoxEnableCombing1, ui->comboBoxEnableCombing2}},
                    view);
}

void CExpertSettingsForm::selectInfillExtruder(int view)
{
    showExtruderSet(ui->radioButton_Infill_L, ui->radioButton_Infill_R,
                    {{ui->checkBoxSolidInfillBottom1, ui->checkBoxSolidInfillBottom2},
                     {ui->checkBoxSolidInfillTop1, ui->checkBoxSolidInfillTop2},
                     {ui->spinBoxInfillOverlap1, ui->spinBoxInfillOverlap2}},
                    view);
}

// The skirt, brim and raft selectors also choose which extruder prints that part: onOk reads the
// buttons and packs them into the left record. Switching the view to look at the other side's
// values thus changes the stored choice.
void CExpertSettingsForm::selectSkirtExtruder(int view)
{
    showExtruderSet(ui->radioButton_Skirt_L, ui->radioButton_Skirt_R,
                    {{ui->spinBoxLineCount1, ui->spinBoxLineCount2},
                     {ui->doubleSpinBoxStartDistance1, ui->doubleSpinBoxStartDistance2},
                     {ui->doubleSpinBoxSkirtMinLength1, ui->doubleSpinBoxSkirtMinLength2}},
                    view);
}

// As on the skirt page, the selected side is stored at OK, here as SupportExtruderNr.
void CExpertSettingsForm::selectSupportExtruder(int view)
{
    showExtruderSet(ui->radioButton_Support_L, ui->radioButton_Support_R,
                    {{ui->spinBoxMaterialAmmount1, ui->spinBoxMaterialAmmount2},
                     {ui->doubleSpinBoxDistanceXY1, ui->doubleSpinBoxDistanceXY2},
                     {ui->doubleSpinBoxDistanceZ1, ui->doubleSpinBoxDistanceZ2},
                     {ui->comboBoxStructureType1, ui->comboBoxStructureType2},
                     {ui->doubleSpinBoxOverhangAngle1, ui->doubleSpinBoxOverhangAngle2}},
                    view);
}

void CExpertSettingsForm::selectBrimExtruder(int view)
{
    showExtruderSet(ui->radioButton_Brim_L, ui->radioButton_Brim_R,
                    {{ui->spinBoxBrimLineAmount1, ui->spinBoxBrimLineAmount2}}, view);
}

void CExpertSettingsForm::selectRaftExtruder(int view)
{
    showExtruderSet(ui->radioButton_Raft_L, ui->radioButton_Raft_R,
                    {{ui->doubleSpinBoxExtraMargin1, ui->doubleSpinBoxExtraMargin2},
                     {ui->doubleSpinBoxLineSpacing1, ui->doubleSpinBoxLineSpacing2},
                     {ui->doubleSpinBoxBaseThickness1, ui->doubleSpinBoxBaseThickness2},
                     {ui->doubleSpinBoxBaseLineWidth1, ui->doubleSpinBoxBaseLineWidth2},
                     {ui->doubleSpinBoxInterfaceThickness1, ui->doubleSpinBoxInterfaceThickness2},
                     {ui->doubleSpinBoxIntrfaceLineWidth1, ui->doubleSpinBoxIntrfaceLineWidth2},
                     {ui->doubleSpinBoxAirgap1, ui->doubleSpinBoxAirgap2},
                     {ui->doubleSpinBoxFirstLayAirgap1, ui->doubleSpinBoxFirstLayAirgap2},
                     {ui->doubleSpinBoxSurfaceLay1, ui->doubleSpinBoxSurfaceLay2},
                     {ui->doubleSpinBoxSurfaceLayThickness1, ui->doubleSpinBoxSurfaceLayThickness2},
                     {ui->doubleSpinBoxSurfaceLayWidth1, ui->doubleSpinBoxSurfaceLayWidth2}},
                    view);
}

void CExpertSettingsForm::selectPrimeExtruder(int view)
{
    // The selectors of this page never show, so it always edits the left set.
    setAllVisible({ui->radioButton_Prime_L, ui->radioButton_Prime_R}, false);
    // Calls showExtruderControls directly, since showExtruderSet would bring the selectors back
    // for views 1 and 2.
    showExtruderControls({{ui->checkBoxPrimeTower1, ui->checkBoxPrimeTower2},
                          {ui->spinBoxPrimeTowerSize1, ui->spinBoxPrimeTowerSize2},
                          {ui->spinBoxPrimeTowerMinVol1, ui->spinBoxPrimeTowerMinVol2},
                          {ui->spinBoxPrimeTowerXpos1, ui->spinBoxPrimeTowerXpos2},
                          {ui->spinBoxPrimeTowerYpos1, ui->spinBoxPrimeTowerYpos2},
                          {ui->spinBoxPrimeTowerFlow1, ui->spinBoxPrimeTowerFlow2},
                          {ui->doubleSpinBoxPrimeTowerLineWidth1, ui->doubleSpinBoxPrimeTowerLineWidth2}},
                         view);
    // Must follow the call above, which makes the whole shown side visible. The slot then hides
    // the fields again if that side's tower is switched off.
    if (view == 2)
        onPrimeTowerEnableR();
    else
        onPrimeTowerEnableL();
}

// The selector slots pass a fixed view, 1 for left and 2 for right. They never pass 0, because the
// selectors are hidden for a single extruder.
void CExpertSettingsForm::onFilamentSelectExtruderL()
{
    selectFilamentExtruder(1);
}

void CExpertSettingsForm::onFilamentSelectExtruderR()
{
    selectFilamentExtruder(2);
}

void CExpertSettingsForm::onQualitySelectExtruderL()
{
    selectQualityExtruder(1);
}

void CExpertSettingsForm::onQualitySelectExtruderR()
{
    selectQualityExtruder(2);
}

void CExpertSettingsForm::onRetractionSelectExtruderL()
{
    selectRetractionExtruder(1);
}

void CExpertSettingsForm::onRetractionSelectExtruderR()
{
    selectRetractionExtruder(2);
}

void CExpertSettingsForm::onInfillSelectExtruderL()
{
    selectInfillExtruder(1);
}

void CExpertSettingsForm::onInfillSelectExtruderR()
{
    selectInfillExtruder(2);
}

void CExpertSettingsForm::onSkirtSelectExtruderL()
{
    selectSkirtExtruder(1);
}

void CExpertSettingsForm::onSkirtSelectExtruderR()
{
    selectSkirtExtruder(2);
}

void CExpertSettingsForm::onSupportSelectExtruderL()
{
    selectSupportExtruder(1);
}

void CExpertSettingsForm::onSupportSelectExtruderR()
{
    selectSupportExtruder(2);
}

void CExpertSettingsForm::onBrimSelectExtruderL()
{
    selectBrimExtruder(1);
}

void CExpertSettingsForm::onBrimSelectExtruderR()
{
    selectBrimExtruder(2);
}

void CExpertSettingsForm::onRaftSelectExtruderL()
{
    selectRaftExtruder(1);
}

void CExpertSettingsForm::onRaftSelectExtruderR()
{
    selectRaftExtruder(2);
}

void CExpertSettingsForm::onPrimeSelectExtruderR()
{
    selectPrimeExtruder(2);
}

void CExpertSettingsForm::onPrimeSelectExtruderL()
{
    selectPrimeExtruder(1);
}

// Hiding the fields does not clear them: the values return when coasting is switched on again, and
// writeRecords reads them either way.
void CExpertSettingsForm::onCoastingEnable()
{
    setAllVisible({ui->doubleSpinBoxCoastingVolume, ui->doubleSpinBoxCoastingMinVolume, ui->doubleSpinBoxCoastingSpeed,
                   ui->label_3_4, ui->label_2_2, ui->label_2_4},
                  ui->checkBoxCoasting->isChecked());
}

// The labels belong to both sides, so whichever of this slot and its right counterpart ran last
// decides whether they show. selectPrimeExtruder therefore calls only the one for the side in
// view.
void CExpertSettingsForm::onPrimeTowerEnableL()
{
    setAllVisible({ui->spinBoxPrimeTowerSize1, ui->spinBoxPrimeTowerMinVol1, ui->spinBoxPrimeTowerXpos1,
                   ui->spinBoxPrimeTowerYpos1, ui->spinBoxPrimeTowerFlow1, ui->doubleSpinBoxPrimeTowerLineWidth1,
                   ui->label_10, ui->label_11, ui->label_12, ui->label_13, ui->label_14, ui->label},
                  ui->checkBoxPrimeTower1->isChecked());
}

// Takes the right side's fields and check box, but the same labels as the left slot.
void CExpertSettingsForm::onPrimeTowerEnableR()
{
    setAllVisible({ui->spinBoxPrimeTowerSize2, ui->spinBoxPrimeTowerMinVol2, ui->spinBoxPrimeTowerXpos2,
                   ui->spinBoxPrimeTowerYpos2, ui->spinBoxPrimeTowerFlow2, ui->doubleSpinBoxPrimeTowerLineWidth2,
                   ui->label_10, ui->label_11, ui->label_12, ui->label_13, ui->label_14, ui->label},
                  ui->checkBoxPrimeTower2->isChecked());
}

// Runs on the user's click and once from setAll, after the check box has been filled.
void CExpertSettingsForm::onAdaptiveLayerHeightEnable()
{
    setAllVisible({ui->doubleSpinBoxAdaptiveLayerLowerResolution, ui->doubleSpinBoxAdaptiveLayerHigherResolution,
                   ui->doubleSpinBoxAdaptiveLayerHeightThreshold, ui->label_9_2, ui->label_9_3, ui->label_9_4},
                  ui->checkBoxAdaptiveLayers->isChecked());
}

// Keeps the lower resolution's value from falling below the higher one's. The argument is ignored
// and the box is read instead.
void CExpertSettingsForm::onAdaptiveLayerHighResolutionChanged(double)
{
    const double higher = ui->doubleSpinBoxAdaptiveLayerHigherResolution->value();
    QDoubleSpinBox* lower = ui->doubleSpinBoxAdaptiveLayerLowerResolution;
    // Compared before the minimum changes, because setMinimum itself lifts a value that is too
    // small. With 0.3 against 0.2, the lower box ends at 0.3; with 0.3 against 0.4, it keeps 0.4
    // and only its minimum moves.
    const bool raise = higher > lower->value();
    lower->setMinimum(higher);
    if (raise)
        lower->setValue(higher);
}

void CExpertSettingsForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    // The base class receives every event, including the language change handled above.
    QDialog::changeEvent(event);
}
