#pragma once

namespace korvftp {

// Bounds that keep a broken or hostile server from hanging a client or growing its memory.
struct FtpLimits
{
    int inactivityMs = 30000;      // a command without its reply this long after it was sent fails;
                                   // data bytes renew the time, reply lines do not
    int maxLineLength = 64 * 1024; // bytes of one reply (every line read for it, with the line ends)
                                   // or one listing line
    int maxListEntries = 200000;   // entries one listing may yield
};

} // namespace korvftp
