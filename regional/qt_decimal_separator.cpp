// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLocale>
#include <QString>

#include "regional_settings.h"

namespace portcalc::regional {

// Qt knows the locales itself, whatever the C library has installed.
char32_t QtDecimalSeparator(const std::string& localeName)
{
    const QLocale locale(QString::fromStdString(localeName));
    const QList<uint> point = locale.decimalPoint().toUcs4();
    return point.isEmpty() ? U'.' : static_cast<char32_t>(point.front());
}

}  // namespace portcalc::regional
