/*
 * Fills the preferences dialog from a caller's record and material map, keeps its value ranges and
 * captions consistent while the user edits, and writes the results back. setAll keeps a pointer to
 * the record and loads the controls, and getAll later reads the controls into that same record.
 * Colours and material values reach the caller's data earlier, while the dialog is in use. Values
 * limited by the plate size go through m_plateBound, and a note names those that had to give way.
 * Connection settings take a separate path: the constructor reads them from globals and the
 * destructor stores them if the dialog was accepted.
 */
#include "dialogs/preferenceSettingsForm.h"

#include "app/CGlobalSettings.h"
#include "app/preferenceLoader.h"
#include "app/preferenceSettings.h"
#include "profiles/CProfile.h"
#include "profiles/predefinedDialogStyle.h"
#include "profiles/profileLoader.h"
#include "ui_preferenceSettingsForm.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace {

// Splits the m_sSections strings into list rows, so a translation of those strings has to keep
// this exact separator and the order of the names.
const QString kSectionSeparator = QStringLiteral("; ");

// Section rows of the tabs that the "Default" buttons reset.
enum GuiSection { BaseSection, MouseSection, ViewSection };
// The values are list rows, compared with m_iSectionRow in onSetDefault. They have to follow the
// order of the names in m_sSections[1], just as GuiSection follows m_sSections[0]; moving a name
// without its value would make the button reset another section.
enum MachineSection { MachineSizeSection, HeadSizeSection, OffsetSection, FilamentSection };

// A mouse binding code: bit 0..3 the button (left, right, middle, wheel),
// bit 4..7 the modifier (none, Shift, Ctrl, Alt).
int encodeBinding(int mouse, int key)
{
    // Both arguments are combo box rows from 0 to 3. Right button (1) with Shift (1) gives 2 | 32
    // = 34; the wheel (3) with no modifier (0) gives 8 | 16 = 24.
    return (1 << mouse) | (1 << (key + 4));
}

// The row of a button or modifier list for the low four bits of a code.
int decodeBinding(int code)
{
    // Bits are tested from the highest down, so if several are set the highest one wins. For 34
    // the low four bits are 2, which gives row 1, the right button; 34 >> 4 is also 2, which gives
    // row 1, Shift.
    if (code & 8)
        return 3;
    if (code & 4)
        return 2;
    // Only bits 0 and 1 are left here: 2 gives row 1, while 1 gives row 0, and so does a code with
    // no bit set.
    return (code >> 1) & 1;
}

void setButtonColor(QPushButton* button, const QString& colorName)
{
    // The colour is shown as an icon rather than through a style sheet or palette, so the button's
    // own look stays as the style draws it.
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(colorName));
    button->setIcon(QIcon(pixmap));
}

// The first item containing the text, else item 0.
void selectItemContaining(QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).contains(text)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    box->setCurrentIndex(0);
}

void setAllVisible(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

// A value as the box shows it.
QString boxText(const QAbstractSpinBox* box, double value)
{
    // An integer spin box fails the cast and gets no decimals. Using the box's own decimals and
    // locale keeps the wanted value comparable with the box text that showPlateNote prints beside
    // it.
    auto* spin = qobject_cast<const QDoubleSpinBox*>(box);
    return box->locale().toString(value, 'f', spin ? spin->decimals() : 0);
}

} // namespace

// One binding row: its record field and its two combo boxes.
struct preferenceSettingsForm::Binding
{
    // A pointer to member, so showBindings and getAll can run the same loop over all rows, one
    // reading the field and the other writing it.
    int preferenceSettings::*code;
    QComboBox* mouse;
    QComboBox* key;
    // Set for a row whose mouse box offers the wheel alone. Its row 0 then stands for button 3 of
    // the code, so the box index cannot be used as the button number.
    bool wheelOnly;
};

// A value whose range follows the plate size, and the captions naming it.
struct preferenceSettingsForm::PlateField
{
    // The abstract base type is used because the list mixes integer and double spin boxes.
    QAbstractSpinBox* box;
    QLabel* heading;
    QLabel* caption;
};

