// An STL through the loader into the transform pop-ups: the ranges, steps
// and values they take from the loaded model's size, position and rotation,
// in the order the workspace gives them for the current object.
#include "fuzzInput.h"

#include "CPrintableObject.h"
#include "StlCipher.h"
#include "StlLoader.h"
#include "rotateModelForm.h"
#include "scaleModelForm.h"
#include "translateModelForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUpWidgets();
    setStlPassword(QString());
    const QString path = fuzzInput::file(data, size, QStringLiteral("stl"));
    CPrintableObject obj(QStringLiteral("part"));
    StlLoader loader;
    if (!loader.loadMesh(&obj, path))
        return 0;
    static rotateModelForm rotate(225, 145, 150, nullptr);
    static translateModelForm translate(225, 145, 150, nullptr);
    static scaleModelForm scale(225, 145, 150, nullptr);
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
    return 0;
}
