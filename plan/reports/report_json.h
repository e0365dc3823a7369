// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>

#include "report.h"

// A report as data, for whatever sets it without Qt: the browser page
// prints it, the command line writes it for scripts.

namespace portcalc::plan {

// "title", "plain", "heading", "strong".
const char* StyleKey(TextStyle style);

// {"type": "paragraph", "style", "text"}; {"type": "table", "rows", "leftAligned"}.
nlohmann::ordered_json ParagraphJson(const ReportParagraph& paragraph);
nlohmann::ordered_json TableJson(const ReportTable& table);

// {"title", "footer" (its marks: the name, the page, the pages),
// "footerName", "blocks": [...]}, the blocks in reading order:
//   {"type": "paragraph", "style", "text"}
//   {"type": "table", "rows" (the first the header), "leftAligned"}
//   {"type": "figure", "title", "widthMm", "heightMm", "svg"}
//   {"type": "break"}
// Each figure is drawn for the box both A4 and Letter hold inside the
// report's margin (a browser does not say which paper it has), at the
// report's dots per inch, its size in mm where it stands on its page.
nlohmann::ordered_json ReportJson(const Report& report);

}  // namespace portcalc::plan
