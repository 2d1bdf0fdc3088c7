// The profile text format: the input decoded as the profile files are, then
// every section a settings file holds searched and read in the file's order.
#include "fuzzInput.h"

#include "TextFiles.h"
#include "profileTextFormat.h"

#include <QTextStream>

namespace {

template<class Record, class Reader>
void readSection(QTextStream* stream, const QString& name, Reader reader)
{
    Record record;
    stream->seek(0);
    if (findSection(stream, name))
        reader(stream, &record, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    QString text = TextFiles::decode(fuzzInput::bytes(data, size));
    QTextStream stream(&text, QIODevice::ReadOnly);
    readSection<baseSettings>(&stream, QStringLiteral("BASE_SETTINGS_DEF_0_0"), readBaseSettings);
    readSection<advancedSettings>(&stream, QStringLiteral("ADVANCED_SETTINGS_DEF_0_0"), readAdvancedSettings);
    readSection<expertSettings>(&stream, QStringLiteral("EXPERT_SETTINGS_DEF_0_0"), readExpertSettings);
    readSection<supportSettings>(&stream, QStringLiteral("SUPPORT_SETTINGS_DEF_0"),
                                 [](QTextStream* s, supportSettings* r, bool) { return readSupportSettings(s, r); });
    stream.seek(0);
    if (findSection(&stream, QStringLiteral("SETTINGS_NAME_0"))) {
        QString name;
        bool useHardcodedName = true;
        readSettingsName(&stream, &name, &useHardcodedName);
    }
    QStringList start;
    QStringList finish;
    readGCodeList(&stream, &start, QStringLiteral("START_GCODE"));
    readGCodeList(&stream, &finish, QStringLiteral("FINISH_GCODE"));
    return 0;
}
