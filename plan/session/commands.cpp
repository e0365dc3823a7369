// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands.h"

#include <stdexcept>

namespace portcalc::plan {
namespace {

// The window's words are filed under its context, where they have always
// been; the page's own under the page's.
constexpr Words W(const char* source) { return {"PlanWindow", source}; }
constexpr Words Page(const char* source) { return {"PlanPage", source}; }

}  // namespace

const std::vector<Command>& Commands()
{
    using C = CommandId;
    using K = StandardKey;
    static const std::vector<Command> commands = {
        {C::New, "new", W(QT_TRANSLATE_NOOP("PlanWindow", "&New")), "Control+N", K::New},
        {C::Open, "open", W(QT_TRANSLATE_NOOP("PlanWindow", "&Open…")), "Control+O", K::Open, true},
        {C::OpenExample, "example", Page(QT_TRANSLATE_NOOP("PlanPage", "Load example"))},
        {C::Save, "save", W(QT_TRANSLATE_NOOP("PlanWindow", "&Save")), "Control+S", K::Save, true},
        {C::SaveAs, "save-as", W(QT_TRANSLATE_NOOP("PlanWindow", "Save &As…")), "Control+Shift+S", K::SaveAs},
        {C::ExportTimingDiagram, "circle-svg", W(QT_TRANSLATE_NOOP("PlanWindow", "&Timing diagram…"))},
        {C::ExportAreaDiagram, "curve-svg", W(QT_TRANSLATE_NOOP("PlanWindow", "&Area diagram…"))},
        {C::ExportSheetA4, "sheet-a4", W(QT_TRANSLATE_NOOP("PlanWindow", "&Shop sheet (PDF, A4)…"))},
        {C::ExportSheetLetter, "sheet-letter", W(QT_TRANSLATE_NOOP("PlanWindow", "Shop sheet (PDF, &Letter)…"))},
        {C::ExportMap, "map-svg", W(QT_TRANSLATE_NOOP("PlanWindow", "Port &map (1:1)…")), "Control+Shift+P"},
        {C::ExportWheel, "wheel-svg", W(QT_TRANSLATE_NOOP("PlanWindow", "Degree &wheel (1:1)…"))},
        {C::ExportCones, "cones-svg", W(QT_TRANSLATE_NOOP("PlanWindow", "Pipe c&ones (1:1)…"))},
        {C::PrinterScale, "printer-scale", W(QT_TRANSLATE_NOOP("PlanWindow", "&Printer scale…"))},
        {C::ExportCalibration, "calibration", W(QT_TRANSLATE_NOOP("PlanWindow", "Printer calibration s&heet (1:1)…"))},
        {C::ExportCsv, "csv", W(QT_TRANSLATE_NOOP("PlanWindow", "Table as &CSV…"))},
        {C::PrintSheet, "print-sheet", Page(QT_TRANSLATE_NOOP("PlanPage", "Print the shop sheet…")), "Control+P",
         K::None, true},
        {C::PrintMap, "print-map", Page(QT_TRANSLATE_NOOP("PlanPage", "Print the port map (1:1)…"))},
        {C::Quit, "quit", W(QT_TRANSLATE_NOOP("PlanWindow", "&Quit")), "Control+Q", K::Quit},
        {C::Undo, "undo", W(QT_TRANSLATE_NOOP("PlanWindow", "&Undo")), "Control+Z", K::Undo, false,
         W(QT_TRANSLATE_NOOP("PlanWindow", "&Undo %1"))},
        {C::Redo, "redo", W(QT_TRANSLATE_NOOP("PlanWindow", "&Redo")), "Control+Y Control+Shift+Z", K::Redo, false,
         W(QT_TRANSLATE_NOOP("PlanWindow", "&Redo %1"))},
        // "+" takes Shift on most keyboards; "=" is the same key without it.
        {C::AddPort, "add", W(QT_TRANSLATE_NOOP("PlanWindow", "&Add port")), "Control+Plus Control+=", K::None, true},
        {C::DuplicatePort, "duplicate", W(QT_TRANSLATE_NOOP("PlanWindow", "&Duplicate port")), "Control+D", K::None, true},
        // Delete clears the current cell, as in a spreadsheet; removing a
        // whole port takes a key of its own.
        {C::RemovePort, "remove", W(QT_TRANSLATE_NOOP("PlanWindow", "Re&move port")), "Control+Delete"},
        {C::MoveUp, "up", W(QT_TRANSLATE_NOOP("PlanWindow", "Move u&p")), "Alt+ArrowUp"},
        {C::MoveDown, "down", W(QT_TRANSLATE_NOOP("PlanWindow", "Move do&wn")), "Alt+ArrowDown"},
        {C::SetBaseline, "baseline", W(QT_TRANSLATE_NOOP("PlanWindow", "Set as &baseline")), "Control+B", K::None, true},
        {C::CompareWithFile, "compare", W(QT_TRANSLATE_NOOP("PlanWindow", "Compare with &file…")), "Control+Shift+B",
         K::None, true},
        {C::ClearBaseline, "clear-baseline", W(QT_TRANSLATE_NOOP("PlanWindow", "C&lear baseline"))},
        {C::ApplyPreview, "apply", W(QT_TRANSLATE_NOOP("PlanWindow", "Appl&y previewed change")), "F9", K::None, true,
         {nullptr, nullptr}, true},
        {C::Notes, "notes", W(QT_TRANSLATE_NOOP("PlanWindow", "&Notes for the workshop…")), "Control+Shift+N", K::None,
         true},
        {C::ShowDiagrams, "view-diagrams", W(QT_TRANSLATE_NOOP("PlanWindow", "&Diagrams")), "Control+1"},
        {C::ShowPortMap, "view-map", W(QT_TRANSLATE_NOOP("PlanWindow", "Port &map")), "Control+2"},
        {C::ShowReference, "view-reference", W(QT_TRANSLATE_NOOP("PlanWindow", "&Reference figures")), "Control+3"},
        {C::ShowHeadAndPipe, "view-parts", W(QT_TRANSLATE_NOOP("PlanWindow", "Head and &pipe")), "Control+4"},
        {C::JenningsReference, "reference-jennings", W(QT_TRANSLATE_NOOP("PlanWindow", "Reference: &Jennings' bands"))},
        {C::ReferenceFile, "reference-file", W(QT_TRANSLATE_NOOP("PlanWindow", "Reference: a &file…"))},
        {C::LengthsInMm, "lengths-mm", W(QT_TRANSLATE_NOOP("PlanWindow", "&Lengths in mm"))},
        {C::LengthsInInches, "lengths-in", W(QT_TRANSLATE_NOOP("PlanWindow", "Lengths in &inches"))},
        {C::Guide, "guide", W(QT_TRANSLATE_NOOP("PlanWindow", "&Guide")), "F1", K::Help},
        {C::About, "about", W(QT_TRANSLATE_NOOP("PlanWindow", "&About portcalc-plan"))},
    };
    return commands;
}

const Command& CommandOf(CommandId id)
{
    for (const Command& command : Commands()) {
        if (command.id == id) {
            return command;
        }
    }
    throw std::logic_error("a command missing from the table");
}

bool CommandEnabled(CommandId id, const PlanSession& session, std::optional<std::size_t> row)
{
    switch (id) {
    case CommandId::Undo: return session.CanUndo();
    case CommandId::Redo: return session.CanRedo();
    // The separator words the preview; whether there is one does not hang on it.
    case CommandId::ApplyPreview: return session.Preview(row, U'.').has_value();
    default: return true;
    }
}

}  // namespace portcalc::plan
