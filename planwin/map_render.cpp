// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "map_render.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <cmath>

namespace portcalc::planwin {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PlanExport)
};

constexpr double kMmPerInch = 25.4;
constexpr int kPdfDotsPerInch = 1200;
constexpr double kPngPixelsPerMm = 10.0;
// Room a printer cannot print on, and the overlap of tiles to join.
constexpr double kPrinterMarginMm = 8.0;

QSizeF LandscapeMm(QPageSize::PageSizeId id)
{
    const QSizeF portrait = QPageSize(id).size(QPageSize::Millimeter);
    return portrait.transposed();
}

void CropMarks(QPainter& painter, const QRectF& box, double mark)
{
    painter.setPen(QPen(Qt::black, mark / 40));
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        painter.drawLine(corner - QPointF(mark, 0), corner + QPointF(mark, 0));
        painter.drawLine(corner - QPointF(0, mark), corner + QPointF(0, mark));
    }
}

}  // namespace

QByteArray MapPdfBytes(const QByteArray& svg, const plan::MapPage& page, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgRenderer renderer(svg);
    const QSizeF content(page.widthMm, page.heightMm);
    auto fits = [&](QSizeF paper) {
        return content.width() <= paper.width() - 2 * kPrinterMarginMm &&
               content.height() <= paper.height() - 2 * kPrinterMarginMm;
    };
    const QSizeF a4 = LandscapeMm(QPageSize::A4);
    const QSizeF a3 = LandscapeMm(QPageSize::A3);
    const bool single = fits(a4) || fits(a3);
    const QSizeF paper = fits(a4) ? a4 : fits(a3) ? a3 : a4;
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setPageSize(QPageSize(fits(a3) && !fits(a4) ? QPageSize::A3 : QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    pdf.setResolution(kPdfDotsPerInch);
    QPainter painter(&pdf);
    // Painter units are mm from here on: the SVG's mm land on the paper's mm.
    const double dotsPerMm = kPdfDotsPerInch / kMmPerInch;
    painter.scale(dotsPerMm, dotsPerMm);
    if (single) {
        const QPointF at((paper.width() - content.width()) / 2, (paper.height() - content.height()) / 2);
        renderer.render(&painter, QRectF(at, content));
        return painter.end() ? bytes : QByteArray();
    }
    // Too long for one sheet: A4 pieces, each with crop marks at the edges of
    // its part, to be cut there and laid edge to edge.
    const QSizeF usable(paper.width() - 2 * kPrinterMarginMm, paper.height() - 2 * kPrinterMarginMm);
    const int columns = static_cast<int>(std::ceil(content.width() / usable.width()));
    const int rows = static_cast<int>(std::ceil(content.height() / usable.height()));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (r > 0 || c > 0) {
                pdf.newPage();
            }
            const QRectF window(kPrinterMarginMm, kPrinterMarginMm, usable.width(), usable.height());
            painter.save();
            painter.setClipRect(window);
            const QPointF origin(kPrinterMarginMm - c * usable.width(), kPrinterMarginMm - r * usable.height());
            renderer.render(&painter, QRectF(origin, content));
            painter.restore();
            CropMarks(painter, window, 5);
            // Painter units are mm: a font of 3 pixels is 3 mm high.
            QFont font = painter.font();
            font.setPixelSize(3);
            painter.setFont(font);
            painter.drawText(QRectF(kPrinterMarginMm, 1, usable.width(), kPrinterMarginMm - 2), Qt::AlignCenter,
                             Texts::tr("Sheet %1 of %2: row %3, column %4; join at the marks")
                                 .arg(r * columns + c + 1)
                                 .arg(rows * columns)
                                 .arg(r + 1)
                                 .arg(c + 1));
        }
    }
    return painter.end() ? bytes : QByteArray();
}

QByteArray MapPngBytes(const QByteArray& svg, const plan::MapPage& page)
{
    QImage image(QSize(static_cast<int>(std::ceil(page.widthMm * kPngPixelsPerMm)),
                       static_cast<int>(std::ceil(page.heightMm * kPngPixelsPerMm))),
                 QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Printed at its physical size by programs that read it.
    image.setDotsPerMeterX(static_cast<int>(kPngPixelsPerMm * 1000));
    image.setDotsPerMeterY(static_cast<int>(kPngPixelsPerMm * 1000));
    {
        QPainter painter(&image);
        QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray DiagramPngBytes(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

QByteArray DiagramPdfBytes(const QByteArray& svg, const QString& title)
{
    QSvgRenderer renderer(svg);
    const QSizeF size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(size.width() > size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    pdf.setResolution(150);
    QPainter painter(&pdf);
    // As large as the page allows, its proportions kept, in the middle.
    const QRectF page(painter.viewport());
    const double scale = std::min(page.width() / size.width(), page.height() / size.height());
    const QSizeF drawn = size * scale;
    renderer.render(&painter, QRectF(page.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn));
    painter.end();
    return bytes;
}

}  // namespace portcalc::planwin
