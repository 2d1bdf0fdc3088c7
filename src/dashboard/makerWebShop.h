#pragma once

#include <QString>

// The host of the maker's web-shop address: the round menu's last label and
// the title of its page.
QString makerWebShopHost();
