// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printer's factors on the command line: the calibration page, and
// every drawing at 1:1 drawn that much larger, or refused past the bounds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "run_process.h"

namespace portcalc::test {
namespace {

const std::vector<std::pair<std::string, std::string>> kNoLocale = {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", ""}};

ProcessResult Cli(const std::vector<std::string>& args) { return RunProcess(PORTCALC_CLI, args, kNoLocale); }

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The SVG's size on paper, in mm.
std::pair<double, double> PaperSize(const std::string& svg)
{
    std::smatch m;
    EXPECT_TRUE(std::regex_search(svg, m, std::regex(R"re(width="([0-9.]+)mm" height="([0-9.]+)mm")re")));
    return {std::stod(m[1]), std::stod(m[2])};
}

TEST(PrinterScaleOptions, EveryOneToOneDrawingIsDrawnForThePrinter)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "portcalc-printer-scale";
    std::filesystem::create_directories(dir);
    const struct {
        std::vector<std::string> args;
        std::string output;
    } drawings[] = {
        {{"map", PORTCALC_EXAMPLE}, "--output"},
        {{"wheel", PORTCALC_EXAMPLE}, "--output"},
        // The shipped cylinder's ports ask for a header no Jennings pipe fits: one that fits.
        {{"pipe", "--from", PORTCALC_EXAMPLE, "--header-diameter", "30", "--diffuser-half-angle", "6"}, "--patterns"},
        {{"calibration"}, "--output"},
    };
    for (const auto& d : drawings) {
        std::vector<std::string> plain = d.args;
        plain.insert(plain.end(), {d.output, (dir / "plain.svg").string(), "--force"});
        std::vector<std::string> scaled = d.args;
        scaled.insert(scaled.end(), {d.output, (dir / "scaled.svg").string(), "--force", "--scale-x", "1.0041",
                                     "--scale-y", "0.9987"});
        ASSERT_EQ(Cli(plain).exitCode, 0) << d.args[0];
        const ProcessResult run = Cli(scaled);
        ASSERT_EQ(run.exitCode, 0) << d.args[0] << run.err;
        const auto [w0, h0] = PaperSize(Read(dir / "plain.svg"));
        const auto [w1, h1] = PaperSize(Read(dir / "scaled.svg"));
        EXPECT_NEAR(w1 / w0, 1.0041, 2e-4) << d.args[0];  // the SVG writes its size to 0.01 mm
        EXPECT_GT(h1, 0.99 * h0) << d.args[0];
        EXPECT_NE(Read(dir / "scaled.svg").find("× 1.0041 across, × 0.9987 down"), std::string::npos) << d.args[0];
        // Past the bounds: refused, naming the option, nothing written.
        std::vector<std::string> wild = d.args;
        wild.insert(wild.end(), {d.output, (dir / "wild.svg").string(), "--scale-y", "3"});
        const ProcessResult refused = Cli(wild);
        EXPECT_EQ(refused.exitCode, 1) << d.args[0];
        EXPECT_NE(refused.err.find("--scale-y: must be from 0.5 to 2"), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(dir / "wild.svg"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace portcalc::test
