// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "session.h"
#include "wording.h"

// Every command a tuner gives a plan, written once: what it is called, its
// words with their access key, and its keys. The window builds its menus
// from this table and the page its buttons, each running the command its
// own way; a renamed command is renamed in both.

namespace portcalc::plan {

enum class CommandId {
    New,
    Open,
    OpenExample,
    Save,
    SaveAs,
    ExportTimingDiagram,
    ExportAreaDiagram,
    ExportSheetA4,
    ExportSheetLetter,
    ExportMap,
    ExportWheel,
    ExportCones,
    PrinterScale,
    ExportCalibration,
    ExportCsv,
    PrintSheet,
    PrintMap,
    Quit,
    Undo,
    Redo,
    AddPort,
    DuplicatePort,
    RemovePort,
    MoveUp,
    MoveDown,
    SetBaseline,
    CompareWithFile,
    ClearBaseline,
    ApplyPreview,
    Notes,
    ShowDiagrams,
    ShowPortMap,
    ShowReference,
    ShowHeadAndPipe,
    JenningsReference,
    ReferenceFile,
    LengthsInMm,
    LengthsInInches,
    Guide,
    About,
};

// Keys each desktop names its own way (Control+O here, Command+O on a Mac):
// a window asks its toolkit for them; `keys` holds what a browser takes.
enum class StandardKey { None, New, Open, Save, SaveAs, Quit, Undo, Redo, Help };

struct Command {
    CommandId id;
    const char* key;  // "add": the page's name for it, and its element's
    Words words;      // "&Add port", its access key marked
    // As aria-keyshortcuts writes them, alternatives apart by blanks:
    // "Control+Y Control+Shift+Z", "Alt+ArrowUp"; empty: none.
    const char* keys = "";
    StandardKey standard = StandardKey::None;
    // Its keys are none a text field has for itself: they run the command
    // while the user types in a field.
    bool overTextFields = false;
    // Undo's and redo's words with the step they take back: "&Undo %1".
    Words withStep{nullptr, nullptr};
    // Its keys run it even when it has nothing to do, so that it says why
    // (its button is greyed out all the same).
    bool explainsWhenIdle = false;
};

const std::vector<Command>& Commands();
const Command& CommandOf(CommandId id);

// Whether the command has anything to do on the session as it stands, the
// port at `row` selected: undo with a step behind, redo with one ahead,
// apply with a change to preview. A front end greys out the others.
bool CommandEnabled(CommandId id, const PlanSession& session, std::optional<std::size_t> row);

}  // namespace portcalc::plan