// The order matters: the widgets must exist before anything else, the full height is taken before
// rows are hidden, and the list and tab signals are connected before the first section is shown.
preferenceSettingsForm::preferenceSettingsForm(bool bUseStyle, QWidget* parent)
    : QDialog(parent), ui(new Ui::preferenceSettingsForm)
{
    ui->setupUi(this);
    if (bUseStyle)
        applyPredefinedDialogBackground(this);

    // Taken while the rows of all four extruders still count towards the height;
    // onSetExtruderCount subtracts from this figure each time rather than from the current height,
    // so repeated calls do not add up.
    m_iInitialHeight = height();
    // With at most two extruders, the offset rows and colour buttons for the third and fourth stay
    // hidden.
    ui->spinBoxExtruderCount->setRange(1, 2);
    fillComboBoxes();

    using F = preferenceSettingsForm;
    for (QPushButton* button : colorButtons())
        connect(button, &QPushButton::clicked, this, &F::onColorButtonPressed);
    connect(ui->spinBoxExtruderCount, qOverload<int>(&QSpinBox::valueChanged), this, &F::onSetExtruderCount);
    // The size boxes report finished values only: a half-typed size narrows nothing.
    for (QSpinBox* box : {ui->spinBoxMaximumWidth, ui->spinBoxMaximumDepth, ui->spinBoxMaximumHeight})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &F::onChangePlatformSize);
    // Each box has to be registered here to take part in the note, since showPlateNote looks for
    // the same plateFields boxes among those that m_plateBound reports as bounded.
    for (const PlateField& field : plateFields())
        m_plateBound.add(field.box);
    connect(&m_plateBound, &CBoundedValues::valueGiven, this, &F::showPlateNote);
    ui->labelPlateNote->hide();
    // Wrapped anew at each width.
    ui->labelPlateNote->installEventFilter(this);
    for (QPushButton* button : {ui->pushButtonDefaultGUI, ui->pushButtonDefaultComm, ui->pushButtonDefaultMacine})
        connect(button, &QPushButton::clicked, this, &F::onSetDefault);
    connect(ui->comboBoxLang, qOverload<int>(&QComboBox::currentIndexChanged), this, &F::languageChanged);
    connect(ui->comboBoxMaterial, qOverload<int>(&QComboBox::currentIndexChanged), this, &F::materialChanged);

    // Stand-by colours until setAll brings those of a record. They cover entries 0 to 3, so the
    // button for entry 4 keeps its icon for now.
    m_colorNames = QStringList{QStringLiteral("yellow"), QStringLiteral("green"), QStringLiteral("blue"),
                               QStringLiteral("magenta")};
    showButtonColors();

    // Placed at row 0 because selectItemContaining falls back to that row when a stored port or
    // baud rate matches no item.
    ui->comboBoxBaudrate->addItem(tr("AUTO"));
    ui->comboBoxPort->addItem(tr("AUTO"));

    m_sSections[0] = tr("Base; Mouse control; View");
    m_sSections[1] = tr("Machine; Printer head size; Extruder offset; Filament");
    m_sSections[2] = tr("WIFI");

    // Called directly so that the rows and the dialog height fit the starting count even though no
    // valueChanged signal has arrived.
    onSetExtruderCount();
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &F::onTabCurrentIndexChanged);
    connect(ui->listWidget, &QListWidget::currentItemChanged, this, &F::onListCurrentIndexChanged);
    ui->tabWidget->setCurrentIndex(0);
    // setCurrentIndex emits nothing when tab 0 is already current, so the section list is filled
    // by this direct call.
    onTabCurrentIndexChanged(0);

    // Four numbers from 0 to 255 separated by dots. The alternatives go by digit count, so 255
    // matches the last one while 256 and 01 match none.
    const QRegularExpression address(QStringLiteral("(([0-9]|([1-9][0-9])|(1[0-9]{2})|(2[0-4][0-9])|(25[0-5]))\\.){3}"
                                                    "([0-9]|([1-9][0-9])|(1[0-9]{2})|(2[0-4][0-9])|(25[0-5]))"));
    ui->lineEditIP->setValidator(new QRegularExpressionValidator(address, ui->lineEditIP));
    // Remembered so that storeConnectionSettings writes back to the same global the address came
    // from, even if useSshConnection changes while the dialog is open.
    m_bShowsRemoteAddress = CGlobalSettings::useSshConnection;
    ui->lineEditIP->setText(m_bShowsRemoteAddress ? CGlobalSettings::IPR : CGlobalSettings::IP);

    // The global holds thousandths of the unit shown, and the division drops the remainder: 4500
    // shows as 4. Values outside 2 to 30 are pulled to the nearer end, so 500 shows as 2 and 45000
    // as 30.
    ui->spinBoxConnectionTimeout->setValue(qBound(2, CGlobalSettings::rpcConnectionTimeout / 1000, 30));
}

preferenceSettingsForm::~preferenceSettingsForm()
{
    // The controls are read here, so this has to come before ui is deleted. The globals therefore
    // change when the dialog is destroyed, not when OK is pressed; code that reads them in between
    // still sees the old values.
    if (result() == QDialog::Accepted)
        storeConnectionSettings();
    delete ui;
}

// Only an accepted dialog stores, and a half-typed address leaves the old one.
void preferenceSettingsForm::storeConnectionSettings()
{
    if (ui->lineEditIP->hasAcceptableInput())
        (m_bShowsRemoteAddress ? CGlobalSettings::IPR : CGlobalSettings::IP) = ui->lineEditIP->text();
    CGlobalSettings::rpcConnectionTimeout = ui->spinBoxConnectionTimeout->value() * 1000;
}

