// The ".sup" support file beside a model.
#include "fuzzInput.h"

#include "app/preferenceSettings.h"
#include "model/CPrintableObject.h"

namespace {

// The preset's first layer.
constexpr float kFirstLayer = 0.2f;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzInput::setUp();
    const QString path = fuzzInput::file(data, size, QStringLiteral("sup"));
    CPrintableObject obj(QStringLiteral("part"));
    obj.loadSupports(path, float(preferenceSettings().MachineHeight), kFirstLayer);
    return 0;
}
