#pragma once

#include "popups/modelTransform.h"

#include <memory>

class QDoubleSpinBox;
namespace Ui {
class ScaleModelForm;
}

// Scale factors of the selected object and the lengths they give in
// millimetres, per axis or uniform. The factor boxes hold the factors; each
// length is derived from its factor, and a change reaches every other box
// once, without signals of its own. An axis whose size gives no factor range
// the boxes can hold is greyed and says so.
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
    void onUniformToggled();

protected:
    void changeEvent(QEvent* event) override;

private:
    QDoubleSpinBox* factorBox(int index) const;
    QDoubleSpinBox* mmBox(int index) const;
    // Writes a finite factor into an axis's box without signals; whether the
    // box changed.
    bool writeFactor(int index, double factor);
    // Widens an axis's ranges to hold a factor the object has.
    void holdFactor(int index, double factor);
    // The factor boxes take their axes' ranges, or under uniform scaling the
    // range every axis allows; the lengths follow what the boxes hold.
    void applyFactorRanges();
    // The length box of an axis from its factor, or blank for an axis that
    // cannot be scaled.
    void showLength(int index);
    // The factor box of an axis changed: its length follows, under uniform
    // scaling the other axes too, and the change is signalled.
    void factorChanged(int index);
    // Under uniform scaling the other two axes take this axis's factor; the
    // number of factor boxes that changed.
    int spreadFactor(int index);
    // SetValue once for each factor box that changed.
    void signalFactor(double factor, char axis, int changedBoxes);

    std::unique_ptr<Ui::ScaleModelForm> ui;
    QWidget* m_pForm;
    bool m_bScalable[3] = {true, true, true};
    struct Range
    {
        double min;
        double max;
    };
    // The factors each axis allows on its own.
    Range m_factorRange[3] = {{1, 1}, {1, 1}, {1, 1}};
    // Ticking uniform scaling moved the X factor into the shared range.
    bool m_bTickMovedX = false;
};
