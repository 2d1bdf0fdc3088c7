/*
 * Writes each object's state in plate order into one byte array; a null plate and an empty one
 * both give no bytes.
 */
#include "model/plateFingerprint.h"

#include "model/CPrintableObject.h"
#include "model/scene.h"

#include <QDataStream>

QByteArray plateFingerprint(const scene* plate)
{
    QByteArray bytes;
    if (!plate)
        return bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Without this a float would take a double's eight bytes.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (int i = 0; i < plate->getObjectCount(); ++i) {
        const CPrintableObject* obj = plate->getObject(i);
        // Slots: 0-1 position, 2-5 quaternion, 6-8 scale, 9-11 size.
        float v[12];
        obj->getPosition(&v[0], &v[1]);
        obj->getQuaternion(&v[2]);
        obj->getScale(&v[6], &v[7], &v[8]);
        obj->getSize(&v[9], &v[10], &v[11]);
        out << obj->m_iId;
        for (float f : v)
            out << f;
        out << obj->getMeshCount() << obj->getSupportCount();
        for (int m = 0; m < obj->getMeshCount(); ++m)
            out << obj->getExtruder(m);
    }
    return bytes;
}
