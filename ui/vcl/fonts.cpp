// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QStringList>

namespace portcalc::vcl {

// Translates font and colour descriptions into Qt's own types. Qt tries the families in list
// order, and a size in pixels does not vary with the screen's DPI as points would.
QFont ToQFont(const TFont& font)
{
    QFont f;
    f.setFamilies(QStringList{QString::fromStdString(font.name), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Arimo"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(font.pixelHeight);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

QColor ToQColor(TColor color)
{
    switch (color) {
    case TColor::clBlack: return Qt::black;
    case TColor::clWhite: return Qt::white;
    case TColor::clWindow: return Qt::white;
    // clDefault comes out black like text, so for backgrounds ApplyLook filters it out first.
    case TColor::clWindowText:
    case TColor::clDefault: return Qt::black;
    }
    return Qt::black;
}

}  // namespace portcalc::vcl
