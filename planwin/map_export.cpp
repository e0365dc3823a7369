// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QCoreApplication>
#include <QLocale>

#include "degree_wheel.h"
#include "engine_part_drawings.h"
#include "map_render.h"
#include "plan_export.h"
#include "plan_messages.h"
#include "port_map_view.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanExport)
};

// Letter where the regional settings measure in inches, as Ctrl+P's sheet.
plan::PaperFamily RegionalPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? plan::PaperFamily::Us : plan::PaperFamily::Iso;
}

// A drawing at 1:1 as SVG, PNG or PDF, by the file's ending, drawn for the printer.
QString ExportDrawing(const plan::Drawing& drawing, const QString& path, plan::ReadOnly readOnly,
                      plan::PrinterScale scale, calc::DecimalSeparator separator)
{
    const plan::Drawing map = plan::ForPrinter(drawing, scale, WindowReader(separator));
    const plan::PaperFamily paper = RegionalPaper();
    const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (pdf || path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        if (const auto tooLarge = plan::MapTooLarge(map, pdf ? plan::MapFile::Pdf : plan::MapFile::Png, paper)) {
            return SaidText(*tooLarge);
        }
    }
    QByteArray bytes;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        bytes = QByteArray::fromStdString(plan::DrawingSvg(map));
    } else if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        bytes = MapPdfBytes(map, paper);
    } else if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        bytes = MapPngBytes(map);
    } else {
        return Texts::tr("%1: export as .png, .svg or .pdf").arg(path);
    }
    if (bytes.isEmpty()) {
        return Texts::tr("%1 could not be written").arg(path);
    }
    return WriteAtomically(path, bytes, readOnly);
}

}  // namespace

QString ExportMap(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path,
                  plan::ReadOnly readOnly, plan::PrinterScale scale)
{
    return ExportDrawing(document.Session().Map(WindowReader(separator, document.Plan().lengthUnit)), path, readOnly,
                         scale, separator);
}

QString ExportWheel(const PlanDocument& document, plan::WheelOptions options, const QString& path,
                    plan::ReadOnly readOnly, plan::PrinterScale scale)
{
    options.translate = WindowTranslator();
    return ExportDrawing(plan::DegreeWheel(document.Plan(), document.Figures(), options), path, readOnly, scale,
                         options.separator);
}

QString ExportCones(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path,
                    plan::ReadOnly readOnly, plan::PrinterScale scale)
{
    const plan::DrawingOrWhy cones = plan::PlanCones(document.Plan(), WindowReader(separator, document.Plan().lengthUnit));
    if (!cones.drawing) {
        return SaidText(*cones.why);
    }
    return ExportDrawing(*cones.drawing, path, readOnly, scale, separator);
}

QString ExportCalibration(plan::PrinterScale scale, calc::DecimalSeparator separator, const QString& path,
                          plan::ReadOnly readOnly)
{
    // The sheet is drawn with the factors already: it shows whether they are right.
    return ExportDrawing(plan::CalibrationSheet(RegionalPaper(), scale, WindowReader(separator)), path, readOnly, {},
                         separator);
}

}  // namespace portcalc::planwin
