// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// With --unit in, every length the command line writes is in inches: each
// command is run on the same profile in mm and in inches, and what it wrote
// is held against each other (length_texts.h), text line by line and a
// drawing's words one by one. Only the scale bar stays 100 mm: the print is
// measured by it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "length_texts.h"
#include "run_process.h"

namespace portcalc::test {
namespace {

const std::vector<std::pair<std::string, std::string>> kNoLocale = {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", ""}};
const std::filesystem::path kDir = std::filesystem::temp_directory_path();

ProcessResult Cli(const std::vector<std::string>& args) { return RunProcess(PORTCALC_CLI, args, kNoLocale); }

// The example as it stands for the baseline; the plan with every kind of
// change the bench is told of, a wanted timing, a head and a pipe.
std::filesystem::path RichProfile()
{
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(PORTCALC_EXAMPLE));
    nlohmann::json baseline = {{"name", "Stock"}, {"engine", profile["engine"]}, {"ports", profile["ports"]}};
    profile["baseline"] = baseline;
    profile["engine"]["stroke_mm"] = 55;
    profile["engine"]["deck_mm"] = 0.9;
    profile["ports"][0]["timing_deg"] = 196;
    profile["ports"][2]["width_mm"] = 15;
    profile["ports"][3]["place_deg"] = 70;
    profile["ports"][1]["wanted_timing_deg"] = 192;
    profile["head"] = {{"volume_cm3", 8.5}, {"squish_area_ratio", 0.5}, {"squish_clearance_mm", 1.0}};
    profile["pipe"] = {{"method", "jennings"},
                       {"header_diameter_mm", 38},
                       {"diffuser_half_angle_deg", 8},
                       {"baffle_half_angle_deg", 12},
                       {"weld_allowance_mm", 5}};
    const std::filesystem::path file = kDir / "portcalc-unit-test.portplan.json";
    std::ofstream(file) << profile.dump();
    return file;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A table's cells: its columns stand at least two blanks apart.
std::vector<std::string> Cells(const std::string& line)
{
    static const std::regex gap(" {2,}");
    const std::string trimmed = line.substr(line.find_first_not_of(' '));
    return {std::sregex_token_iterator(trimmed.begin(), trimmed.end(), gap, -1), std::sregex_token_iterator()};
}

// Which columns of a header hold lengths: "Edge mm", and the "→" and
// "Change" beside it.
std::vector<bool> LengthColumns(const std::vector<std::string>& header)
{
    std::vector<bool> lengths;
    for (const std::string& cell : header) {
        const bool inherits = (cell == kArrow || cell == "Change") && !lengths.empty();
        lengths.push_back(inherits ? lengths.back()
                                   : cell.size() >= 3 && cell.compare(cell.size() - 3, 3, " mm") == 0);
    }
    return lengths;
}

// A command's text in mm and in inches, line for line; a table's cells under
// a length's header are lengths. Returns how many lengths were compared.
int ExpectTextsAgree(const std::string& mmText, const std::string& inText)
{
    const std::vector<std::string> mm = Lines(mmText);
    const std::vector<std::string> in = Lines(inText);
    EXPECT_EQ(mm.size(), in.size()) << mmText << "\n" << inText;
    if (mm.size() != in.size()) {
        return 0;
    }
    int lengths = 0;
    std::optional<std::vector<bool>> table;  // the columns of the table being read
    for (std::size_t i = 0; i < mm.size(); ++i) {
        if (mm[i].empty()) {
            table.reset();
            continue;
        }
        const std::vector<std::string> cells = Cells(mm[i]);
        const std::vector<bool> columns = LengthColumns(cells);
        if (!table && cells.size() > 3 && std::find(columns.begin(), columns.end(), true) != columns.end()) {
            table = columns;
            lengths += ExpectSameInInches(mm[i], in[i]);
            continue;
        }
        if (table) {
            const std::vector<std::string> inCells = Cells(in[i]);
            EXPECT_EQ(cells.size(), inCells.size()) << mm[i] << "\n" << in[i];
            for (std::size_t c = 0; c < std::min(cells.size(), inCells.size()); ++c) {
                lengths += ExpectSameInInches(cells[c], inCells[c], c < table->size() && (*table)[c]);
            }
            continue;
        }
        lengths += ExpectSameInInches(mm[i], in[i]);
    }
    return lengths;
}

// The words of an SVG drawing: its titles and its texts, in order.
std::vector<std::string> DrawingWords(const std::filesystem::path& svg)
{
    std::stringstream bytes;
    bytes << std::ifstream(svg).rdbuf();
    const std::string text = bytes.str();
    static const std::regex words("<(title|text)[^>]*>([^<]*)</(title|text)>");
    std::vector<std::string> said;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), words); it != std::sregex_iterator(); ++it) {
        const std::string word = (*it)[2].str();
        // The scale bar: 100 mm whatever the unit, the print's own measure.
        if (word.find("at 1:1") == std::string::npos) {
            said.push_back(word);
        }
    }
    return said;
}

