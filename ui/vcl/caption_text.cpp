// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_text.h"

namespace portcalc::vcl {

// Doubles each '&' for Qt and halves it again on reading: "A & B" is held by the widget as "A &&
// B".
QString CaptionWithoutAccessKeys(const std::string& caption)
{
    return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

std::string CaptionAsSet(const QString& shown)
{
    return QString(shown).replace(QLatin1String("&&"), QLatin1String("&")).toStdString();
}

}  // namespace portcalc::vcl
