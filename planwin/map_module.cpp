// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command line needs of Qt, as a module it loads only on demand
// (`map` and `diagram` as PDF or PNG, and the diagrams' German): it starts
// without Qt otherwise.

#include <QGuiApplication>
#include <QTranslator>
#include <cstddef>

#include "map_render.h"
#include "session.h"
#include "shop_sheet.h"

namespace {

// The bytes go to `write`.
using Write = void (*)(void* context, const char* bytes, std::size_t size);

// Fonts and painting need an application object; a command line has no
// screen, so Qt draws off screen. One for the whole run: a second
// QGuiApplication after the first has gone finds Qt's font database torn
// down, and a command may draw more than one file. It stays reachable
// until the process ends.
void EnsureApplication()
{
    static int argc = 3;
    static char name[] = "portcalc-cli";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // Qt's notes about the session (no runtime folder, no fonts configured)
    // are none of a script's business; a failure is still said, by the
    // command line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

}  // namespace

// A drawing of the core (`drawing` points to a portcalc::plan::Drawing: this
// module is built from the same sources as the command line and installed
// with it) as PDF (`format` 0) or PNG (1); `kind` 0 is the port map at 1:1,
// 1 a diagram, 2 a drawing at 1:1 on Letter or Tabloid paper.
extern "C" [[gnu::visibility("default")]] int portcalc_render_drawing(const void* drawing, int kind, int format,
                                                                    Write write, void* context)
{
    EnsureApplication();
    const auto& shown = *static_cast<const portcalc::plan::Drawing*>(drawing);
    using namespace portcalc::planwin;
    const auto paper = kind == 2 ? portcalc::plan::PaperFamily::Us : portcalc::plan::PaperFamily::Iso;
    const QByteArray bytes = kind != 1 ? (format == 0 ? MapPdfBytes(shown, paper) : MapPngBytes(shown))
                                       : (format == 0 ? DiagramPdfBytes(shown) : DiagramPngBytes(shown));
    if (bytes.isEmpty()) {
        return 1;
    }
    write(context, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return 0;
}

namespace {

QTranslator* German()
{
    static QTranslator* german = [] {
        auto* translator = new QTranslator;
        if (!translator->load(QStringLiteral(":/i18n/portcalc-plan_de.qm"))) {
            delete translator;
            return static_cast<QTranslator*>(nullptr);
        }
        return translator;
    }();
    return german;
}

}  // namespace

// The shop sheet of a plan session (`session` points to a
// portcalc::plan::PlanSession) as PDF on A4 (`paper` 0) or Letter (1), in
// German where `german` is not 0; figures with `separator`. Returns 1 where
// the sheet could not be made, 2 where German was asked and is not here.
extern "C" [[gnu::visibility("default")]] int portcalc_render_sheet(const void* session, int german, int paper,
                                                                  unsigned separator, Write write, void* context)
{
    EnsureApplication();
    QTranslator* translator = german != 0 ? German() : nullptr;
    if (german != 0 && translator == nullptr) {
        return 2;
    }
    if (translator != nullptr) {
        QCoreApplication::installTranslator(translator);
    }
    using namespace portcalc::planwin;
    const QByteArray bytes = ShopSheetPdf(*static_cast<const portcalc::plan::PlanSession*>(session),
                                          static_cast<portcalc::calc::DecimalSeparator>(separator),
                                          paper == 0 ? PaperSize::A4 : PaperSize::Letter);
    if (translator != nullptr) {
        QCoreApplication::removeTranslator(translator);
    }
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
    const QTranslator* german = German();
    if (german == nullptr) {
        return;
    }
    const QByteArray text = german->translate(context, source).toUtf8();
    if (!text.isEmpty()) {
        write(to, text.constData(), static_cast<std::size_t>(text.size()));
    }
}
