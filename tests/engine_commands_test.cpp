// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unistd.h>
#include <string>
#include <vector>

#include "exit_status.h"
#include "run_process.h"

// portcalc-cli head and pipe, end to end.

using namespace portcalc::test;
using portcalc::cli::Code;
using portcalc::cli::ExitStatus;

namespace {

ProcessResult Cli(const std::vector<std::string>& args)
{
    return RunProcess(PORTCALC_CLI, args, {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", ""}});
}

nlohmann::json Json(const std::vector<std::string>& args)
{
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--format", "json"});
    const ProcessResult r = Cli(all);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

const std::vector<std::string> kHead = {"head", "--bore", "54", "--stroke", "54.5", "--rod", "110"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(HeadCommand, TheTrappedRatioOfThePublishedCheckInMmAndInches)
{
    const nlohmann::json mm = Json(With(kHead, {"--head-volume", "8.5", "--exhaust-edge", "28"}));
    // (π/4 · 54² · 28 mm³ + 8.5 cm³) / 8.5 cm³, by mpmath; a public calculator prints 8.54.
    EXPECT_NEAR(mm["trapped_cr"].get<double>(), 8.54425755824410113, 1e-9);
    EXPECT_NEAR(mm["geometric_cr"].get<double>(), 15.6843584615822683, 1e-9);
    EXPECT_NEAR(mm["head_volume_cm3"].get<double>(), 8.5, 1e-12);
    // The same cylinder typed in inches; volumes stay cm³.
    const nlohmann::json in = Json({"head", "--unit", "in", "--bore", "2.1259842519685", "--stroke",
                                    "2.1456692913386", "--rod", "4.3307086614173", "--head-volume", "8.5",
                                    "--exhaust-edge", "1.1023622047244"});
    EXPECT_EQ(in["unit"], "in");
    EXPECT_NEAR(in["trapped_cr"].get<double>(), 8.54425755824410113, 1e-9);
    EXPECT_NEAR(in["exhaust_edge"].get<double>(), 28 / 25.4, 1e-12);
    // A squish clearance typed in inches is that many inches: 1 mm is
    // 0.0393700787 in, and the band's flow the same in either unit.
    const nlohmann::json squishMm = Json(With(kHead, {"--head-volume", "8.5", "--exhaust-edge", "28",
                                                      "--squish-area-ratio", "0.5", "--squish-clearance", "1", "--rpm",
                                                      "12000"}));
    const nlohmann::json squishIn = Json({"head", "--unit", "in", "--bore", "2.1259842519685", "--stroke",
                                          "2.1456692913386", "--rod", "4.3307086614173", "--head-volume", "8.5",
                                          "--exhaust-edge", "1.1023622047244", "--squish-area-ratio", "0.5",
                                          "--squish-clearance", "0.0393700787402", "--rpm", "12000"});
    EXPECT_NEAR(squishIn["squish_velocity_max_m_per_s"].get<double>(),
                squishMm["squish_velocity_max_m_per_s"].get<double>(), 1e-6);
    // With the crankcase measured at BDC: (400 + 124.817) / 400 cm³.
    const nlohmann::json crankcase =
        Json(With(kHead, {"--head-volume", "8.5", "--exhaust-edge", "28", "--crankcase-volume", "400"}));
    EXPECT_NEAR(crankcase["crankcase_cr"].get<double>(), 1.3120426173086233, 1e-12);
    // Text rounds (8.5443 → 8.544), never truncates.
    const ProcessResult text = Cli(With(kHead, {"--trapped-cr", "8.54459", "--exhaust-edge", "28"}));
    EXPECT_NE(text.out.find("8.545 : 1"), std::string::npos) << text.out;
}

TEST(HeadCommand, SquishFiguresUnderTheirKeysInEveryFormat)
{
    const std::vector<std::string> args = With(kHead, {"--head-volume", "8.5", "--exhaust-timing", "190",
                                                       "--squish-area-ratio", "0.5", "--squish-clearance", "0.8",
                                                       "--rpm", "12000"});
    const nlohmann::json j = Json(args);
    for (const char* key : {"squish_velocity_max_m_per_s", "squish_velocity_max_at_deg_btdc",
                            "squish_kinetic_energy_mj", "bowl_diameter", "squish_step_deg"}) {
        ASSERT_TRUE(j.contains(key)) << key;
        EXPECT_GT(j[key].get<double>(), 0) << key;
    }
    // The curve runs from exhaust closing (85° before TDC) to TDC.
    EXPECT_NEAR(j["squish_curve"].front()["deg_btdc"].get<double>(), 85 - 0.05, 1e-9);
    EXPECT_EQ(j["squish_curve"].size(), 850u);
    const ProcessResult csv = Cli(With(args, {"--format", "csv"}));
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "geometric_cr,trapped_cr,head_volume_cm3,swept_volume_cm3,trapped_volume_cm3,exhaust_edge,"
              "exhaust_closes_deg_btdc,bowl_diameter,squish_velocity_max_m_per_s,squish_velocity_max_at_deg_btdc,"
              "squish_kinetic_energy_mj,squish_step_deg");
    EXPECT_NE(csv.out.find("\n15.684358461582"), std::string::npos) << csv.out;
}

const std::vector<std::string> kPipe = {"pipe", "--exhaust-duration", "190", "--rpm", "12000",
                                        "--diffuser-half-angle", "6"};

TEST(PipeCommand, JenningsLengthsInMmAndInches)
{
    // By mpmath: LT = 1700 · 190 / 12000 in, the rest from the proportions.
    const nlohmann::json mm = Json(With(kPipe, {"--header-diameter", "30"}));
    EXPECT_EQ(mm["method"], "jennings");
    EXPECT_NEAR(mm["tuned_length"].get<double>(), 683.683333333333333, 1e-9);
    EXPECT_NEAR(mm["belly_diameter"].get<double>(), 75.0, 1e-12);
    EXPECT_NEAR(mm["stinger_diameter"].get<double>(), 18.6, 1e-12);
    EXPECT_NEAR(mm["header_length"].get<double>(), 300.0, 1e-12);
    EXPECT_NEAR(mm["diffuser_length"].get<double>(), 214.073200220008161, 1e-9);
    EXPECT_NEAR(mm["belly_length"].get<double>(), 63.2735989954931187, 1e-9);
    EXPECT_NEAR(mm["baffle_length"].get<double>(), 159.930147313219409, 1e-9);
    EXPECT_NEAR(mm["stinger_length"].get<double>(), 223.2, 1e-9);
    EXPECT_NEAR(mm["baffle_half_angle_deg"].get<double>(), 10.0, 0);
    const nlohmann::json in = Json(With(kPipe, {"--header-diameter", "1.2", "--unit", "in"}));
    EXPECT_EQ(in["unit"], "in");
    EXPECT_NEAR(in["tuned_length"].get<double>(), 1700.0 * 190 / 12000, 1e-12);
    EXPECT_NEAR(in["header_length"].get<double>(), 12.0, 1e-12);
    EXPECT_NEAR(in["stinger_length"].get<double>(), 12 * 0.62 * 1.2, 1e-12);
}

TEST(PipeCommand, GasTemperatureShowsTheKelvinStep)
{
    const std::vector<std::string> args =
        With(kPipe, {"--header-diameter", "30", "--method", "gas-temperature", "--gas-temperature", "500"});
    const nlohmann::json j = Json(args);
    EXPECT_NEAR(j["wave_speed_m_per_s"].get<double>(), 557.361345986604995, 1e-9);
    EXPECT_NEAR(j["gas_temperature_k"].get<double>(), 773.15, 1e-12);
    EXPECT_NEAR(j["tuned_length"].get<double>(), 735.407331510103813, 1e-9);
    const ProcessResult text = Cli(args);
    EXPECT_NE(text.out.find("T = 500.00 °C + 273.15 = 773.15 K"), std::string::npos) << text.out;
}

TEST(PipeCommand, TheHeaderFromAProfilesExhaustPorts)
{
    // The example's 194° exhaust, tuned for 8000 rpm.
    const nlohmann::json j = Json({"pipe", "--from", PORTCALC_EXAMPLE, "--rpm", "8000", "--diffuser-half-angle",
                                   "8", "--baffle-half-angle", "12"});
    EXPECT_NEAR(j["exhaust_duration_deg"].get<double>(), 194.0, 1e-9);
    EXPECT_NEAR(j["tuned_length"].get<double>(), 1700.0 * 194 / 8000 * 25.4, 1e-9);
    EXPECT_GT(j["header_diameter"].get<double>(), 40.0);
    // At its own 12000 rpm the header leaves no room: said of --from.
    const ProcessResult r = Cli({"pipe", "--from", PORTCALC_EXAMPLE});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
    EXPECT_EQ(r.err.rfind("portcalc-cli: --from: the exhaust ports of ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("leaves no room for the belly"), std::string::npos) << r.err;
}

// A profile whose first exhaust is the auxiliary (190°) and whose main
// exhaust closes last (196°), with a pipe saved: --from lays the pipe out as
// the window does, and an option given says otherwise.
TEST(PipeCommand, FromAProfileTheExhaustThatClosesLastAndTheSavedPipe)
{
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("portcalc-pipe-from-" + std::to_string(::getpid()) + ".portplan.json");
    std::ofstream(profile) << R"({"format": "portcalc-plan", "version": 3, "name": "Saved pipe",
        "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 9000},
        "ports": [
          {"name": "Aux", "kind": "exhaust", "timing_deg": 190, "width_mm": 9, "count": 2},
          {"name": "Main", "kind": "exhaust", "timing_deg": 196, "width_mm": 38, "corner_radius_mm": 6},
          {"name": "Transfer", "kind": "transfer", "timing_deg": 130, "width_mm": 14, "count": 2}],
        "pipe": {"header_diameter_mm": 33, "diffuser_half_angle_deg": 7, "baffle_half_angle_deg": 11}})";
    nlohmann::json j = Json({"pipe", "--from", profile.string()});
    EXPECT_DOUBLE_EQ(j["exhaust_duration_deg"].get<double>(), 196.0);
    // Jennings: 1,700 ft/s × 196° / 9000 rpm, in mm.
    EXPECT_NEAR(j["tuned_length"].get<double>(), 1700.0 * 196 / 9000 * 25.4, 1e-9);
    EXPECT_DOUBLE_EQ(j["header_diameter"].get<double>(), 33.0);
    EXPECT_DOUBLE_EQ(j["diffuser_half_angle_deg"].get<double>(), 7.0);
    EXPECT_DOUBLE_EQ(j["baffle_half_angle_deg"].get<double>(), 11.0);
    j = Json({"pipe", "--from", profile.string(), "--header-diameter", "31", "--diffuser-half-angle", "6",
              "--exhaust-duration", "192"});
    EXPECT_DOUBLE_EQ(j["header_diameter"].get<double>(), 31.0);
    EXPECT_DOUBLE_EQ(j["diffuser_half_angle_deg"].get<double>(), 6.0);
    EXPECT_DOUBLE_EQ(j["exhaust_duration_deg"].get<double>(), 192.0);
    std::filesystem::remove(profile);
}

// Where the header is sized by the ports and cannot be, both commands say
// so of the header: a plan whose exhaust is open 1e-9° has no area at BDC
// (--from refuses, naming the option to give), and one with ten 3 m ports
// sizes a header beyond 5000 mm (plan names the empty field and its value).
TEST(PipeCommand, AHeaderThePortsCannotSizeIsSaidOfTheHeader)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("portcalc-pipe-header-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto profile = [&](const char* name, const std::string& engine, const std::string& exhaust,
                             const char* rest) {
        const std::filesystem::path path = dir / name;
        std::ofstream(path) << R"({"format": "portcalc-plan", "version": 3, "name": "x", "engine": )" << engine
                            << R"(, "ports": [{"name": "Ex", "kind": "exhaust", )" << exhaust << "}]" << rest << "}";
        return path.string();
    };
    // No pipe saved: a pipe of so brief an exhaust would not fit at all.
    const std::string brief =
        profile("brief.portplan.json", R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 0, "rpm": 9000})",
                R"("timing_deg": 1e-9, "width_mm": 30)", "");
    const ProcessResult refused = Cli({"pipe", "--from", brief, "--exhaust-duration", "190"});
    EXPECT_EQ(refused.exitCode, Code(ExitStatus::Error));
    EXPECT_NE(refused.err.find("are not open at BDC, so they size no header; give --header-diameter"),
              std::string::npos)
        << refused.err;

    const std::string huge = profile(
        "huge.portplan.json", R"({"bore_mm": 4000, "stroke_mm": 4000, "rod_mm": 8000, "deck_mm": 0, "rpm": 100})",
        R"("timing_deg": 190, "width_mm": 2500, "count": 10, "place_deg": 0)",
        R"(, "pipe": {"diffuser_half_angle_deg": 6, "baffle_half_angle_deg": 10})");
    const ProcessResult text = Cli({"plan", huge});
    EXPECT_EQ(text.exitCode, Code(ExitStatus::Result)) << text.err;
    EXPECT_NE(text.out.find("No figures: Header diameter mm: is empty, and the exhaust ports size a header of "),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("beyond 1 to 5000 mm: type a header diameter"), std::string::npos) << text.out;
    const nlohmann::json j = Json({"plan", huge});
    EXPECT_EQ(j["pipe"]["problem"].get<std::string>().rfind("pipe.header_diameter_mm: is empty", 0), 0u) << j.dump();
    std::filesystem::remove_all(dir);
}

// Two drawings in one run: every target is checked before either is
// written, so a refusal leaves what was there as it was.
TEST(PipeCommand, ARefusedDrawingLeavesEveryFileAsItWas)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("portcalc-pipe-targets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string cones = (dir / "cones.svg").string();
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"--patterns", cones, "--side-view", (dir / "side.txt").string()}, "--side-view: '"},
        {{"--patterns", cones, "--side-view", cones}, "is the file of --patterns too; give each its own"},
        {{"--patterns", cones, "--side-view", (dir / "." / "cones.svg").string()}, "is the file of --patterns too"},
        {{"--patterns", cones, "--side-view", dir.string() + ".svg/"}, "--side-view: '"},
        {{"--weld-allowance", "5"}, "--weld-allowance: the strip is drawn on the cone patterns; give --patterns FILE"},
    };
    for (const auto& c : cases) {
        std::ofstream(cones) << "kept";
        const ProcessResult r = Cli(With(With(kPipe, {"--header-diameter", "30"}), c.args));
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << c.said;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        std::ifstream in(cones);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept") << c.said;
        EXPECT_EQ(r.out, "") << c.said;
    }
    std::filesystem::remove_all(dir);
}

