/*
 * Gathers model names in one hash, keyed by file name, until take() moves the whole hash out and
 * leaves an empty one for the next note() calls.
 */
#include "slicing/EngineMeshNames.h"

#include "slicing/launcher/EngineArguments.h"

#include <utility>

namespace {

QHash<QString, QString>& noted()
{
    static QHash<QString, QString> names;
    return names;
}

} // namespace

namespace EngineMeshNames {

void note(const QString& handOver, const QString& modelName)
{
    for (const QString& name : {handOver, modelCopyName(handOver, false), modelCopyName(handOver, true)})
        noted().insert(name, modelName);
}

QHash<QString, QString> take()
{
    return std::exchange(noted(), {});
}

} // namespace EngineMeshNames
