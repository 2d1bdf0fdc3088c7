#pragma once

#include "workspace/CBalloonTip.h"

#include <QLabel>

// The text a message-only balloon shows, without the blank lines around
// it; empty without a balloon.
inline QString balloonMessage(const CBalloonTip* balloon)
{
    const QLabel* label = balloon ? balloon->findChild<QLabel*>() : nullptr;
    return label ? label->text().trimmed() : QString();
}
