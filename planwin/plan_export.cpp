#include "plan_export.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "plan_csv.h"
#include "plan_diagrams.h"

namespace portcalc::planwin {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanExport", text); }

// Black on white, whatever the screen's palette: for print and documents.
QPalette PrintPalette()
{
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    return palette;
}

void Paint(Diagram diagram, QPainter& painter, const QRectF& area, const PlanDocument& document)
{
    painter.fillRect(area, Qt::white);
    if (diagram == Diagram::TimingCircle) {
        PaintTimingCircle(painter, area, document.Figures(), PrintPalette());
    } else {
        PaintAreaCurve(painter, area, CurveOf(document.Plan()), document.Figures(), PrintPalette());
    }
}

QString Commit(QSaveFile& file)
{
    return file.commit() ? QString() : Tr("%1 could not be written: %2").arg(file.fileName(), file.errorString());
}

}  // namespace

QString ExportDiagram(Diagram diagram, const PlanDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Tr("%1 could not be written: %2").arg(path, file.errorString());
    }
    const QSize size = diagram == Diagram::TimingCircle ? QSize(900, 900) : QSize(1200, 700);
    const QString title = diagram == Diagram::TimingCircle ? Tr("Timing diagram") : Tr("Open area against crank angle");
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QPainter painter(&svg);
        Paint(diagram, painter, QRectF(QPointF(0, 0), size), document);
    } else if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(diagram == Diagram::TimingCircle ? QPageLayout::Portrait : QPageLayout::Landscape);
        pdf.setResolution(150);
        QPainter painter(&pdf);
        Paint(diagram, painter, QRectF(painter.viewport()), document);
    } else if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        QImage image(size, QImage::Format_ARGB32);
        {
            QPainter painter(&image);
            Paint(diagram, painter, QRectF(QPointF(0, 0), size), document);
        }
        if (!image.save(&file, "PNG")) {
            file.cancelWriting();
            return Tr("%1 could not be written").arg(path);
        }
    } else {
        file.cancelWriting();
        return Tr("%1: export as .png, .svg or .pdf").arg(path);
    }
    return Commit(file);
}

QString ExportCsv(const PlanDocument& document, calc::DecimalSeparator separator, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Tr("%1 could not be written: %2").arg(path, file.errorString());
    }
    const std::string text = plan::PlanCsv(document.Figures(), separator, [](const std::string& name) { return name; });
    file.write(text.data(), static_cast<qint64>(text.size()));
    return Commit(file);
}

}  // namespace portcalc::planwin