// Item order is part of the binding code: the row of a modifier or button is the bit number that
// encodeBinding sets. Adding or moving items here would change the meaning of stored codes. A box
// for a new mouse action has to be added to these lists and to bindings.
void preferenceSettingsForm::fillComboBoxes()
{
    const QList<QComboBox*> keyBoxes{ui->comboBoxKey_PanScene, ui->comboBoxKey_DragObj,  ui->comboBoxKey_RotObj,
                                     ui->comboBoxKey_RotScene, ui->comboBoxKey_ScaleObj, ui->comboBoxKey_MultipleSelect,
                                     ui->comboBoxKey_MergeObj, ui->comboBoxKey_Zoom};
    const QList<QComboBox*> buttonBoxes{ui->comboBoxMouse_PanScene, ui->comboBoxMouse_DragObj,
                                        ui->comboBoxMouse_RotObj,   ui->comboBoxMouse_RotScene,
                                        ui->comboBoxMouse_ScaleObj, ui->comboBoxMouse_MultipleSelect,
                                        ui->comboBoxMouse_MergeObj};
    // The form laid out its pages while these boxes were empty: their hints
    // follow their items from here on.
    const QList<QComboBox*> boxes =
        keyBoxes + buttonBoxes + QList<QComboBox*>{ui->comboBoxMouse_Zoom, ui->comboBoxLang};
    for (QComboBox* box : boxes)
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* box : keyBoxes)
        box->addItems({QStringLiteral("-"), QStringLiteral("shift"), QStringLiteral("ctrl"), QStringLiteral("alt")});
    // This box holds the wheel as its single item, at row 0, although the wheel is button 3 in a
    // code; wheelOnly in bindings covers the difference.
    ui->comboBoxMouse_Zoom->addItem(tr("Mouse wheel"));
    for (QComboBox* box : buttonBoxes)
        box->addItems({tr("Left button"), tr("Right button"), tr("Middle button")});
    // This extra first item shifts the languages by one: language i of CGlobalSettings sits at row
    // i + 1. setAll and getAll both allow for that.
    ui->comboBoxLang->addItem(tr("System Language"));
    ui->comboBoxLang->addItems(CGlobalSettings::getLanguageNames());
    // Without a minimum from the items, in the style's font, a narrow dialog
    // would cut the longer entries.
    ensurePolished();
    for (QComboBox* box : boxes)
        box->setMinimumWidth(box->sizeHint().width());
}

// The one place that ties a record field to its controls, used for showing, storing and resetting
// alike. The rows are built at each call and hold plain pointers to widgets that ui owns.
QList<preferenceSettingsForm::Binding> preferenceSettingsForm::bindings() const
{
    using P = preferenceSettings;
    return {{&P::MouseObjDrag, ui->comboBoxMouse_DragObj, ui->comboBoxKey_DragObj, false},
            {&P::MouseObjRot, ui->comboBoxMouse_RotObj, ui->comboBoxKey_RotObj, false},
            {&P::MouseObjScale, ui->comboBoxMouse_ScaleObj, ui->comboBoxKey_ScaleObj, false},
            {&P::MousePan, ui->comboBoxMouse_PanScene, ui->comboBoxKey_PanScene, false},
            {&P::MouseRotate, ui->comboBoxMouse_RotScene, ui->comboBoxKey_RotScene, false},
            {&P::MouseZoom, ui->comboBoxMouse_Zoom, ui->comboBoxKey_Zoom, true},
            {&P::MouseObjMultipleSelection, ui->comboBoxMouse_MultipleSelect, ui->comboBoxKey_MultipleSelect, false},
            {&P::MouseObjMerge, ui->comboBoxMouse_MergeObj, ui->comboBoxKey_MergeObj, false}};
}

void preferenceSettingsForm::showBindings(const preferenceSettings& record)
{
    // A wheel code on a row without the wheel item leaves its mouse box unselected.
    for (const Binding& binding : bindings()) {
        // The modifier bits are moved down by four so that one decoder serves both halves. A zoom
        // code of 72 is 64 + 8: 72 >> 4 is 4, which gives row 2, Ctrl, and the wheel row shows its
        // only item.
        const int code = record.*binding.code;
        binding.key->setCurrentIndex(decodeBinding(code >> 4));
        binding.mouse->setCurrentIndex(binding.wheelOnly ? 0 : decodeBinding(code));
    }
}

// Buttons whose entry the name list lacks keep their icon.
void preferenceSettingsForm::showButtonColors()
{
    for (QPushButton* button : colorButtons()) {
        const int entry = colorEntry(button);
        if (entry < m_colorNames.size())
            setButtonColor(button, m_colorNames.at(entry));
    }
}

QList<QPushButton*> preferenceSettingsForm::colorButtons() const
{
    return {ui->pushButtonColor1,   ui->pushButtonColor1_2, ui->pushButtonColor1_3,
            ui->pushButtonColor1_4, ui->pushButtonColor1_5, ui->pushButtonColor1_6};
}

// The colour entry a button edits: the support button shares entry 2 with
// the third model colour. -1 for any other button.
int preferenceSettingsForm::colorEntry(QPushButton* button) const
{
    // Indexed by the position in colorButtons, so both lists have to keep the same order and
    // length. The fifth button gives entry 2 and the sixth entry 4.
    static const int kEntries[] = {0, 1, 2, 3, 2, 4};
    const int position = colorButtons().indexOf(button);
    return position < 0 ? -1 : kEntries[position];
}

