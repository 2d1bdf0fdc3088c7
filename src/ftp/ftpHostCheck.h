#pragma once

#include <QString>

namespace korvftp {

// Every control and data connection asks here first. A refusal writes one warning line,
// and the caller fails as it would for an unreachable host.
bool allowHost(const QString &host);

} // namespace korvftp
