// The option lists file "listsettings" as the profile loader reads it, then
// every list the settings forms ask for.
#include "fuzzInput.h"

#include "app/TextFiles.h"
#include "profiles/profileOptionLists.h"
#include "profiles/txtProfileLoader.h"

#include <QTextStream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QString text = TextFiles::decode(fuzzInput::bytes(data, size));
    QTextStream stream(&text, QIODevice::ReadOnly);
    profileOptionLists::readFile(&stream);
    txtProfileLoader loader;
    for (bool engine : {false, true}) {
        loader.getSupportTypes(engine);
        loader.getPlatformAdhesionTypes(engine);
        loader.getCombingTypes(engine);
        loader.getStructureTypes(engine);
        loader.getMaterials(engine);
        loader.getInfillTypes(engine);
    }
    return 0;
}