// Keeps the pointer and not a copy, so the record has to outlive the use of this form. A null
// record leaves both the controls and any earlier record as they are.
void preferenceSettingsForm::setAll(preferenceSettings* record)
{
    if (!record)
        return;
    m_pSettings = record;
    ui->spinBoxMaximumWidth->setValue(record->MachineWidth);
    ui->spinBoxMaximumDepth->setValue(record->MachineDepth);
    ui->spinBoxMaximumHeight->setValue(record->MachineHeight);
    m_plateBound.set(ui->spinBoxDistanceBetweenPartsX, record->DistanceBetweenPartsX);
    m_plateBound.set(ui->spinBoxDistanceBetweenPartsY, record->DistanceBetweenPartsY);
    ui->spinBoxExtruderCount->setValue(record->ExtruderCount);
    ui->spinBoxE_Step->setValue(record->E_Step);
    // setValue emits a signal only when the value changes. A record whose size equals what the
    // boxes already show would otherwise leave the limits unset.
    setPlatformLimits(record->MachineWidth, record->MachineDepth, record->MachineHeight);
    m_plateBound.set(ui->dSpinBoxPrinterGantry, record->GantryHeight);
    m_plateBound.set(ui->dSpinBoxHeadSizeXmax, record->HeadSizeXmax);
    m_plateBound.set(ui->dSpinBoxHeadSizeXmin, record->HeadSizeXmin);
    m_plateBound.set(ui->dSpinBoxHeadSizeYmax, record->HeadSizeYmax);
    m_plateBound.set(ui->dSpinBoxHeadSizeYmin, record->HeadSizeYmin);
    ui->checkBoxHeatedBed->setChecked(record->HeatedBed);
    m_plateBound.set(ui->doubleSpinBoxOffset_X2, record->ExtruderOffset_X[0]);
    m_plateBound.set(ui->doubleSpinBoxOffset_X3, record->ExtruderOffset_X[1]);
    m_plateBound.set(ui->doubleSpinBoxOffset_X4, record->ExtruderOffset_X[2]);
    m_plateBound.set(ui->doubleSpinBoxOffset_Y2, record->ExtruderOffset_Y[0]);
    m_plateBound.set(ui->doubleSpinBoxOffset_Y3, record->ExtruderOffset_Y[1]);
    m_plateBound.set(ui->doubleSpinBoxOffset_Y4, record->ExtruderOffset_Y[2]);
    showPlateNote();
    ui->checkBoxUseStyle->setChecked(record->UsingStyle);
    ui->checkBoxDotDecimal->setChecked(record->UsingDotDecimalMark);
    // The value at opening is kept apart from the current one, so isDecimalMarkChanged can still
    // compare after getAll has overwritten the record.
    m_bDotDecimalAtOpen = m_bDotDecimal = record->UsingDotDecimalMark;
    ui->checkBoxShadow->setChecked(record->DrawRectangleForAllParts);
    ui->checkBoxDebug->setChecked(record->DebugMode);
    ui->checkBoxLayerViewAnimation->setChecked(record->LayerViewAnimation);

    // Replaces the stand-by names, so that the list follows ModelColor entry by entry and
    // colorEntry can index both.
    m_colorNames.clear();
    for (const QColor& color : record->ModelColor)
        m_colorNames << color.name();
    showButtonColors();

    selectItemContaining(ui->comboBoxPort, record->SerilPort);
    selectItemContaining(ui->comboBoxBaudrate, record->Baudrate);
    onSetExtruderCount();
    showBindings(*record);

    // Row 0 is the system language and also the result for a code that matches no known language.
    // A match at i = 2 selects row 3, which getAll turns back into code 2.
    int language = 0;
    if (record->Language != QLatin1String("sys")) {
        const int count = CGlobalSettings::getLanguageNames().size();
        for (int i = 0; i < count; ++i) {
            if (CGlobalSettings::getLanguageCode(i) == record->Language) {
                language = i + 1;
                break;
            }
        }
    }
    ui->comboBoxLang->setCurrentIndex(language);
    // Set after the selection, which itself may run languageChanged, so that loading a record does
    // not count as a change of language.
    m_iLanguageAtOpen = m_iLanguage = language;
}