// Cones too large for one sheet go onto sheets to be joined; every sheet
// printed carries some of the drawing, none is blank paper.
TEST(PipeCommand, NoSheetOfTheConesIsBlank)
{
    if (!std::filesystem::exists("/usr/bin/pdftoppm")) {
        GTEST_SKIP() << "pdftoppm not found (Debian: poppler-utils)";
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("portcalc-cone-sheets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "cones.pdf").string();
    ASSERT_EQ(Cli({"pipe", "--exhaust-duration", "190", "--rpm", "6000", "--header-diameter", "45", "--patterns", pdf})
                  .exitCode,
              0);
    ASSERT_EQ(RunProcess("/usr/bin/pdftoppm", {"-r", "20", "-gray", pdf, (dir / "sheet").string()}, {}).exitCode, 0);
    int sheets = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".pgm") {
            continue;
        }
        ++sheets;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        in >> magic >> width >> height >> maximum;
        in.get();
        std::string pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), '\0');
        in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        // Below the sheet's own heading: the cones' lines, not only the four crop marks.
        std::size_t ink = 0;
        for (std::size_t i = static_cast<std::size_t>(height / 10) * static_cast<std::size_t>(width); i < pixels.size(); ++i) {
            ink += static_cast<unsigned char>(pixels[i]) < 200;
        }
        EXPECT_GT(ink, 60u) << entry.path().filename().string();
    }
    EXPECT_GT(sheets, 1);
    std::filesystem::remove_all(dir);
}

