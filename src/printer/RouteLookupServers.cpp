/*
 * Keeps one process-wide set of lookup settings, filled from the build options on first use.
 * current() hands out a copy, so a later set() reaches only those who ask again. The access
 * constants stay fixed whatever set() stores.
 */
#include "printer/RouteLookupServers.h"

namespace {

RouteLookupServers& servers()
{
    static RouteLookupServers s = [] {
        RouteLookupServers built;
        built.webHost = QStringLiteral(KORV_ROUTE_WEB_HOST);
        built.dbHost = QStringLiteral(KORV_ROUTE_DB_HOST);
        built.dbPort = KORV_ROUTE_DB_PORT;
        return built;
    }();
    return s;
}

} // namespace

RouteLookupServers RouteLookupServers::current()
{
    return servers();
}

void RouteLookupServers::set(const RouteLookupServers& s)
{
    servers() = s;
}

namespace RouteLookupAccess {
const char* const webPath = "/webservices/vps.php";
const char* const accessCode = "PX*@LM7041";
const char* const dbName = "trelvane_registration";
const char* const dbUser = "trelvane_remote";
const char* const dbPassword = "hRTB)zqLMX!{";
} // namespace RouteLookupAccess
