// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>
#include <QString>
#include <string>

#include "printer_scale.h"
#include "file_io.h"
#include "number_text.h"
#include "plan_diagrams.h"
#include "degree_wheel.h"
#include "plan_document.h"
#include "shop_sheet.h"

namespace portcalc::planwin {

enum class Diagram { TimingCircle, AreaCurve };

// Writes a diagram, in the format its file name ends in (.png, .svg, .pdf),
// drawn by the same code as on screen, in print colours. Written through a
// temporary file, so a failure leaves no half file. Returns the reason when
// it fails, empty when it worked.
QString ExportDiagram(Diagram diagram, const PlanDocument& document, calc::DecimalSeparator separator,
                      const QString& path, plan::ReadOnly readOnly = plan::ReadOnly::Refuse);
// The diagram as SVG at its export size: the core's, as the command line
// and the browser page write it.
std::string DiagramSvg(Diagram diagram, const PlanDocument& document, calc::DecimalSeparator separator);

// The baseline, where one is set, as the diagrams draw it under the plan.
Ghosts BaselineGhosts(const PlanDocument& document);

// The shop sheet (see shop_sheet.h) on A4 or Letter.
QString ExportReport(const PlanDocument& document, calc::DecimalSeparator separator, PaperSize paper,
                     const QString& path, plan::ReadOnly readOnly = plan::ReadOnly::Refuse);

// The port table and totals as CSV, as portcalc-cli plan --format csv writes them.
QString ExportCsv(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path,
                  plan::ReadOnly readOnly = plan::ReadOnly::Refuse);

// The port map at 1:1: SVG in mm, PNG at 10 pixels a mm, PDF on a page
// that holds it (A4 landscape, else A3 landscape, else A4 pages to be joined
// at their marks), with its 100 mm scale bar to check the print. Every 1:1
// drawing is drawn for the printer's `scale`, and says so where it is not 1.
QString ExportMap(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path,
                  plan::ReadOnly readOnly = plan::ReadOnly::Refuse, plan::PrinterScale scale = {});

// A degree wheel of the plan's events at 1:1 (as `options` ask), and the pipe's
// cones developed flat at 1:1 with the plan's weld allowance, written as the
// port map is. The reason where the plan has no such figures.
QString ExportWheel(const PlanDocument& document, plan::WheelOptions options, const QString& path,
                    plan::ReadOnly readOnly = plan::ReadOnly::Refuse, plan::PrinterScale scale = {});
QString ExportCones(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path,
                    plan::ReadOnly readOnly = plan::ReadOnly::Refuse, plan::PrinterScale scale = {});
// The page to measure the printer by, on the regional paper, drawn with `scale`.
QString ExportCalibration(plan::PrinterScale scale, calc::DecimalSeparator separator, const QString& path,
                          plan::ReadOnly readOnly = plan::ReadOnly::Refuse);

// The bytes of an export, written through a temporary file; the reason when
// it fails, empty when it worked. A FIFO or a device is never replaced, a
// read-only file only with ReadOnly::Replace.
QString WriteAtomically(const QString& path, const QByteArray& bytes, plan::ReadOnly readOnly);

}  // namespace portcalc::planwin