// Writes into the record given to setAll and returns that same pointer, or null if there is none.
// Model colours are not read here, because onColorButtonPressed and onSetDefault have already
// written them. Values limited by the plate are stored as the boxes show them, not as first given.
preferenceSettings* preferenceSettingsForm::getAll()
{
    preferenceSettings* record = m_pSettings;
    if (!record)
        return nullptr;
    record->Baudrate = ui->comboBoxBaudrate->currentText();
    record->SerilPort = ui->comboBoxPort->currentText();
    record->ExtruderCount = ui->spinBoxExtruderCount->value();
    record->E_Step = ui->spinBoxE_Step->value();
    record->GantryHeight = static_cast<float>(ui->dSpinBoxPrinterGantry->value());
    record->HeadSizeXmax = static_cast<float>(ui->dSpinBoxHeadSizeXmax->value());
    record->HeadSizeXmin = static_cast<float>(ui->dSpinBoxHeadSizeXmin->value());
    record->HeadSizeYmax = static_cast<float>(ui->dSpinBoxHeadSizeYmax->value());
    record->HeadSizeYmin = static_cast<float>(ui->dSpinBoxHeadSizeYmin->value());
    record->HeatedBed = ui->checkBoxHeatedBed->isChecked();
    record->MachineWidth = ui->spinBoxMaximumWidth->value();
    record->MachineDepth = ui->spinBoxMaximumDepth->value();
    record->MachineHeight = ui->spinBoxMaximumHeight->value();
    record->DistanceBetweenPartsX = ui->spinBoxDistanceBetweenPartsX->value();
    record->DistanceBetweenPartsY = ui->spinBoxDistanceBetweenPartsY->value();
    record->ExtruderOffset_X[0] = static_cast<float>(ui->doubleSpinBoxOffset_X2->value());
    record->ExtruderOffset_X[1] = static_cast<float>(ui->doubleSpinBoxOffset_X3->value());
    record->ExtruderOffset_X[2] = static_cast<float>(ui->doubleSpinBoxOffset_X4->value());
    record->ExtruderOffset_Y[0] = static_cast<float>(ui->doubleSpinBoxOffset_Y2->value());
    record->ExtruderOffset_Y[1] = static_cast<float>(ui->doubleSpinBoxOffset_Y3->value());
    record->ExtruderOffset_Y[2] = static_cast<float>(ui->doubleSpinBoxOffset_Y4->value());

    // A row whose mouse box shows nothing keeps its code.
    for (const Binding& binding : bindings()) {
        // The wheel row supplies button 3 itself, since its box index is 0: with Ctrl at row 2 the
        // code becomes 8 | 64 = 72.
        const int mouse = binding.wheelOnly ? 3 : binding.mouse->currentIndex();
        if (mouse >= 0)
            record->*binding.code = encodeBinding(mouse, binding.key->currentIndex());
    }

    record->UsingStyle = ui->checkBoxUseStyle->isChecked();
    const int language = ui->comboBoxLang->currentIndex();
    record->Language = language == 0 ? QStringLiteral("sys") : CGlobalSettings::getLanguageCode(language - 1);
    record->UsingDotDecimalMark = ui->checkBoxDotDecimal->isChecked();
    const bool debug = ui->checkBoxDebug->isChecked();
    // Compared before the record is overwritten below. A second call without a new change finds
    // both equal and shows no message.
    if (debug != record->DebugMode) {
        QMessageBox::information(this, tr("Information"),
                                 debug ? tr("The debugging mode will be activated after the restart. All debugging "
                                            "information will be saved to a file.")
                                       : tr("The debugging mode will be disabled after the restart."),
                                 QMessageBox::Ok);
    }
    record->DebugMode = debug;
    record->LayerViewAnimation = ui->checkBoxLayerViewAnimation->isChecked();
    record->DrawRectangleForAllParts = ui->checkBoxShadow->isChecked();
    return record;
}

// Shows the offset rows and colour buttons of the extruders in use and refits the dialog height.
// It runs on each change of the count and directly from the constructor and setAll, because an
// unchanged count emits no signal.
void preferenceSettingsForm::onSetExtruderCount()
{
    const int count = ui->spinBoxExtruderCount->value();
    setAllVisible({ui->label_6, ui->line_7, ui->label_6_1, ui->label_6_2, ui->doubleSpinBoxOffset_X2,
                   ui->doubleSpinBoxOffset_Y2, ui->label_3_2, ui->pushButtonColor1_2},
                  count >= 2);
    setAllVisible({ui->label_7, ui->line_8, ui->label_7_1, ui->label_7_2, ui->doubleSpinBoxOffset_X3,
                   ui->doubleSpinBoxOffset_Y3, ui->label_3_3, ui->pushButtonColor1_3},
                  count >= 3);
    setAllVisible({ui->label_8, ui->line_9, ui->label_8_1, ui->label_8_2, ui->doubleSpinBoxOffset_X4,
                   ui->doubleSpinBoxOffset_Y4, ui->label_3_4, ui->pushButtonColor1_4},
                  count >= 4);

    // Each missing extruder takes the height of one offset group off the dialog.
    const std::initializer_list<QWidget*> group{
        ui->doubleSpinBoxOffset_X2, ui->doubleSpinBoxOffset_Y2, ui->line_7, ui->label_6, ui->label_6_1, ui->label_6_2};
    // Starts from a fixed allowance on top of the widget heights. The group of the second extruder
    // is measured and stands for the other groups too.
    int groupHeight = 13;
    for (QWidget* widget : group)
        groupHeight += widget->height();
    // The full height belongs to four extruders: a count of 2 takes off two group heights, a count
    // of 1 takes off three.
    resize(width(), m_iInitialHeight - (4 - count) * groupHeight);
}

void preferenceSettingsForm::onChangePlatformSize()
{
    setPlatformLimits(ui->spinBoxMaximumWidth->value(), ui->spinBoxMaximumDepth->value(),
                      ui->spinBoxMaximumHeight->value());
}

// Derives each range from the plate size. For a width of 205 the X head sizes may run from 0 to
// 205, the X offsets from -102.5 to 102.5, and the X distance between parts from 1 to 20.
void preferenceSettingsForm::setPlatformLimits(int width, int depth, int height)
{
    for (QDoubleSpinBox* box : {ui->dSpinBoxHeadSizeXmax, ui->dSpinBoxHeadSizeXmin})
        m_plateBound.setRange(box, 0, width);
    for (QDoubleSpinBox* box : {ui->dSpinBoxHeadSizeYmax, ui->dSpinBoxHeadSizeYmin})
        m_plateBound.setRange(box, 0, depth);
    m_plateBound.setRange(ui->dSpinBoxPrinterGantry, 0, height);
    // Dividing by 2.0 keeps the half of an odd size; an integer division would cut 102.5 to 102.
    for (QDoubleSpinBox* box : {ui->doubleSpinBoxOffset_X2, ui->doubleSpinBoxOffset_X3, ui->doubleSpinBoxOffset_X4})
        m_plateBound.setRange(box, -width / 2.0, width / 2.0);
    for (QDoubleSpinBox* box : {ui->doubleSpinBoxOffset_Y2, ui->doubleSpinBoxOffset_Y3, ui->doubleSpinBoxOffset_Y4})
        m_plateBound.setRange(box, -depth / 2.0, depth / 2.0);
    // These boxes hold whole numbers, so the integer division by 10 is enough: 205 gives 20.
    m_plateBound.setRange(ui->spinBoxDistanceBetweenPartsX, 1, width / 10);
    m_plateBound.setRange(ui->spinBoxDistanceBetweenPartsY, 1, depth / 10);
    showPlateNote();
}