struct Hostile {
    std::vector<std::string> args;
    const char* said;  // the start of stderr
};

TEST(EngineCommands, HostileEntriesAreRefusedNamingTheOption)
{
    const std::vector<std::string> head = With(kHead, {"--head-volume", "8.5", "--exhaust-edge", "28"});
    const std::vector<std::string> squish = With(head, {"--squish-area-ratio", "0.5", "--squish-clearance", "0.8",
                                                        "--rpm", "12000"});
    const std::vector<std::string> pipe = {"pipe", "--exhaust-duration", "190", "--header-diameter", "30"};
    const Hostile cases[] = {
        {With(kHead, {"--head-volume", "0", "--exhaust-edge", "28"}), "--head-volume: must be greater than 0"},
        {With(kHead, {"--head-volume", "-8.5", "--exhaust-edge", "28"}), "--head-volume: must be greater than 0"},
        {With(kHead, {"--head-volume", "1e300", "--exhaust-edge", "28"}), "--head-volume: must be greater than 0"},
        {With(kHead, {"--trapped-cr", "1", "--exhaust-edge", "28"}), "--trapped-cr: must be greater than 1"},
        {With(kHead, {"--head-volume", "8.5", "--exhaust-edge", "60"}), "--exhaust-edge: must be greater than 0 and "
                                                                        "less than the stroke, 54.5 mm"},
        {With(kHead, {"--head-volume", "8.5", "--exhaust-timing", "400"}), "--exhaust-timing: must be between"},
        {With(kHead, {"--head-volume", "8.5"}), "portcalc-cli: head: give --exhaust-edge or --exhaust-timing"},
        {With(head, {"--squish-area-ratio", "1", "--squish-clearance", "0.8", "--rpm", "12000"}),
         "--squish-area-ratio: must be greater than 0 and less than 1"},
        {With(head, {"--squish-area-ratio", "1.5", "--squish-clearance", "0.8", "--rpm", "12000"}),
         "--squish-area-ratio: must be greater than 0 and less than 1"},
        {With(head, {"--squish-area-ratio", "0.5", "--squish-clearance", "55", "--rpm", "12000"}),
         "--squish-clearance: must be greater than 0 and less than the stroke"},
        {With(head, {"--squish-area-ratio", "0.5", "--squish-clearance", "0.8", "--rpm", "0"}), "--rpm: must be from"},
        {With(head, {"--squish-area-ratio", "0.9", "--squish-clearance", "5", "--rpm", "9000"}),
         "--head-volume: must be more than the squish band's volume at TDC, 10.306 cm³"},
        {With(kHead, {"--head-volume", "x", "--exhaust-edge", "28"}), "--head-volume: 'x' is no number"},
        {With(head, {"--crankcase-volume", "0"}), "--crankcase-volume: must be greater than 0"},
        {With(kPipe, {"--header-diameter", "0"}), "--header-diameter: must be greater than 0"},
        {With(kPipe, {"--header-diameter", "1e300"}), "--header-diameter: must be from 1 to 5000 mm"},
        {With(pipe, {"--rpm", "12000", "--baffle-half-angle", "0"}), "--baffle-half-angle: must be greater than 0 and less than 90"},
        {With(pipe, {"--rpm", "12000", "--baffle-half-angle", "90"}), "--baffle-half-angle: must be greater than 0 and less than 90"},
        {With(pipe, {"--rpm", "12000", "--diffuser-half-angle", "-4"}), "--diffuser-half-angle: must be greater than 0"},
        {With(pipe, {"--rpm", "1e9"}), "--rpm: must be from 1 to 100000 rpm"},
        {With(pipe, {"--rpm", "12000", "--method", "gas-temperature"}), "--gas-temperature: must be given"},
        {With(pipe, {"--rpm", "12000", "--method", "gas-temperature", "--gas-temperature", "-300"}),
         "--gas-temperature: must be greater than -273.15"},
        {With(pipe, {"--rpm", "12000", "--gas-temperature", "500"}), "--gas-temperature: only with --method gas-temperature"},
        {{"pipe", "--exhaust-duration", "190", "--rpm", "12000", "--header-diameter", "38"},
         "--header-diameter: leaves no room for the belly: header and cones are 238.579 mm longer"},
        {{"pipe", "--exhaust-duration", "190", "--rpm", "12000", "--header-diameter", "1.5", "--unit", "in"},
         "--header-diameter: leaves no room for the belly: header and cones are 9.4884 in longer"},
        {{"pipe", "--exhaust-duration", "190", "--rpm", "12000"}, "portcalc-cli: pipe: give --exhaust-duration"},
    };
    for (const Hostile& c : cases) {
        const ProcessResult r = Cli(c.args);
        std::string line;
        for (const std::string& a : c.args) {
            line += a + " ";
        }
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << line << r.err;
        EXPECT_EQ(r.out, "") << line;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << line << "\n" << r.err;
        EXPECT_EQ(r.err.find("nan"), std::string::npos) << line;
        EXPECT_EQ(r.err.find("inf"), std::string::npos) << line;
    }
}

}  // namespace

