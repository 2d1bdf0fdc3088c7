/*
 * Composes the warnings shown when models, parts of a split or copies find no room on the plate.
 * The three public methods pick a sentence by number and fill in names and counts, then pass the
 * finished text through withClearance. That last step reads the plate and adds a second sentence
 * only in one-by-one mode.
 */
#include "workspace/roomTexts.h"

#include "app/shownNumber.h"
#include "model/scene.h"

// English has the singular and the plural as texts of their own; %n gives
// the languages with more forms theirs.

QString RoomTexts::model(const QString& name, const scene& plate)
{
    return withClearance(tr("There is no room for %1 beside the models on the plate: it stands beside the plate and "
                            "is left out of the slice.")
                             .arg(name),
                         plate);
}

QString RoomTexts::parts(int left, int parts, const QString& name, const scene& plate)
{
    // Only the plural text is given left as its count, so %n is replaced inside tr while %1 and %2
    // stay open for the arg call below.
    const QString text =
        left == 1 ? tr("There is no room for one of the %1 parts of %2 beside the models on the plate: it stands "
                       "beside the plate and is left out of the slice.")
                  : tr("There is no room for %n of the %1 parts of %2 beside the models on the plate: they stand "
                       "beside the plate and are left out of the slice.",
                       nullptr, left);
    // The two-argument form of arg fills both places in one pass, so a "%1" inside a model's name
    // is not replaced.
    return withClearance(text.arg(QString::number(parts), name), plate);
}

QString RoomTexts::copies(int made, int wanted, const QString& name, const scene& plate)
{
    QString text;
    // The cases assume made is below wanted, and their order matters. With wanted 1, made is not
    // looked at; 0 of 3 gives "none of them", 2 of 3 "the other one", 1 of 4 "the other 3".
    if (wanted == 1)
        text = tr("There is no room for the copy of %1 beside the models on the plate: it is not made.").arg(name);
    else if (made == 0)
        text = tr("There is no room for the %n copies of %1 beside the models on the plate: none of them is made.",
                  nullptr, wanted)
                   .arg(name);
    else if (wanted - made == 1)
        text = tr("There is room for %1 of the %2 copies of %3 beside the models on the plate: the other one is not "
                  "made.")
                   .arg(QString::number(made), QString::number(wanted), name);
    else
        text = tr("There is room for %1 of the %2 copies of %3 beside the models on the plate: the other %n are not "
                  "made.",
                  nullptr, wanted - made)
                   .arg(QString::number(made), QString::number(wanted), name);
    return withClearance(text, plate);
}

QString RoomTexts::withClearance(const QString& text, const scene& plate)
{
    if (!plate.isOneByOne())
        return text;
    float x = 0, y = 0;
    plate.getPartsDistance(&x, &y, nullptr);
    return text + QLatin1Char(' ')
           + tr("Printed one by one, the models keep the print head's clearance from each other: %1 mm along X and "
                "%2 mm along Y.")
                 .arg(shownNumber(double(x), 'g', 4), shownNumber(double(y), 'g', 4));
}
