// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command line needs of Qt, as a module it loads only on demand
// (`map` and `diagram` as PDF or PNG, and the diagrams' German): it starts
// without Qt otherwise.

#include <QGuiApplication>
#include <QTranslator>
#include <cstddef>
#include <memory>

#include "map_render.h"

namespace {

// Lengths in mm; `format` 0 is PDF, 1 is PNG. The bytes go to `write`.
using Write = void (*)(void* context, const char* bytes, std::size_t size);

// Fonts and painting need an application object; a command line has no
// screen, so Qt draws off screen.
std::unique_ptr<QGuiApplication> EnsureApplication()
{
    static int argc = 3;
    static char name[] = "portcalc-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // Qt's notes about the session (no runtime folder, no fonts configured)
    // are none of a script's business; a failure is still said, by the
    // command line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int portcalc_render_map(const char* svg, std::size_t svgSize, double widthMm,
                                                                double heightMm, double wallLeftMm, double wallTopMm,
                                                                int format, const char* titleUtf8, Write write,
                                                                void* context)
{
    const std::unique_ptr<QGuiApplication> application = EnsureApplication();
    const QByteArray drawing(svg, static_cast<qsizetype>(svgSize));
    const portcalc::plan::MapPage page{widthMm, heightMm, wallLeftMm, wallTopMm};
    const QByteArray bytes = format == 0 ? portcalc::planwin::MapPdfBytes(drawing, page, QString::fromUtf8(titleUtf8))
                                         : portcalc::planwin::MapPngBytes(drawing, page);
    if (bytes.isEmpty()) {
        return 1;
    }
    write(context, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return 0;
}

// A diagram's SVG as PDF (`format` 0) or PNG (1).
extern "C" [[gnu::visibility("default")]] int portcalc_render_diagram(const char* svg, std::size_t svgSize, int format,
                                                                    const char* titleUtf8, Write write, void* context)
{
    const std::unique_ptr<QGuiApplication> application = EnsureApplication();
    const QByteArray drawing(svg, static_cast<qsizetype>(svgSize));
    const QByteArray bytes = format == 0 ? portcalc::planwin::DiagramPdfBytes(drawing, QString::fromUtf8(titleUtf8))
                                         : portcalc::planwin::DiagramPngBytes(drawing);
    if (bytes.isEmpty()) {
        return 1;
    }
    write(context, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return 0;
}

// A text of the plan window's German translation, embedded here as in the
// window; nothing written when there is none.
extern "C" [[gnu::visibility("default")]] void portcalc_translate_german(const char* context, const char* source,
                                                                       Write write, void* to)
{
    static QTranslator* german = [] {
        auto* translator = new QTranslator;
        if (!translator->load(QStringLiteral(":/i18n/portcalc-plan_de.qm"))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    if (german == nullptr) {
        return;
    }
    const QByteArray text = german->translate(context, source).toUtf8();
    if (!text.isEmpty()) {
        write(to, text.constData(), static_cast<std::size_t>(text.size()));
    }
}
