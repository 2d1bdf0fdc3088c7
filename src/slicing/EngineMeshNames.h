#pragma once

#include <QHash>
#include <QString>

// The model each hand-over to the slicing engine carries, by every name the
// engine may give it in its ";MESH:" comments (the hand-over itself, or the
// launcher's copy of it), so that saved G-code names the model instead of a
// file in the program's private folder. Used on the GUI thread only.
namespace EngineMeshNames {

void note(const QString& handOver, const QString& modelName);
// The names noted since the last call; none are kept.
QHash<QString, QString> take();

} // namespace EngineMeshNames
