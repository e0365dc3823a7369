// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures. Run once when the artwork changes; the
// results are committed in the folder given:
//   make_artwork res
// - logo.jpg (200 x 58 baseline JPEG on black) and logo@2x.jpg for screens of
//   double density;
// - mainicon.png (the window's 51 x 51, 24-bit icon) and mainicon@2x.png;
// - icons/hicolor/<size>/apps/<id>.png with alpha at the theme's sizes, and
//   icons/hicolor/scalable/apps/<id>.svg, for the calculator and the plan.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {

const QColor kOrange(255, 140, 26);
const QColor kSteel(200, 206, 214);
const QColor kDarkSteel(90, 98, 110);

// A cylinder seen in section: liner, piston with rings, an open port window.
void DrawCylinder(QPainter& p, QRectF box)
{
    const qreal w = box.width();
    const qreal h = box.height();
    QPen liner(kSteel, w * 0.07);
    p.setPen(liner);
    p.drawLine(QPointF(box.left() + w * 0.12, box.top()), QPointF(box.left() + w * 0.12, box.bottom()));
    p.drawLine(QPointF(box.right() - w * 0.12, box.top()), QPointF(box.right() - w * 0.12, box.top() + h * 0.38));
    p.drawLine(QPointF(box.right() - w * 0.12, box.top() + h * 0.62), QPointF(box.right() - w * 0.12, box.bottom()));
    // The port window, glowing.
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    p.drawRect(QRectF(box.right() - w * 0.16, box.top() + h * 0.40, w * 0.14, h * 0.20));
    // Piston below the port's upper edge.
    p.setBrush(kDarkSteel);
    const QRectF piston(box.left() + w * 0.19, box.top() + h * 0.46, w * 0.62, h * 0.42);
    p.drawRoundedRect(piston, w * 0.04, w * 0.04);
    p.setPen(QPen(kSteel, h * 0.03));
    for (qreal y : {0.53, 0.60}) {
        p.drawLine(QPointF(piston.left(), box.top() + h * y), QPointF(piston.right(), box.top() + h * y));
    }
    // Dashed line: the port's upper edge, the height being measured.
    QPen edge(kOrange, h * 0.025, Qt::DashLine);
    p.setPen(edge);
    p.drawLine(QPointF(box.left(), box.top() + h * 0.40), QPointF(box.right(), box.top() + h * 0.40));
}

QImage Logo(int scale)
{
    QImage image(200 * scale, 58 * scale, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    DrawCylinder(p, QRectF(4, 4, 46, 50));

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(27);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(58, 2, 142, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("port"));
    const qreal portWidth = QFontMetricsF(title).horizontalAdvance(QStringLiteral("port"));
    p.setPen(kOrange);
    p.drawText(QRectF(58 + portWidth, 2, 142, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("calc"));

    QFont tagline(QStringLiteral("Liberation Sans"));
    tagline.setPixelSize(11);
    p.setFont(tagline);
    p.setPen(kSteel);
    p.drawText(QRectF(59, 34, 141, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("two-stroke port timing"));
    return image;
}

QImage Icon(int scale)
{
    QImage image(51 * scale, 51 * scale, QImage::Format_RGB888);
    image.fill(QColor(20, 22, 26));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    DrawCylinder(p, QRectF(5, 3, 41, 45));
    return image;
}

// The desktop icon: the cylinder on a rounded dark tile, transparent around
// it. The plan's icon adds the timing arc of its diagram.
void DrawAppIcon(QPainter& p, qreal size, bool plan)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 26));
    p.drawRoundedRect(QRectF(size * 0.04, size * 0.04, size * 0.92, size * 0.92), size * 0.18, size * 0.18);
    DrawCylinder(p, QRectF(size * 0.16, size * 0.12, size * 0.68, size * 0.76));
    if (plan) {
        const QRectF circle(size * 0.52, size * 0.52, size * 0.40, size * 0.40);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kSteel, size * 0.025));
        p.drawEllipse(circle);
        p.setPen(QPen(kOrange, size * 0.06, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(circle.adjusted(size * 0.05, size * 0.05, -size * 0.05, -size * 0.05), -10 * 16, -160 * 16);
    }
}

bool WriteAppIcons(const QString& folder, const char* id, bool plan)
{
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(dir);
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            DrawAppIcon(p, size, plan);
        }
        if (!image.save(QStringLiteral("%1/%2.png").arg(dir, QString::fromLatin1(id)), "PNG")) {
            return false;
        }
    }
    const QString dir = folder + QStringLiteral("/icons/hicolor/scalable/apps");
    QDir().mkpath(dir);
    QSvgGenerator svg;
    svg.setFileName(QStringLiteral("%1/%2.svg").arg(dir, QString::fromLatin1(id)));
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRect(0, 0, 256, 256));
    svg.setTitle(QString::fromLatin1(id));
    QPainter p;
    if (!p.begin(&svg)) {
        return false;
    }
    DrawAppIcon(p, 256, plan);
    return p.end();
}

bool WriteBaselineJpeg(const QImage& image, const char* path)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);  // baseline, JFIF 1.01
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork RES_FOLDER\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    auto path = [&](const char* name) { return (folder + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit(); };
    if (!WriteBaselineJpeg(Logo(1), path("logo.jpg").constData()) ||
        !WriteBaselineJpeg(Logo(2), path("logo@2x.jpg").constData()) ||
        !Icon(1).save(QString::fromLocal8Bit(path("mainicon.png")), "PNG") ||
        !Icon(2).save(QString::fromLocal8Bit(path("mainicon@2x.png")), "PNG") ||
        !WriteAppIcons(folder, "org.portcalc.Portcalc", false) ||
        !WriteAppIcons(folder, "org.portcalc.PortcalcPlan", true)) {
        std::fprintf(stderr, "make_artwork: could not write the pictures\n");
        return 1;
    }
    return 0;
}
