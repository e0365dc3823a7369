// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "wording.h"

// The words the window and the page both show about a plan, beyond its
// commands and fields: the names of its panes and the messages of its steps.
// Each front end looks them up here by id, so that a text renamed here is
// renamed for both, and the page never goes by the window's English.

namespace portcalc::plan {

enum class ShownWord {
    PortPlan,
    EditMenu,
    Untitled,
    Totals,
    BeforeAndAfter,
    BeforeNamedAndAfter,  // %1 the baseline's name
    Notes,
    Diagrams,
    PortMap,
    PortMapHint,
    ReferenceFigures,
    HeadAndPipe,
    Head,
    TunedPipe,
    TunedPipeHalfAngles,
    HeadWanted,
    PipeWanted,
    Opened,  // %1 the file
    Preview,  // %1 the step
    NothingToApply,
    Done,  // %1 the step
    BaselineSet,
};

struct Shown {
    ShownWord id;
    const char* key;  // "totals": the page's name for it
    Words words;
};

const std::vector<Shown>& ShownWords();
const Words& WordsOf(ShownWord id);

}  // namespace portcalc::plan
