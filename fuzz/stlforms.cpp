// STL files through the loader into the transform pop-ups, made current one
// after another as the workspace does: the ranges, steps and values the
// pop-ups take from each loaded model's size, position and rotation, then a
// scale factor typed where the pop-up takes one. The input holds the files
// one after another, kNextModel between two. Every box shows a number within
// its range.
#include "fuzzInput.h"

#include "model/CPrintableObject.h"
#include "model/StlCipher.h"
#include "model/StlLoader.h"
#include "popups/rotateModelForm.h"
#include "popups/scaleModelForm.h"
#include "popups/translateModelForm.h"

#include <QDoubleSpinBox>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kNextModel[] = "\nnext model\n";
constexpr size_t kNextModelBytes = sizeof(kNextModel) - 1;

// The three pop-ups of one build volume, kept from input to input as the
// workspace keeps them.
struct transformPopups
{
    transformPopups(double x, double y, double z)
        : rotate(x, y, z, nullptr),
          translate(x, y, z, nullptr),
          scale(x, y, z, nullptr),
          factorX(scale.findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBoxX")))
    {}

    void makeCurrent(const CPrintableObject& obj)
    {
        float sx, sy, sz, ax, ay, az, px, py, kx, ky, kz;
        obj.getOriginalSize(&sx, &sy, &sz);
        obj.getRotation(&ax, &ay, &az);
        obj.getPosition(&px, &py);
        obj.getScale(&kx, &ky, &kz);
        rotate.setObjectSize(sx, sy, sz);
        rotate.setRotation(ax, 'x');
        rotate.setRotation(ay, 'y');
        rotate.setRotation(az, 'z');
        translate.setTranslation(px, py, 0);
        scale.setEmitFlag(false);
        scale.setObjectSize(sx, sy, sz);
        scale.setRanges();
        scale.setScale(kx, ky, kz);
        checkShown();
        if (factorX->isEnabled()) {
            factorX->setValue(1.5);
            checkShown();
        }
    }

    void checkShown() const
    {
        const QWidget* const popups[] = {&rotate, &translate, &scale};
        for (const QWidget* popup : popups) {
            for (const QDoubleSpinBox* box : popup->findChildren<QDoubleSpinBox*>()) {
                const double value = box->value();
                if (!std::isfinite(value) || value < box->minimum() || value > box->maximum())
                    std::abort();
            }
        }
    }

    rotateModelForm rotate;
    translateModelForm translate;
    scaleModelForm scale;
    QDoubleSpinBox* factorX;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUpWidgets();
    setStlPassword(QString());
    // The workspace's default build volume and a smaller one.
    static transformPopups popupSets[] = {{225, 203, 220}, {225, 145, 150}};
    const uint8_t* const end = data + size;
    for (const uint8_t* at = data; at < end;) {
        const void* mark = memmem(at, size_t(end - at), kNextModel, kNextModelBytes);
        const uint8_t* fileEnd = mark ? static_cast<const uint8_t*>(mark) : end;
        const QString path = fuzzInput::file(at, size_t(fileEnd - at), QStringLiteral("stl"));
        at = mark ? fileEnd + kNextModelBytes : end;
        CPrintableObject obj(QStringLiteral("part"));
        StlLoader loader;
        if (!loader.loadMesh(&obj, path))
            continue;
        for (transformPopups& popups : popupSets)
            popups.makeCurrent(obj);
    }
    return 0;
}
