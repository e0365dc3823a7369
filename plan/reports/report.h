// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "drawing.h"
#include "paper.h"

// What a printed report says, as blocks in reading order: the core decides
// the words, their order and where a page must break; a front end only
// sets them in its fonts on its paper. Every text is final, in the
// reader's language, names set apart as the report found them.

namespace portcalc::plan {

enum class TextStyle {
    Title,    // the report's name, large
    Heading,  // kept on the page of what it heads
    Plain,
    Strong,   // a warning
};

struct ReportParagraph {
    std::string text;  // may hold line breaks
    TextStyle style = TextStyle::Plain;
    double gapAfterEm = 0.4;  // the space below it, in the text's height
};

// The first row is the header. Columns before `leftAligned` and the last
// are set left (words), the others right (figures); the last takes the
// room that is left and wraps.
struct ReportTable {
    std::vector<std::vector<std::string>> rows;
    std::size_t leftAligned = 1;
};

// A drawing across the page, sized by the paper: the drawing is laid out
// for the width and height it is given.
struct ReportFigure {
    enum class Fit {
        Square,      // as wide as high: the page's width, at most 45 % of its height
        RestOfPage,  // the page's width, down to the page's foot
        Aspect,      // the page's width, `aspect` × it high
    } fit = Fit::Aspect;
    double aspect = 1;  // height / width, for Fit::Aspect
    std::function<Drawing(double width, double height)> draw;
    bool whiteGround = false;  // painted on white, as a drawing made for a file is
};

struct PageBreak {};

// A figure's size on a page `width` × `height` (any one unit), standing
// `above` below the page's top with `foot` kept free under it: what its
// Fit asks of it.
struct FigureSize {
    double width;
    double height;
};
inline FigureSize SizeOnPage(const ReportFigure& figure, double width, double height, double above, double foot)
{
    switch (figure.fit) {
    case ReportFigure::Fit::Square: {
        const double side = width < height * 0.45 ? width : height * 0.45;
        return {side, side};
    }
    case ReportFigure::Fit::RestOfPage: return {width, height - above - foot};
    case ReportFigure::Fit::Aspect: break;
    }
    return {width, width * figure.aspect};
}

using ReportBlock = std::variant<ReportParagraph, ReportTable, ReportFigure, PageBreak>;

struct Report {
    std::string documentTitle;  // the file's metadata
    // Each page's foot: "%1 — page %2 of %3", the report's name in %1.
    std::string footer;
    std::string footerName;
    std::vector<ReportBlock> blocks;

    void Add(std::string text, TextStyle style = TextStyle::Plain, double gapAfterEm = 0.4)
    {
        blocks.emplace_back(ReportParagraph{std::move(text), style, gapAfterEm});
    }
};

}  // namespace portcalc::plan