namespace {

TEST(WheelCommand, APdfWithItsEventsAsTextInEitherLanguage)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext")) {
        GTEST_SKIP() << "pdftotext not found (Debian: poppler-utils)";
    }
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("portcalc-wheel-" + std::to_string(::getpid()) + ".pdf");
    for (const auto& [language, words] : {std::pair{"en", "opens 85.0° ATDC"},
                                          std::pair{"de", "Zündung 16,0° v. OT"}}) {
        std::vector<std::string> args = {"wheel", PORTCALC_EXAMPLE, "--ignition", "16", "--language", language,
                                         "--output", pdf.string(), "--force"};
        if (std::string(language) == "de") {
            args.insert(args.end(), {"--decimal", ","});
        }
        const ProcessResult r = Cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const ProcessResult text = RunProcess("/usr/bin/pdftotext", {pdf.string(), "-"}, {});
        EXPECT_NE(text.out.find(words), std::string::npos) << text.out;
    }
    std::filesystem::remove(pdf);
    for (const auto& [args, said] :
         {std::pair{std::vector<std::string>{"--diameter", "50"}, "--diameter: must be from 80 to 1000 mm"},
          std::pair{std::vector<std::string>{"--ignition", "100"}, "--ignition: must be from 0 to 90"},
          std::pair{std::vector<std::string>{"--diameter", "900", "--output", "wheel.png"},
                    "--output: The drawing is 924 × 984 mm: as a PNG at 10 pixels a mm it would have 91 million"}}) {
        std::vector<std::string> all = {"wheel", PORTCALC_EXAMPLE};
        all.insert(all.end(), args.begin(), args.end());
        if (std::find(args.begin(), args.end(), "--output") == args.end()) {
            all.insert(all.end(), {"--output", pdf.string()});
        }
        const ProcessResult r = Cli(all);
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

}  // namespace

