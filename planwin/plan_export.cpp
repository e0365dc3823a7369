// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plan_export.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextOption>
#include <algorithm>
#include <numeric>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "map_render.h"
#include "number_format.h"
#include "plan_columns.h"
#include "plan_csv.h"
#include "plan_diagrams.h"
#include "plan_messages.h"
#include "port_table_model.h"

namespace portcalc::planwin {
namespace {

// Its texts, for Qt's translation tools and at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanExport)
};

plan::DiagramKind KindOf(Diagram diagram)
{
    return diagram == Diagram::TimingCircle ? plan::DiagramKind::TimingCircle : plan::DiagramKind::AreaCurve;
}

// The diagram as the core lays it out for this size, with the baseline
// under the plan, in the window's language.
plan::Drawing DrawingOf(Diagram diagram, double width, double height, const PlanDocument& document,
                        calc::DecimalSeparator separator)
{
    const plan::Reader reader = WindowReader(separator, document.Plan().lengthUnit);
    const plan::DiagramInput input{document.Figures(), document.Curve(), BaselineGhosts(document), reader};
    return diagram == Diagram::TimingCircle ? plan::TimingCircle(width, height, input) : plan::AreaCurve(width, height, input);
}

}  // namespace

Ghosts BaselineGhosts(const PlanDocument& document) { return document.Session().BaselineGhosts(); }

// The whole export is made in memory first, then written through a
// temporary file: every write and the flush are checked before the rename,
// so a full disk leaves the previous export as it was and says so.
QString WriteAtomically(const QString& path, const QByteArray& bytes, plan::ReadOnly readOnly)
{
    switch (plan::CanReplace(PathBytes(path))) {
    case plan::Replaceable::NotARegularFile: return Texts::tr("%1 is not a regular file, and is left as it is").arg(path);
    case plan::Replaceable::ReadOnly:
        if (readOnly == plan::ReadOnly::Refuse) {
            return Texts::tr("%1 is read-only, and is left as it is").arg(path);
        }
        break;
    case plan::Replaceable::Yes: break;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Texts::tr("%1 could not be written: %2").arg(path, file.errorString());
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Not committed: the temporary goes with `file`, the old file stays.
        return Texts::tr("%1 could not be written: %2").arg(path, file.errorString());
    }
    if (!file.commit()) {
        return Texts::tr("%1 could not be written: %2").arg(path, file.errorString());
    }
    return {};
}

std::string DiagramSvg(Diagram diagram, const PlanDocument& document, calc::DecimalSeparator separator)
{
    return plan::DrawingSvg(document.Session().Diagram(KindOf(diagram), WindowReader(separator)));
}

QString ExportDiagram(Diagram diagram, const PlanDocument& document, calc::DecimalSeparator separator,
                      const QString& path, plan::ReadOnly readOnly)
{
    const QSize size = diagram == Diagram::TimingCircle
                           ? QSize(static_cast<int>(plan::kTimingCircleSize), static_cast<int>(plan::kTimingCircleSize))
                           : QSize(static_cast<int>(plan::kAreaCurveWidth), static_cast<int>(plan::kAreaCurveHeight));
    QByteArray bytes;
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        // The bytes the command line and the browser page write for the same plan.
        bytes = QByteArray::fromStdString(DiagramSvg(diagram, document, separator));
    } else if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        bytes = DiagramPdfBytes(DrawingOf(diagram, size.width(), size.height(), document, separator));
    } else if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        bytes = DiagramPngBytes(DrawingOf(diagram, size.width(), size.height(), document, separator));
    } else {
        return Texts::tr("%1: export as .png, .svg or .pdf").arg(path);
    }
    if (bytes.isEmpty()) {
        return Texts::tr("%1 could not be written").arg(path);
    }
    return WriteAtomically(path, bytes, readOnly);
}

QString ExportCsv(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path,
                  plan::ReadOnly readOnly)
{
    const std::string text =
        plan::PlanCsv(document.Plan(), document.Figures(), separator, [](const std::string& name) { return name; });
    return WriteAtomically(path, QByteArray::fromStdString(text), readOnly);
}

QString ExportReport(const PlanDocument& document, calc::DecimalSeparator separator, PaperSize paper,
                     const QString& path, plan::ReadOnly readOnly)
{
    const QByteArray bytes = ShopSheetPdf(document.Session(), separator, paper);
    if (bytes.isEmpty()) {
        return Texts::tr("%1 could not be written").arg(path);
    }
    return WriteAtomically(path, bytes, readOnly);
}

}  // namespace portcalc::planwin
