#pragma once

#include <QCoreApplication>
#include <QString>

class scene;

// The warnings of models that find no room beside those on the plate, in
// the number of the models they speak of. Printed one by one, the models
// keep the print head's clearance from each other, which is what takes the
// room then: the warnings say so.
class RoomTexts
{
    Q_DECLARE_TR_FUNCTIONS(RoomTexts)
public:
    // The loaded model name stands beside the plate.
    static QString model(const QString& name, const scene& plate);
    // left of the parts of a split of name stand beside the plate.
    static QString parts(int left, int parts, const QString& name, const scene& plate);
    // made of the wanted copies of name are made.
    static QString copies(int made, int wanted, const QString& name, const scene& plate);

private:
    static QString withClearance(const QString& text, const scene& plate);
};