// The order here is the order of the lines in the note. Several boxes share one heading, so a line
// needs heading and caption together to name its value.
QList<preferenceSettingsForm::PlateField> preferenceSettingsForm::plateFields() const
{
    return {{ui->dSpinBoxHeadSizeXmin, ui->label_2, ui->label_2_1},
            {ui->dSpinBoxHeadSizeYmin, ui->label_2, ui->label_2_2},
            {ui->dSpinBoxHeadSizeXmax, ui->label_2, ui->label_2_3},
            {ui->dSpinBoxHeadSizeYmax, ui->label_2, ui->label_2_4},
            {ui->dSpinBoxPrinterGantry, ui->label_2, ui->label_2_5},
            {ui->doubleSpinBoxOffset_X2, ui->label_6, ui->label_6_1},
            {ui->doubleSpinBoxOffset_Y2, ui->label_6, ui->label_6_2},
            {ui->doubleSpinBoxOffset_X3, ui->label_7, ui->label_7_1},
            {ui->doubleSpinBoxOffset_Y3, ui->label_7, ui->label_7_2},
            {ui->doubleSpinBoxOffset_X4, ui->label_8, ui->label_8_1},
            {ui->doubleSpinBoxOffset_Y4, ui->label_8, ui->label_8_2},
            {ui->spinBoxDistanceBetweenPartsX, ui->label_24, ui->label_25},
            {ui->spinBoxDistanceBetweenPartsY, ui->label_24, ui->label_26}};
}

// Names each value that the plate size holds away from the one given, with both values.
void preferenceSettingsForm::showPlateNote()
{
    // Fetched once, then looked up for each field, so the lines follow plateFields and not the
    // order in which values were bounded.
    const QList<QAbstractSpinBox*> bounded = m_plateBound.bounded();
    QStringList lines;
    for (const PlateField& field : plateFields()) {
        if (bounded.contains(field.box)) {
            // All four texts go into one arg call, which replaces the markers in a single pass; a
            // percent sign with a digit inside a caption is then not taken for a marker.
            lines << tr("%1, %2: %3 instead of %4")
                         .arg(field.heading->text(), field.caption->text(), field.box->text(),
                              boxText(field.box, m_plateBound.given(field.box)));
        }
    }
    if (!lines.isEmpty()) {
        lines.prepend(tr("To fit the print area of %1 x %2 x %3 mm:")
                          .arg(ui->spinBoxMaximumWidth->value())
                          .arg(ui->spinBoxMaximumDepth->value())
                          .arg(ui->spinBoxMaximumHeight->value()));
    }
    const QString note = lines.join(QLatin1Char('\n'));
    // Only a new, non-empty text counts as unseen. Rebuilding the note that is already on show
    // does not make accept hold the dialog open again.
    if (!note.isEmpty() && note != ui->labelPlateNote->text()) {
        m_bNoteUnseen = true;
        // A note made while the user goes on is seen; one made as OK takes the focus is not.
        if (!ui->buttonBox->isAncestorOf(QApplication::focusWidget()))
            QTimer::singleShot(0, this, [this] { m_bNoteUnseen = false; });
    }
    ui->labelPlateNote->setText(note);
    ui->labelPlateNote->setVisible(!note.isEmpty());
    fitPlateNote();
}

// The layout is activated first because the label may just have been shown or given new text, and
// its width would otherwise still be the old one.
void preferenceSettingsForm::fitPlateNote()
{
    // Its width in the layout as it now stands.
    layout()->activate();
    fitPlateNote(ui->labelPlateNote->width());
}

void preferenceSettingsForm::fitPlateNote(int width)
{
    QLabel* note = ui->labelPlateNote;
    // isHidden reports only an explicit hide. isVisible would also be false while the dialog
    // itself is not yet on screen, and the note would get no height then. A hidden note gives its
    // minimum height back.
    note->setMinimumHeight(note->isHidden() ? 0 : note->heightForWidth(width));
}

bool preferenceSettingsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->labelPlateNote && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // Setting the minimum height can itself cause a resize. Reacting to width changes only
        // keeps that from calling back into the fitting over and over.
        if (resize->size().width() != resize->oldSize().width())
            fitPlateNote(resize->size().width());
    }
    return QDialog::eventFilter(watched, event);
}

void preferenceSettingsForm::accept()
{
    // A size typed and accepted by a shortcut has not been taken yet.
    for (QSpinBox* box : {ui->spinBoxMaximumWidth, ui->spinBoxMaximumDepth, ui->spinBoxMaximumHeight})
        box->interpretText();
    // Reading the new size above can create a note within this very call, before the zero timer of
    // showPlateNote can clear the flag. The first OK then only leaves the note on show; the
    // exchange clears the flag, so the next OK closes the dialog.
    if (std::exchange(m_bNoteUnseen, false))
        return;
    QDialog::accept();
}

