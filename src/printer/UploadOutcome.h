#pragma once

#include <QObject>

namespace Upload {
Q_NAMESPACE

// The control codes the upload dialog sends to either upload worker.
constexpr uchar kResume = 0x18;
constexpr uchar kPause = 0x19;
constexpr uchar kCancel = 0x1a;

// How an upload ended, reported by the upload workers beside their own signals.
enum class Outcome { Done, Cancelled, Failed };
Q_ENUM_NS(Outcome)
} // namespace Upload
