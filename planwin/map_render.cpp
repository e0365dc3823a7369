// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "drawing_painter.h"

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanExport)
};

constexpr int kPdfDotsPerInch = 1200;

QByteArray PngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

void CropMarks(QPainter& painter, const QRectF& box, double mark)
{
    painter.setPen(QPen(Qt::black, mark / 40));
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        painter.drawLine(corner - QPointF(mark, 0), corner + QPointF(mark, 0));
        painter.drawLine(corner - QPointF(0, mark), corner + QPointF(0, mark));
    }
}

// The paper as printers know it, by the name the core gives it.
QPageSize::PageSizeId PageSizeId(const plan::Paper& paper)
{
    const std::string name = paper.name;
    return name == "A3" ? QPageSize::A3 : name == "Letter" ? QPageSize::Letter : name == "Tabloid" ? QPageSize::Tabloid : QPageSize::A4;
}

}  // namespace

QByteArray MapPdfBytes(const plan::Drawing& map, plan::PaperFamily family)
{
    // The caller says why (plan::MapTooLarge); this only keeps the bound.
    if (plan::MapTooLarge(map, plan::MapFile::Pdf, family)) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF content(map.width, map.height);
    const plan::MapSheets sheets = plan::SheetsOf(map, family);
    const QSizeF landscape(sheets.size.longMm, sheets.size.shortMm);
    const QSizeF paper = sheets.portrait ? landscape.transposed() : landscape;
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(plan::MetadataText(map.title)));
    pdf.setPageSize(QPageSize(PageSizeId(sheets.size)));
    pdf.setPageOrientation(sheets.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    pdf.setResolution(kPdfDotsPerInch);
    QPainter painter(&pdf);
    // Painter units are mm from here on: the drawing's mm land on the paper's mm.
    const double dotsPerMm = kPdfDotsPerInch / plan::kMmPerInch;
    painter.scale(dotsPerMm, dotsPerMm);
    if (sheets.paper != plan::MapPaper::Sheets) {
        const QPointF at((paper.width() - content.width()) / 2, (paper.height() - content.height()) / 2);
        PaintDrawing(painter, map, QRectF(at, content), Qt::black, true);
        return painter.end() ? bytes : QByteArray();
    }
    // Too long for one sheet: pieces, each with crop marks at the edges of
    // its part, to be cut there and laid edge to edge.
    using plan::kPrinterMarginMm;
    const QSizeF usable(paper.width() - 2 * kPrinterMarginMm, paper.height() - 2 * kPrinterMarginMm);
    const int columns = sheets.columns;
    const int rows = sheets.rows;
    // A sheet on which nothing of the drawing falls (a corner beside a
    // round pattern) is left out: a blank sheet is paper wasted and a puzzle
    // at the bench. The drawing in miniature, a pixel a millimetre, says
    // where there is ink.
    QImage ink(QSize(static_cast<int>(std::ceil(content.width())), static_cast<int>(std::ceil(content.height()))),
               QImage::Format_Grayscale8);
    ink.fill(Qt::white);
    {
        QPainter miniature(&ink);
        PaintDrawing(miniature, map, QRectF(QPointF(0, 0), content), Qt::black, true);
    }
    const auto inked = [&](int r, int c) {
        const QRect part = QRectF(c * usable.width(), r * usable.height(), usable.width(), usable.height())
                               .toAlignedRect()
                               .intersected(ink.rect());
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const uchar* line = ink.constScanLine(y);
            for (int x = part.left(); x <= part.right(); ++x) {
                if (line[x] < 250) {
                    return true;
                }
            }
        }
        return false;
    };
    std::vector<std::pair<int, int>> printed;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (inked(r, c)) {
                printed.emplace_back(r, c);
            }
        }
    }
    for (std::size_t sheet = 0; sheet < printed.size(); ++sheet) {
        const auto [r, c] = printed[sheet];
        {
            if (sheet > 0) {
                pdf.newPage();
            }
            const QRectF window(kPrinterMarginMm, kPrinterMarginMm, usable.width(), usable.height());
            painter.save();
            painter.setClipRect(window);
            const QPointF origin(kPrinterMarginMm - c * usable.width(), kPrinterMarginMm - r * usable.height());
            PaintDrawing(painter, map, QRectF(origin, content), Qt::black, true);
            painter.restore();
            CropMarks(painter, window, 5);
            // Painter units are mm: a font of 3 pixels is 3 mm high.
            QFont font = painter.font();
            font.setPixelSize(3);
            painter.setFont(font);
            painter.drawText(QRectF(kPrinterMarginMm, 1, usable.width(), kPrinterMarginMm - 2), Qt::AlignCenter,
                             Texts::tr("Sheet %1 of %2: row %3, column %4; join at the marks")
                                 .arg(sheet + 1)
                                 .arg(printed.size())
                                 .arg(r + 1)
                                 .arg(c + 1));
        }
    }
    return painter.end() ? bytes : QByteArray();
}

QByteArray MapPngBytes(const plan::Drawing& map)
{
    if (plan::MapTooLarge(map, plan::MapFile::Png)) {
        return {};
    }
    QImage image(QSize(static_cast<int>(std::ceil(map.width * plan::kMapPngPixelsPerMm)),
                       static_cast<int>(std::ceil(map.height * plan::kMapPngPixelsPerMm))),
                 QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::white);
    // Printed at its physical size by programs that read it.
    image.setDotsPerMeterX(static_cast<int>(plan::kMapPngPixelsPerMm * 1000));
    image.setDotsPerMeterY(static_cast<int>(plan::kMapPngPixelsPerMm * 1000));
    {
        QPainter painter(&image);
        PaintDrawing(painter, map, QRectF(QPointF(0, 0), QSizeF(image.size())), Qt::black, true);
    }
    return PngOf(image);
}

QByteArray DiagramPngBytes(const plan::Drawing& diagram)
{
    QImage image(QSize(static_cast<int>(std::ceil(diagram.width)), static_cast<int>(std::ceil(diagram.height))),
                 QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintDrawing(painter, diagram, QRectF(QPointF(0, 0), QSizeF(diagram.width, diagram.height)), Qt::black, true);
    }
    return PngOf(image);
}

QByteArray DiagramPdfBytes(const plan::Drawing& diagram)
{
    if (diagram.width <= 0 || diagram.height <= 0) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QString::fromStdString(plan::MetadataText(diagram.title)));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(diagram.width > diagram.height ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setResolution(150);
    QPainter painter(&pdf);
    // As large as the page allows, its proportions kept, in the middle.
    const QRectF page(painter.viewport());
    const double scale = std::min(page.width() / diagram.width, page.height() / diagram.height);
    const QSizeF drawn = QSizeF(diagram.width, diagram.height) * scale;
    PaintDrawing(painter, diagram, QRectF(page.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn),
                 Qt::black, true);
    return painter.end() ? bytes : QByteArray();
}

}  // namespace portcalc::planwin
