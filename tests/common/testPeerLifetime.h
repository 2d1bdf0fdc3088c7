#pragma once

// How long a peer process of the tests (printer peer, FTP server) lives at
// most when nobody stops it: past the longest test's time-out, so a stray peer
// soon ends, yet a slow run never loses its peer halfway.
constexpr int kTestPeerMaxSeconds = 1200;
