#pragma once

#include <QObject>

// How an upload ended, reported by the upload workers beside their own signals.
namespace Upload {
Q_NAMESPACE
enum class Outcome { Done, Cancelled, Failed };
Q_ENUM_NS(Outcome)
} // namespace Upload
