/*
 * Parses the configured address on each call; without a scheme, the host is empty.
 */
#include "dashboard/makerWebShop.h"

#include "app/CGlobalSettings.h"

#include <QUrl>

QString makerWebShopHost()
{
    return QUrl(CGlobalSettings::makerWebAddress).host();
}
