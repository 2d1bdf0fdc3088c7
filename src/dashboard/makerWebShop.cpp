#include "makerWebShop.h"

#include "CGlobalSettings.h"

#include <QUrl>

QString makerWebShopHost()
{
    return QUrl(CGlobalSettings::makerWebAddress).host();
}
