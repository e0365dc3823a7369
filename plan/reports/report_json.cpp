// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_json.h"

#include "drawing.h"

namespace portcalc::plan {

const char* StyleKey(TextStyle style)
{
    switch (style) {
    case TextStyle::Title: return "title";
    case TextStyle::Heading: return "heading";
    case TextStyle::Strong: return "strong";
    case TextStyle::Plain: break;
    }
    return "plain";
}

nlohmann::ordered_json ParagraphJson(const ReportParagraph& paragraph)
{
    return {{"type", "paragraph"}, {"style", StyleKey(paragraph.style)}, {"text", paragraph.text}};
}

nlohmann::ordered_json TableJson(const ReportTable& table)
{
    return {{"type", "table"}, {"rows", table.rows}, {"leftAligned", table.leftAligned}};
}

nlohmann::ordered_json ReportJson(const Report& report)
{
    constexpr double kWidth = kCommonSheetWidthMm;
    constexpr double kHeight = kCommonSheetHeightMm;
    constexpr double kDotsPerMm = kSheetDotsPerInch / kMmPerInch;
    // Two lines of the page's foot kept free, as the window's sheet keeps them.
    constexpr double kFootMm = 10;
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    double above = 0;  // where on its page a figure stands, counting figures only
    for (const ReportBlock& block : report.blocks) {
        if (const auto* p = std::get_if<ReportParagraph>(&block)) {
            blocks.push_back(ParagraphJson(*p));
        } else if (const auto* t = std::get_if<ReportTable>(&block)) {
            blocks.push_back(TableJson(*t));
        } else if (const auto* f = std::get_if<ReportFigure>(&block)) {
            const FigureSize size = SizeOnPage(*f, kWidth, kHeight, above, kFootMm);
            const Drawing drawing = f->draw(size.width * kDotsPerMm, size.height * kDotsPerMm);
            blocks.push_back({{"type", "figure"},
                              {"title", drawing.title},
                              {"widthMm", size.width},
                              {"heightMm", size.height},
                              {"svg", DrawingSvg(drawing)}});
            above += size.height;
        } else {
            blocks.push_back({{"type", "break"}});
            above = 0;
        }
    }
    return {{"title", report.documentTitle},
            {"footer", report.footer},
            {"footerName", report.footerName},
            {"blocks", std::move(blocks)}};
}

}  // namespace portcalc::plan