void preferenceSettingsForm::onTabCurrentIndexChanged(int ind)
{
    // m_sSections has three entries, and QTabWidget reports -1 when no tab is current.
    if (ind < 0 || ind > 2)
        return;
    const QStringList sections = m_sSections[ind].split(kSectionSeparator);
    ui->listWidget->clear();
    ui->listWidget->addItems(sections);
    // Wide enough for the longest name seen, so switching tabs never narrows it.
    const int namesWidth = ui->listWidget->sizeHintForColumn(0) + 2 * ui->listWidget->frameWidth();
    ui->listWidget->setMinimumWidth(qMax(ui->listWidget->minimumWidth(), namesWidth));
    ui->listWidget->setCurrentRow(0);
    // Set outright, so that the "Default" buttons refer to the first section whatever the list
    // signals left here while it was refilled.
    m_iSectionRow = 0;
}

void preferenceSettingsForm::onListCurrentIndexChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    // While the list is being emptied there may be no current item. The previous one is used then,
    // and row gives -1 for an item that is not in the list.
    QListWidgetItem* item = current ? current : previous;
    const int row = ui->listWidget->row(item);
    // Each tab has its own stack of pages, and the list row is the page index in the first two.
    // The third tab has one section, which is page 1 of its stack.
    switch (ui->tabWidget->currentIndex()) {
    case 0: ui->stackedWidget_2->setCurrentIndex(row); break;
    case 1: ui->stackedWidget_3->setCurrentIndex(row); break;
    case 2: ui->stackedWidget->setCurrentIndex(1); break;
    }
    m_iSectionRow = row;
}

// Relies on sender, so it works only when a button signal calls it. A direct call yields no
// button, hence entry -1, and nothing happens.
void preferenceSettingsForm::onColorButtonPressed()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    const int entry = colorEntry(button);
    if (entry < 0)
        return;
    const QColor color = QColorDialog::getColor(QColor(m_colorNames.value(entry)), this, QString());
    if (!color.isValid())
        return;
    setButtonColor(button, color.name());
    // The list can be shorter than the entry: before setAll it holds four names, so picking a
    // colour for entry 4 first appends one empty name to make the index valid.
    while (m_colorNames.size() <= entry)
        m_colorNames << QString();
    m_colorNames[entry] = color.name();
    // Written straight to the record, since getAll has no step for colours.
    if (m_pSettings)
        m_pSettings->ModelColor[entry] = color;
}

// Keeps a pointer to the caller's map, which is edited in place and has to outlive the use of this
// form. currentIndex counts in the profile loader's list, not in the map.
void preferenceSettingsForm::setMaterials(QMap<QString, materialProperties>* materials, int currentIndex)
{
    m_pMaterials = materials;
    if (!materials)
        return;
    QStringList names;
    profileLoader().getMaterialList(&names, false);
    QString shown;
    // The index is turned into a name because the box lists the map's keys in sorted order. With a
    // loader list of PLA, ABS, index 0 means PLA, which sits at row 1 of the box. An index out of
    // range or a name the map lacks falls back to the first key.
    if (currentIndex >= 0 && currentIndex < names.size() && materials->contains(names.at(currentIndex)))
        shown = names.at(currentIndex);
    const QStringList keys = materials->keys();
    ui->comboBoxMaterial->addItems(keys);
    if (shown.isEmpty())
        shown = keys.value(0);
    ui->comboBoxMaterial->setCurrentIndex(keys.indexOf(shown));
    // Called directly as well, because setCurrentIndex emits nothing if that row is already
    // selected; the values then still get shown.
    switchMaterial(shown);
}

// Switching to the material already shown stores its edited values in the map, which otherwise
// happens only when another material is chosen. Callers should fetch the map this way to get the
// last edits.
QMap<QString, materialProperties>* preferenceSettingsForm::getMaterials()
{
    switchMaterial(m_sMaterial);
    return m_pMaterials;
}

// Stores the values shown under the material shown, then shows name's.
void preferenceSettingsForm::switchMaterial(const QString& name)
{
    if (!m_pMaterials)
        return;
    // A name without an entry stores nothing, so neither the first call nor a cleared box adds a
    // stray material to the map.
    auto current = m_pMaterials->find(m_sMaterial);
    if (current != m_pMaterials->end()) {
        *current = materialProperties{m_sMaterial, ui->doubleSpinBoxCostKg->value(), ui->doubleSpinBoxCostM->value(),
                                      ui->doubleSpinBoxDensity->value()};
    }
    // Read only after the store above: when name is the material already shown, reading first
    // would put its old values back into the boxes.
    const materialProperties shown = m_pMaterials->value(name);
    ui->doubleSpinBoxCostKg->setValue(shown.dCostKg);
    ui->doubleSpinBoxCostM->setValue(shown.dCostM);
    ui->doubleSpinBoxDensity->setValue(shown.dDensity);
    // Changed last, because until the store is done it has to name the material whose values the
    // boxes hold.
    m_sMaterial = name;
}

void preferenceSettingsForm::materialChanged(int)
{
    switchMaterial(ui->comboBoxMaterial->currentText());
}

void preferenceSettingsForm::languageChanged(int index)
{
    m_iLanguage = index;
}

