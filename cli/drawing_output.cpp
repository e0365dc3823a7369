// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing_output.h"

#include "file_io.h"
#include "module_loader.h"
#include "profile_error.h"

namespace portcalc::cli {

std::string Rendered(const plan::Drawing& drawing, DrawingKind kind, const std::string& path, const std::string& option,
                     plan::PaperFamily paper)
{
    using Write = void (*)(void*, const char*, std::size_t);
    using Render = int (*)(const void*, int, int, Write, void*);
    const auto render =
        reinterpret_cast<Render>(regional::FindModuleSymbol("portcalc-map-qt.so", "portcalc_render_drawing"));
    if (render == nullptr) {
        throw BadValue(option + ": PDF and PNG need the module portcalc-map-qt.so, which is not installed; write .svg");
    }
    std::string bytes;
    const Write append = [](void* to, const char* data, std::size_t size) {
        static_cast<std::string*>(to)->append(data, size);
    };
    const int format = path.ends_with(".pdf") ? 0 : 1;
    // The module's third kind: a drawing at 1:1 on Letter and Tabloid paper.
    const int asked = kind == DrawingKind::Map && paper == plan::PaperFamily::Us ? 2 : static_cast<int>(kind);
    if (render(&drawing, asked, format, append, &bytes) != 0) {
        throw BadValue(option + ": the drawing could not be drawn");
    }
    return bytes;
}

plan::PaperFamily PaperNamed(const std::string& word)
{
    return word == "letter" ? plan::PaperFamily::Us : plan::PaperFamily::Iso;
}

plan::Translator GermanWords()
{
    using Write = void (*)(void*, const char*, std::size_t);
    using Translate = void (*)(const char*, const char*, Write, void*);
    const auto translate =
        reinterpret_cast<Translate>(regional::FindModuleSymbol("portcalc-map-qt.so", "portcalc_translate_german"));
    if (translate == nullptr) {
        throw BadValue("--language de: the German texts are in the module portcalc-map-qt.so, which is not installed");
    }
    return [translate](const char* context, const char* source) {
        std::string text;
        translate(context, source, [](void* to, const char* data, std::size_t size) {
            static_cast<std::string*>(to)->append(data, size);
        }, &text);
        return text.empty() ? std::string(source) : text;
    };
}

void WriteOutput(const std::string& path, const std::string& bytes, bool force)
{
    try {
        plan::WriteFileAtomically(path, bytes, force ? plan::ReadOnly::Replace : plan::ReadOnly::Refuse);
    } catch (const plan::ReadOnlyFile& e) {
        throw BadValue(std::string(e.what()) + " (--force replaces it)");
    } catch (const plan::ProfileError& e) {
        throw BadValue(e.what());
    }
}

void WriteDrawing(const plan::Drawing& drawing, DrawingKind kind, const std::string& path, bool force,
                  const std::string& option, const std::string& what, plan::PaperFamily paper)
{
    std::string bytes;
    if (path.ends_with(".svg")) {
        bytes = plan::DrawingSvg(drawing);
    } else if (path.ends_with(".pdf") || path.ends_with(".png")) {
        if (kind == DrawingKind::Map && path.ends_with(".pdf")) {
            if (const auto tooLarge = plan::MapTooLarge(drawing, plan::MapFile::Pdf, paper)) {
                throw BadValue(option + ": " + plan::English(*tooLarge));
            }
        }
        bytes = Rendered(drawing, kind, path, option, paper);
    } else {
        throw BadValue(option + ": '" + path + "': write " + what);
    }
    WriteOutput(path, bytes, force);
}

}  // namespace portcalc::cli
