// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "head.h"
#include "pipe.h"
#include "reader.h"

// The head's and the pipe's figures as one list each: the key machines read,
// the words people read, the value in the unit chosen. The command line, the
// plan's JSON and the windows all show these lists.

namespace portcalc::plan {

struct PartFigure {
    const char* key;  // "trapped_cr", "tuned_length"
    Words label;
    double value;      // lengths in the reader's unit, in full for machines
    std::string text;  // for people, to the decimals the figure is worked to
    std::string unit;
};

std::vector<PartFigure> HeadFigureList(const HeadFigures& head, const Reader& reader);
std::vector<PartFigure> PipeFigureList(const PipeFigures& pipe, const Reader& reader);

// {"unit": "mm", key: value, ...} at full precision; the head's with its
// squish curve.
nlohmann::ordered_json HeadJson(const HeadFigures& head, LengthUnit unit);
nlohmann::ordered_json PipeJson(const PipeFigures& pipe, PipeMethod method, LengthUnit unit);

}  // namespace portcalc::plan