// Compares with the row selected by setAll, so changing the language and then changing it back
// counts as no change.
bool preferenceSettingsForm::isLanguageChanged()
{
    return m_iLanguage != m_iLanguageAtOpen;
}

bool preferenceSettingsForm::isDecimalMarkChanged()
{
    // Read from the check box at each call, as no signal keeps m_bDotDecimal up to date.
    m_bDotDecimal = ui->checkBoxDotDecimal->isChecked();
    return m_bDotDecimal != m_bDotDecimalAtOpen;
}

// Resets only the section on show, chosen by the button and m_iSectionRow; the base section has no
// defaults here. Most resets change just the controls and reach the record through getAll, while
// colours and materials are written at once.
void preferenceSettingsForm::onSetDefault()
{
    preferenceSettings defaults;
    preferenceLoader().loadDefaultPreference(&defaults);
    const QObject* button = sender();

    if (button == ui->pushButtonDefaultGUI) {
        if (m_iSectionRow == MouseSection) {
            showBindings(defaults);
        } else if (m_iSectionRow == ViewSection) {
            m_colorNames.clear();
            for (int i = 0; i < 5; ++i) {
                m_colorNames << defaults.ModelColor[i].name();
                if (m_pSettings)
                    m_pSettings->ModelColor[i] = defaults.ModelColor[i];
            }
            showButtonColors();
        }
    } else if (button == ui->pushButtonDefaultMacine) {
        switch (m_iSectionRow) {
        case MachineSizeSection:
            // The plate size comes first, so its change signals have already adjusted the ranges
            // when the distances are set below.
            ui->spinBoxMaximumWidth->setValue(defaults.MachineWidth);
            ui->spinBoxMaximumDepth->setValue(defaults.MachineDepth);
            ui->spinBoxMaximumHeight->setValue(defaults.MachineHeight);
            ui->spinBoxExtruderCount->setValue(defaults.ExtruderCount);
            ui->spinBoxE_Step->setValue(defaults.E_Step);
            ui->checkBoxHeatedBed->setChecked(defaults.HeatedBed);
            m_plateBound.set(ui->spinBoxDistanceBetweenPartsX, defaults.DistanceBetweenPartsX);
            m_plateBound.set(ui->spinBoxDistanceBetweenPartsY, defaults.DistanceBetweenPartsY);
            showPlateNote();
            break;
        case HeadSizeSection:
            m_plateBound.set(ui->dSpinBoxPrinterGantry, defaults.GantryHeight);
            m_plateBound.set(ui->dSpinBoxHeadSizeXmax, defaults.HeadSizeXmax);
            m_plateBound.set(ui->dSpinBoxHeadSizeXmin, defaults.HeadSizeXmin);
            m_plateBound.set(ui->dSpinBoxHeadSizeYmax, defaults.HeadSizeYmax);
            m_plateBound.set(ui->dSpinBoxHeadSizeYmin, defaults.HeadSizeYmin);
            showPlateNote();
            break;
        case OffsetSection:
            m_plateBound.set(ui->doubleSpinBoxOffset_X2, defaults.ExtruderOffset_X[0]);
            m_plateBound.set(ui->doubleSpinBoxOffset_X3, defaults.ExtruderOffset_X[1]);
            m_plateBound.set(ui->doubleSpinBoxOffset_X4, defaults.ExtruderOffset_X[2]);
            m_plateBound.set(ui->doubleSpinBoxOffset_Y2, defaults.ExtruderOffset_Y[0]);
            m_plateBound.set(ui->doubleSpinBoxOffset_Y3, defaults.ExtruderOffset_Y[1]);
            m_plateBound.set(ui->doubleSpinBoxOffset_Y4, defaults.ExtruderOffset_Y[2]);
            showPlateNote();
            break;
        case FilamentSection: resetMaterials(); break;
        }
    } else if (button == ui->pushButtonDefaultComm) {
        ui->lineEditIP->setText(QStringLiteral("192.168.1.1"));
    }
}

// The materials table's values replace the whole map.
void preferenceSettingsForm::resetMaterials()
{
    if (!m_pMaterials)
        return;
    QStringList names;
    QList<double> densities, costsPerKg, costsPerMetre;
    profileLoader().getMaterialProperties(&names, &densities, &costsPerKg, &costsPerMetre);
    m_pMaterials->clear();
    for (int i = 0; i < names.size(); ++i) {
        // The loader returns densities before costs, while the struct takes cost per kg, cost per
        // metre, then density. Where a list is shorter than names, value gives 0 instead of
        // reading past its end.
        m_pMaterials->insert(names.at(i), materialProperties{names.at(i), costsPerKg.value(i), costsPerMetre.value(i),
                                                             densities.value(i)});
    }
    // Emptied first, so that clearing the box stores nothing over the defaults.
    m_sMaterial.clear();
    ui->comboBoxMaterial->clear();
    ui->comboBoxMaterial->addItems(names);
    ui->comboBoxMaterial->setCurrentIndex(0);
    // Shows the first material even if the box signals have already done so; a second switch to
    // the same name only stores and reloads the same values. With no materials the text is empty.
    switchMaterial(ui->comboBoxMaterial->itemText(0));
}

void preferenceSettingsForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi renews only the texts from the form. The note is put together from
        // translated parts and captions, so it is rebuilt after them.
        showPlateNote();
    }
    QDialog::changeEvent(event);
}