namespace {

TEST(PipeCommand, ConePatternsAndSideViewInOneRun)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext")) {
        GTEST_SKIP() << "pdftotext not found (Debian: poppler-utils)";
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string tag = std::to_string(::getpid());
    const std::filesystem::path patterns = dir / ("portcalc-cones-" + tag + ".pdf");
    const std::filesystem::path side = dir / ("portcalc-side-" + tag + ".png");
    // Two files drawn by Qt in one process.
    const ProcessResult r = Cli(With(kPipe, {"--header-diameter", "30", "--patterns", patterns.string(), "--side-view",
                                             side.string(), "--weld-allowance", "8", "--format", "json"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NEAR(nlohmann::json::parse(r.out)["tuned_length"].get<double>(), 683.683333333333333, 1e-9);
    const ProcessResult text = RunProcess("/usr/bin/pdftotext", {patterns.string(), "-"}, {});
    // R = slant · r2 / (r2 − r1) = 215.252 · 37.5 / 22.5 mm; 360° · 37.5 / R (mpmath).
    EXPECT_NE(text.out.find("R 358.8, r 143.5 mm, 37.63°"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("half-angle 6.00°"), std::string::npos) << text.out;
    EXPECT_GT(std::filesystem::file_size(side), 1000u);
    std::filesystem::remove(patterns);
    std::filesystem::remove(side);
    const ProcessResult bad = Cli(With(kPipe, {"--header-diameter", "30", "--patterns", "cones.txt"}));
    EXPECT_EQ(bad.exitCode, Code(ExitStatus::Error));
    EXPECT_NE(bad.err.find("--patterns: 'cones.txt': write it as .svg, .pdf or .png"), std::string::npos) << bad.err;
    const ProcessResult wide = Cli(With(kPipe, {"--header-diameter", "30", "--patterns", "c.svg", "--weld-allowance", "-1"}));
    EXPECT_NE(wide.err.find("--weld-allowance: must be from 0 to 50 mm"), std::string::npos) << wide.err;
}

}  // namespace

namespace {

// Drawings at 1:1 on the paper asked for: Letter, or Tabloid where one
// Letter sheet does not hold them; A4 and A3 by default.
TEST(DrawingPaper, TheMapTheWheelAndTheConesOnA4OrLetter)
{
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("portcalc-paper-" + std::to_string(::getpid()) + ".pdf");
    const std::string out = pdf.string();
    struct Case {
        std::vector<std::string> args;
        const char* mediaBox;  // in points: 1 in = 72
    };
    const std::vector<std::string> pipe = {"pipe", "--exhaust-duration", "194", "--rpm", "12000",
                                           "--header-diameter", "30", "--diffuser-half-angle", "6", "--patterns", out};
    const auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
        args.insert(args.end(), more);
        return args;
    };
    const Case cases[] = {
        {{"map", PORTCALC_EXAMPLE, "--output", out}, "/MediaBox [0 0 842.000000 595.000000]"},
        {{"map", PORTCALC_EXAMPLE, "--paper", "letter", "--output", out}, "/MediaBox [0 0 792.000000 612.000000]"},
        {{"wheel", PORTCALC_EXAMPLE, "--paper", "letter", "--output", out}, "/MediaBox [0 0 792.000000 1224.000000]"},
        {{"wheel", PORTCALC_EXAMPLE, "--diameter", "150", "--paper", "letter", "--output", out},
         "/MediaBox [0 0 612.000000 792.000000]"},
        {with(pipe, {"--paper", "letter"}), "/MediaBox [0 0 792.000000 612.000000]"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(pdf);
        const ProcessResult r = Cli(c.args);
        ASSERT_EQ(r.exitCode, 0) << c.args.front() << ": " << r.err;
        std::ifstream in(pdf, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(bytes.find(c.mediaBox), std::string::npos) << c.args.front() << " " << c.mediaBox;
    }
    std::filesystem::remove(pdf);
    const ProcessResult bad = Cli({"map", PORTCALC_EXAMPLE, "--paper", "a5", "--output", out});
    EXPECT_EQ(bad.exitCode, Code(ExitStatus::Usage));
    EXPECT_NE(bad.err.find("--paper"), std::string::npos) << bad.err;
}

}  // namespace

namespace {

TEST(HeadCommand, TheSquishDiagramIsWrittenWhereAskedAndNeedsABand)
{
    const std::filesystem::path svg =
        std::filesystem::temp_directory_path() / ("portcalc-squish-" + std::to_string(::getpid()) + ".svg");
    const std::vector<std::string> head = {"head", "--bore", "54", "--stroke", "54,5", "--rod", "110", "--head-volume",
                                           "8,5", "--exhaust-timing", "194", "--decimal", ","};
    std::vector<std::string> withBand = head;
    withBand.insert(withBand.end(), {"--squish-area-ratio", "0,5", "--squish-clearance", "0,8", "--rpm", "12000",
                                     "--squish-diagram", svg.string(), "--language", "de"});
    const ProcessResult r = Cli(withBand);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("id=\"squish-curve\""), std::string::npos);
    EXPECT_NE(text.find("Quetschgeschwindigkeit von Auslass schließt bis OT: Spitze "), std::string::npos);
    std::filesystem::remove(svg);
    std::vector<std::string> withoutBand = head;
    withoutBand.insert(withoutBand.end(), {"--squish-diagram", svg.string()});
    const ProcessResult bad = Cli(withoutBand);
    EXPECT_EQ(bad.exitCode, Code(ExitStatus::Usage));
    EXPECT_NE(bad.err.find("--squish-area-ratio"), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(svg));
}

}  // namespace
