#pragma once

namespace korvftp {

// Bounds that keep a broken or hostile server from hanging a client or growing its memory.
struct FtpLimits
{
    int inactivityMs = 30000;      // a command that sees no reply line and no data byte fails
    int maxLineLength = 64 * 1024; // bytes of one reply (with its line ends) or one listing line
    int maxListEntries = 200000;   // entries one listing may yield
};

} // namespace korvftp