int ExpectDrawingsAgree(const std::filesystem::path& mm, const std::filesystem::path& in)
{
    const std::vector<std::string> a = DrawingWords(mm);
    const std::vector<std::string> b = DrawingWords(in);
    EXPECT_EQ(a.size(), b.size()) << mm << " " << in;
    int lengths = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        lengths += ExpectSameInInches(a[i], b[i]);
    }
    return lengths;
}

std::vector<std::string> With(std::vector<std::string> args, const std::string& unit)
{
    args.insert(args.end(), {"--unit", unit});
    return args;
}

TEST(UnitOption, EveryLengthOfEveryTextCommandFollowsIt)
{
    const std::string file = RichProfile().string();
    struct Case {
        std::vector<std::string> args;
        int fewestLengths;  // so that a command that said no length at all cannot pass
    };
    const Case cases[] = {
        {{"plan", file, "--target", "Exhaust=197"}, 20},
        {{"plan", file, "--gasket", "0.1"}, 10},
        {{"compare", file}, 15},
        {{"pipe", "--from", file}, 10},
    };
    for (const Case& c : cases) {
        const ProcessResult mm = Cli(With(c.args, "mm"));
        ASSERT_EQ(mm.exitCode, 0) << mm.err;
        // A gasket typed in the unit: 0.1 mm is 0.1 / 25.4 in.
        std::vector<std::string> inArgs = c.args;
        for (std::string& arg : inArgs) {
            if (arg == "0.1") {
                arg = "0.003937007874015748";
            }
        }
        const ProcessResult in = Cli(With(inArgs, "in"));
        ASSERT_EQ(in.exitCode, 0) << in.err;
        EXPECT_GE(ExpectTextsAgree(mm.out, in.out), c.fewestLengths) << c.args[0] << "\n" << in.out;
        EXPECT_EQ(mm.err, in.err);
    }
}

TEST(UnitOption, EveryLengthOfEveryDrawingFollowsIt)
{
    const std::string file = RichProfile().string();
    struct Case {
        std::vector<std::string> args;  // writing to the placeholder OUT
        int fewestLengths;
    };
    const Case cases[] = {
        {{"map", file, "--output", "OUT"}, 20},
        {{"pipe", "--from", file, "--side-view", "OUT"}, 20},
        {{"pipe", "--from", file, "--patterns", "OUT"}, 10},
    };
    for (const Case& c : cases) {
        std::vector<std::filesystem::path> written;
        for (const std::string unit : {"mm", "in"}) {
            const std::filesystem::path out = kDir / ("portcalc-unit-" + unit + ".svg");
            std::vector<std::string> args = c.args;
            std::replace(args.begin(), args.end(), std::string("OUT"), out.string());
            args.push_back("--force");
            const ProcessResult r = Cli(With(args, unit));
            ASSERT_EQ(r.exitCode, 0) << r.err;
            written.push_back(out);
        }
        EXPECT_GE(ExpectDrawingsAgree(written[0], written[1]), c.fewestLengths) << c.args[0];
        for (const auto& path : written) {
            std::filesystem::remove(path);
        }
    }
}

// The sheet's PDF is laid out anew for each unit, so its lines need not
// pair up: in inches no length is left in mm but the scale bar's.
TEST(UnitOption, TheShopSheetInInchesHasNoLengthInMm)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext")) {
        GTEST_SKIP() << "pdftotext not found (Debian: poppler-utils)";
    }
    const std::string file = RichProfile().string();
    const std::filesystem::path pdf = kDir / "portcalc-unit-sheet.pdf";
    std::string texts[2];
    for (const int inches : {0, 1}) {
        const ProcessResult r = Cli({"sheet", file, "--output", pdf.string(), "--force", "--unit", inches ? "in" : "mm"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        texts[inches] = RunProcess("/usr/bin/pdftotext", {"-raw", pdf.string(), "-"}, kNoLocale).out;
    }
    std::filesystem::remove(pdf);
    // 54 mm of bore is 2.126 in; the squish clearance 1 mm is 0.0394 in.
    EXPECT_NE(texts[0].find("Bore 54.00 mm"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("Bore 2.126 in"), std::string::npos) << texts[1];
    int mmWords[2] = {0, 0};
    for (const int inches : {0, 1}) {
        for (const std::string& line : Lines(texts[inches])) {
            for (std::size_t at = line.find("mm"); at != std::string::npos; at = line.find("mm", at + 2)) {
                const bool word = (at == 0 || line[at - 1] == ' ') && IsMmWord(line, at);
                if (word && line.find("at 1:1") == std::string::npos) {
                    ++mmWords[inches];
                    EXPECT_EQ(inches, 0) << line;
                }
            }
        }
    }
    EXPECT_GT(mmWords[0], 20);  // the millimetre sheet said its lengths in mm
}

}  // namespace
}  // namespace portcalc::test
