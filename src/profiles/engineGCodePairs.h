#pragma once

#include <QString>

class CEngineArgList;
class CProfile;

// The start and end G-code of the machine's extruder count, finished, as
// the pairs startKey and endKey. Neither when the start list or the
// extruder count is empty; no end pair when the end list is shorter. On two
// extruders the start code ends selecting the one the engine starts with.
void appendEngineGCodePairs(CProfile* profile, CEngineArgList* args, const QString& startKey, const QString& endKey);
