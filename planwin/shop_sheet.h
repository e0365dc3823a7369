// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "number_text.h"
#include "report.h"
#include "session.h"

// The report as a sheet for whoever cuts the cylinder: the plan's name, the
// date and the notes, every port with what to do at the bench, the totals,
// before and after where a baseline is set, both diagrams and the port map.
// Laid out first, then painted, so a test can check that no text leaves its
// box. Qt's painting without widgets: the command line writes it too.

namespace portcalc::planwin {

struct SheetText {
    QRectF box;  // in the device's pixels
    QString text;
    QFont font;
    int flags;   // Qt::AlignmentFlag | Qt::TextFlag
};

struct SheetPage {
    std::vector<SheetText> texts;
    std::vector<std::function<void(QPainter&)>> drawings;  // lines and pictures
};

// The core's shop sheet in the window's language, dated today.
plan::Report ShopSheetReport(const plan::PlanSession& session, calc::DecimalSeparator separator);

// The report's pages for a device already set to its paper (its width() and
// height() are the printable area in pixels): no text is clipped, a table's
// text is made smaller where its columns need the room.
std::vector<SheetPage> LayOutShopSheet(const plan::Report& report, QPagedPaintDevice& device);
// The same for the session's shop sheet.
std::vector<SheetPage> LayOutShopSheet(const plan::PlanSession& session, calc::DecimalSeparator separator,
                                       QPagedPaintDevice& device);

enum class PaperSize { A4, Letter };

// Sets a PDF writer to the sheet's paper: A4 or Letter, 15 mm margins.
void SetUpSheetPaper(QPdfWriter& pdf, PaperSize paper);

// The sheet as a PDF with its text embedded (searchable, copyable), in the
// language of the translators installed; empty where it could not be made.
QByteArray ShopSheetPdf(const plan::PlanSession& session, calc::DecimalSeparator separator, PaperSize paper);

}  // namespace portcalc::planwin
