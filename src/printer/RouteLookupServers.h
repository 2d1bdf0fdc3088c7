#pragma once

#include <QString>

// Where the Internet route lookup asks for a printer's routes. The hosts are
// build options; an empty host means that source is not asked at all.
struct RouteLookupServers
{
    QString webHost; // "host" or "host:port"
    QString dbHost;
    int dbPort = 3306;
    int webTimeoutMs = 30000;
    int maxReplyBytes = 64 * 1024;
    int dbTimeoutS = 10;

    static RouteLookupServers current();
    static void set(const RouteLookupServers& servers);
};

// What the maker's services expect; never written to the log.
namespace RouteLookupAccess {
extern const char* const webPath;
extern const char* const accessCode;
extern const char* const dbName;
extern const char* const dbUser;
extern const char* const dbPassword;
} // namespace RouteLookupAccess
