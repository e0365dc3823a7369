// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "exit_status.h"
#include "run_process.h"

// The subcommands of the real portcalc-cli, end to end.

using namespace portcalc::test;
using portcalc::cli::Code;
using portcalc::cli::ExitStatus;

namespace {

// Runs the built portcalc-cli as a child process and checks what a user or a script gets from it:
// exit code, standard output, standard error and written files. Tests pass their arguments through
// Cli, or through CliWithInput when the program must read standard input; both end in RunProcess.
// Expected figures are worked from the crank geometry, written down as numbers, or taken from a
// second run of the program that must agree. Input profiles are the shipped example, an edited
// copy of it, or text built here, and temporary files are removed by the test that made them.
const std::vector<std::pair<std::string, std::string>> kNoLocale = {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", ""}};
// LC_ALL overrides LC_NUMERIC, which overrides LANG, and an empty value counts as not set. The
// first two are therefore emptied here, or a value inherited from the developer's shell would hide
// the German LANG.
const std::vector<std::pair<std::string, std::string>> kGerman = {{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "de_DE.UTF-8"}};

// Without an explicit environment a run has no locale, so the numbers in expected outputs can be
// written with a point whatever the language of the machine that runs the tests.
ProcessResult Cli(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env = kNoLocale)
{
    return RunProcess(PORTCALC_CLI, args, env);
}

// Runs with stdin from a file of that text.
ProcessResult CliWithInput(const std::vector<std::string>& args, const std::string& input,
                           const std::vector<std::pair<std::string, std::string>>& env = kNoLocale)
{
    // The process id keeps test programs running at the same time apart. Calls within one process
    // share the name, which works because each call waits for its run and removes the file before
    // it returns.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("portcalc-batch-" + std::to_string(::getpid()) + ".csv");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it.
    std::ofstream(file) << input;
    // With sh -c the first argument after the script becomes $0, here the program, and the rest
    // become $@. The quotes keep each argument whole, even an empty one or one with blanks. exec
    // replaces the shell, so the exit code collected is the program's own.
    std::vector<std::string> shellArgs = {"-c", "exec \"$0\" \"$@\" < \"" + file.string() + "\"", PORTCALC_CLI};
    shellArgs.insert(shellArgs.end(), args.begin(), args.end());
    ProcessResult r = RunProcess("/bin/sh", shellArgs, env);
    std::filesystem::remove(file);
    return r;
}

// The tolerance is relative, so one macro serves figures of very different size: 127944.678 may be
// off by about 1.3e-4, but 0.0206 only by about 2e-11. An expected value of 0 would leave no
// tolerance at all.
#define EXPECT_CLOSE(actual, expected) EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-9) << #actual

TEST(PlanCommand, WarnsOnStandardErrorOfAPortTooWideAndKeepsTheOutput)
{
    // The example's exhaust is 38 mm on a 54 mm bore: 70.4 %, past 70 %.
    for (const char* command : {"plan", "map"}) {
        // Only map writes this file. It needs --force in case an earlier run that stopped half-way
        // left the file behind; plan prints to standard output and never touches it.
        const std::string svg = (std::filesystem::temp_directory_path() / "portcalc-warned-map.svg").string();
        const ProcessResult r = std::string(command) == "plan"
                                    ? Cli({"plan", PORTCALC_EXAMPLE, "--format", "json"})
                                    : Cli({"map", PORTCALC_EXAMPLE, "--output", svg, "--force"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The whole of standard error is compared, so the warning must come exactly once and
        // alone. It is no failure: the exit code checked above stays 0.
        EXPECT_EQ(r.err, "portcalc-cli: Warning: 'Exhaust' is 70.4 % of the bore wide, past Jennings' limit of 70 % "
                         "for the rings\n")
            << command;
        if (std::string(command) == "plan") {
            // accept parses without throwing and returns false when anything but one JSON value is
            // there, so a warning line mixed into standard output would be caught.
            EXPECT_TRUE(nlohmann::json::accept(r.out));  // stdout stays the JSON alone
        }
        // For plan there is no such file; remove then returns false and does not throw.
        std::filesystem::remove(svg);
    }
}

TEST(PlanCommand, JsonCarriesTheWorkedExampleAtFullPrecision)
{
    const ProcessResult r = Cli({"plan", PORTCALC_EXAMPLE, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // The swept volume is pi/4 × 54² × 54.5 = 124817 mm³, or 124.817 cm³.
    EXPECT_CLOSE(json["swept_volume_cm3"].get<double>(), 124.817046923);
    ASSERT_EQ(json["ports"].size(), 5U);
    EXPECT_EQ(json["ports"][0]["name"], "Exhaust");
    // A timing of 194° is centred on BDC, so the port opens 180 - 97 = 83° after TDC. The crown
    // has then dropped 27.306 mm, and the deck of 1.2 mm makes the edge 28.506 mm.
    EXPECT_CLOSE(json["ports"][0]["edge_mm"].get<double>(), 28.5060509624);
    EXPECT_CLOSE(json["ports"][0]["angle_area_mm2deg"].get<double>(), 127944.678392);
    EXPECT_CLOSE(json["exhaust"]["sta_s_per_m"].get<double>(), 0.0205997509828);
    EXPECT_CLOSE(json["transfer"]["sta_s_per_m"].get<double>(), 0.00819345676602);
    // Blowdown is half the difference of the exhaust and transfer timings, (194 - 130) / 2 = 32.
    // These are small whole numbers that a double holds exactly, so the check needs no tolerance.
    EXPECT_EQ(json["blowdown"]["deg"].get<double>(), 32.0);
    EXPECT_CLOSE(json["blowdown"]["sta_s_per_m"].get<double>(), 0.00134253398597);
    // The last port is looked at here, so the full set of fields is shown to be there beyond the
    // first port, whose values are checked above.
    for (const char* field : {"timing_deg", "opens_deg", "closes_deg", "open_time_ms", "time_area_mm2s", "sta_s_per_m"}) {
        EXPECT_TRUE(json["ports"][4].contains(field)) << field;
    }
}

TEST(PlanCommand, TextAndCsvFollowTheDecimalSeparator)
{
    const ProcessResult text = Cli({"plan", PORTCALC_EXAMPLE}, kGerman);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The German locale changes the decimal mark and nothing else in this line: the speed carries
    // no thousands separator. The blowdown time below is 32 / (6 × 12000) s = 0.444 ms.
    EXPECT_NE(text.out.find("Swept volume 124,817 cm³ at 12000 rpm"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Blowdown 32,00 ° = 0,444 ms"), std::string::npos) << text.out;

    // With a decimal comma the cells are separated by semicolons, as a comma would split a number
    // in two. Giving --decimal "." outweighs the locale and brings the comma back as cell
    // separator, which the last run checks.
    const ProcessResult csv = Cli({"plan", PORTCALC_EXAMPLE, "--format", "csv"}, kGerman);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("name;kind;timing_deg;edge_mm;", 0), 0U) << csv.out;
    EXPECT_NE(csv.out.find("Exhaust;exhaust;194;28,50605096235"), std::string::npos) << csv.out;
    const ProcessResult point = Cli({"plan", PORTCALC_EXAMPLE, "--format", "csv", "--decimal", "."}, kGerman);
    EXPECT_NE(point.out.find("Exhaust,exhaust,194,28.50605096235"), std::string::npos) << point.out;
}

// The fields of one CSV line, quotes honoured.
std::size_t CsvFieldCount(const std::string& line, char separator)
{
    // Separators stand between fields, so the count starts at one, and an empty line counts as one
    // field. With a comma as separator, a,"b,c",d has three fields: the comma inside the quotes is
    // skipped.
    std::size_t fields = 1;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            // A doubled quote inside a quoted cell toggles twice and so leaves the state as it
            // was, which is why it needs no case of its own.
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            ++fields;
        }
    }
    return fields;
}

// A CSV is rows of one width and nothing else: a spreadsheet reads every
// line as a row, so a sentence after the table, or a row short of a field,
// is a fault. Every command that writes CSV, in both separators.
TEST(Csv, EveryCsvIsRowsOfOneWidth)
{
    const std::filesystem::path changed =
        std::filesystem::temp_directory_path() / ("portcalc-csv-" + std::to_string(::getpid()) + ".portplan.json");
    {
        // The copy differs from the example in stroke, exhaust timing and head, so compare has
        // both an engine change and a port change to write, and the plan has head values too. More
        // kinds of row then pass through the width check.
        nlohmann::json profile = nlohmann::json::parse(std::ifstream(PORTCALC_EXAMPLE));
        profile["engine"]["stroke_mm"] = 55;
        profile["ports"][0]["timing_deg"] = 196;
        profile["head"] = {{"volume_cm3", 8.5}, {"squish_area_ratio", 0.5}, {"squish_clearance_mm", 1.0}};
        std::ofstream(changed) << profile.dump();
    }
    const std::vector<std::vector<std::string>> commands = {
        {"plan", PORTCALC_EXAMPLE},
        {"plan", changed.string(), "--target", "Exhaust=197", "--gasket", "0.3"},
        {"compare", PORTCALC_EXAMPLE, changed.string()},
        {"reference", PORTCALC_EXAMPLE},
        {"head", "--bore", "54", "--stroke", "54.5", "--rod", "110", "--head-volume", "8.5", "--exhaust-timing", "190",
         "--squish-area-ratio", "0.5", "--squish-clearance", "1", "--rpm", "12000", "--crankcase-volume", "400"},
        {"pipe", "--exhaust-duration", "190", "--rpm", "8000", "--header-diameter", "38"},
        {"table", "--stroke", "54.5", "--rod", "110", "--from", "80", "--to", "100", "--step", "10"},
    };
    for (const auto& [decimal, separator] : {std::pair{".", ','}, std::pair{",", ';'}}) {
        for (std::vector<std::string> args : commands) {
            // Numbers typed with the separator in force; paths as they are.
            for (std::string& arg : args) {
                // An argument with a slash is a path, and changing its points would name another
                // file. The others are numbers, option names or words: 54.5 becomes 54,5 in the
                // comma round, and nothing changes in the point round.
                if (arg.find('/') == std::string::npos) {
                    std::replace(arg.begin(), arg.end(), '.', decimal[0]);
                }
            }
            // args is the loop's own copy, so the options appended and the points replaced here do
            // not carry over into the round with the other separator.
            args.insert(args.end(), {"--format", "csv", "--decimal", decimal});
            const ProcessResult r = Cli(args);
            ASSERT_EQ(r.exitCode, 0) << args[0] << ": " << r.err;
            std::istringstream lines(r.out);
            std::string header;
            ASSERT_TRUE(std::getline(lines, header)) << args[0];
            // The header sets the width for its own output, so commands may have different
            // columns. The check that the width is above 1 matters: with the wrong separator each
            // line would count as one field, and all rows would agree for nothing.
            const std::size_t width = CsvFieldCount(header, separator);
            EXPECT_GT(width, 1U) << args[0] << ": " << header;
            std::size_t rows = 0;
            for (std::string line; std::getline(lines, line); ++rows) {
                EXPECT_EQ(CsvFieldCount(line, separator), width) << args[0] << " " << decimal << ": " << line;
            }
            // A header alone would pass the loop without one comparison, so at least one data row
            // is required.
            EXPECT_GE(rows, 1U) << args[0];
        }
    }
    std::filesystem::remove(changed);
}

TEST(PlanCommand, TargetsAndGasket)
{
    const ProcessResult r =
        Cli({"plan", PORTCALC_EXAMPLE, "--format", "json", "--target", "Exhaust=196", "--gasket", "0.3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // The edge is measured downwards from the top, so a longer timing needs a smaller figure:
    // going from 194° to 196° gives a negative file_mm, metal removed upwards.
    EXPECT_LT(json["ports"][0]["file_mm"].get<double>(), 0.0);
    // A thicker base gasket lifts the cylinder and its ports with it. The exhaust then opens
    // earlier and closes later, so its timing grows past 194°, while the deck grows from 1.2 to
    // 1.5 mm.
    EXPECT_GT(json["ports"][0]["timing_with_gasket_deg"].get<double>(), 194.0);
    EXPECT_NEAR(json["deck_with_gasket_mm"].get<double>(), 1.5, 1e-12);
    // Only the exhaust has a target, so the next port must lack the field altogether instead of
    // carrying a zero that would read as no work to do.
    EXPECT_FALSE(json["ports"][1].contains("file_mm"));
}

// --unit in: the text's lengths and the gasket typed in inches, the figures
// the same as for the same lengths in millimetres (an inch is 25.4 mm).
TEST(PlanCommand, InchesForTheTextAndTheGasket)
{
    // 0.254 mm is 0.01 in, so both runs describe the same gasket. The JSON of this run supplies
    // the full-precision figures that the inch text is held against.
    const ProcessResult mm = Cli({"plan", PORTCALC_EXAMPLE, "--format", "json", "--gasket", "0.254"});
    ASSERT_EQ(mm.exitCode, 0) << mm.err;
    const auto json = nlohmann::json::parse(mm.out);
    const ProcessResult in = Cli({"plan", PORTCALC_EXAMPLE, "--unit", "in", "--gasket", "0.01"});
    ASSERT_EQ(in.exitCode, 0) << in.err;
    EXPECT_NE(in.out.find("Edge in"), std::string::npos) << in.out;
    char edge[32];
    // The expected cell is made by the same rounding a reader sees: 28.506 mm / 25.4 = 1.1223 in,
    // to four places. Timings stay in degrees whatever the unit, so the next one is only rounded
    // to two places.
    std::snprintf(edge, sizeof edge, "%.4f", json["ports"][0]["edge_mm"].get<double>() / 25.4);
    char withGasket[32];
    std::snprintf(withGasket, sizeof withGasket, "%.2f", json["ports"][0]["timing_with_gasket_deg"].get<double>());
    std::istringstream lines(in.out);
    std::string line;
    bool exhaust = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("Exhaust  ")) {  // the row, not the totals
            exhaust = true;
            // The blanks around the number make it a whole cell, so that a longer number
            // containing the same digits does not match.
            EXPECT_NE(line.find(std::string(" ") + edge + " "), std::string::npos) << line << " lacks " << edge;
            EXPECT_NE(line.find(std::string(" ") + withGasket), std::string::npos) << line << " lacks " << withGasket;
        }
    }
    // Without this flag the test would pass when no line began with the padded name, as the checks
    // inside the loop would never run.
    EXPECT_TRUE(exhaust) << in.out;
    // 1.2 mm + 0.254 mm = 1.454 mm = 0.05724 in.
    EXPECT_NE(in.out.find("Deck with the gasket change 0.0572 in"), std::string::npos) << in.out;
    EXPECT_EQ(Cli({"plan", PORTCALC_EXAMPLE, "--unit", "ft"}).exitCode, 2);
}

TEST(PlanCommand, BadInputIsOneLineAndNothingOnStdout)
{
    // The cases fall in two groups. Arguments that can be parsed but name a missing file, an
    // unknown port or no number end with Error; an unknown format or a missing FILE is a wrong
    // command line and ends with Usage.
    const struct {
        std::vector<std::string> args;
        const char* says;
        ExitStatus status;
    } cases[] = {
        {{"plan", "/nonexistent/x.portplan.json"}, "portcalc-cli: /nonexistent/x.portplan.json: cannot be read", ExitStatus::Error},
        {{"plan", PORTCALC_EXAMPLE, "--target", "Nope=190"}, "portcalc-cli: --target: no port is named 'Nope'", ExitStatus::Error},
        {{"plan", PORTCALC_EXAMPLE, "--rpm", "fast"}, "portcalc-cli: --rpm: 'fast' is no number", ExitStatus::Error},
        {{"plan", PORTCALC_EXAMPLE, "--format", "xml"}, "portcalc-cli: --format: xml not in", ExitStatus::Usage},
        {{"plan"}, "portcalc-cli: FILE is required", ExitStatus::Usage},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, Code(c.status)) << c.says;
        // rfind with position 0 can only match at the start, so this compares the beginning of the
        // message. The list of formats after "not in" is left open.
        EXPECT_EQ(r.err.rfind(c.says, 0), 0U) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(TableCommand, RowsInEveryFormat)
{
    const ProcessResult json = Cli({"table", "--stroke", "54.5", "--rod", "110", "--deck", "1.2", "--step", "0.1",
                                    "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto rows = nlohmann::json::parse(json.out);
    // From 0° to 360° in steps of 0.1° there are 3600 steps and, with both ends included, 3601
    // rows. Row 830 is therefore 83.0°.
    ASSERT_EQ(rows.size(), 3601U);
    EXPECT_NEAR(rows[830]["crank_deg"].get<double>(), 83.0, 1e-9);
    EXPECT_NEAR(rows[830]["below_reference_mm"].get<double>(), 28.5060509624, 1e-9);
    // The port timing is 360 - 2 × 83 = 194, the timing of a port whose edge the crown passes at
    // this crank angle.
    EXPECT_NEAR(rows[830]["port_timing_deg"].get<double>(), 194.0, 1e-9);

    // No deck is given here, so both length columns show the same 27.3061. The German locale
    // applies to input as well as output: the stroke is typed as 54,5. Comparing the whole text
    // also fixes the column widths.
    const ProcessResult text = Cli({"table", "--stroke", "54,5", "--rod", "110", "--from", "83", "--to", "83"}, kGerman);
    EXPECT_EQ(text.out, "Crank °  Below TDC mm  Below reference mm  Port timing °\n"
                        "  83,00       27,3061             27,3061         194,00\n");
    // Half the stroke is 27.25 mm, and a rod of 20 mm could not turn round on that crank.
    const ProcessResult bad = Cli({"table", "--stroke", "54.5", "--rod", "20"});
    EXPECT_EQ(bad.exitCode, Code(ExitStatus::Error));
    EXPECT_EQ(bad.err, "portcalc-cli: --rod: must be longer than the crank radius (half the stroke)\n");
}

// A refusal that names another value names it as the user gave it: by
// its option, never by the profile's key.
TEST(CommandLine, ARefusalNamesTheOtherValueByItsOption)
{
    // With a stroke of 54 mm the rod may be at most 54000 mm, far below 1e9. The limit is worded
    // with --stroke since these users typed options and have no file with a stroke_mm in it.
    const struct {
        std::vector<std::string> args;
        const char* refused;
    } cases[] = {
        {{"table", "--stroke", "54", "--rod", "1e9"}, "portcalc-cli: --rod: must be at most 1000 × --stroke\n"},
        {{"head", "--bore", "54", "--stroke", "54", "--rod", "1e9", "--exhaust-timing", "190", "--head-volume", "10"},
         "portcalc-cli: --rod: must be at most 1000 × --stroke\n"},
        {{"table", "--stroke", "54", "--rod", "110", "--deck", "1e9"},
         "portcalc-cli: --deck: must be from -5000 to 5000 mm\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult r = Cli(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args[0];
        EXPECT_EQ(r.err, c.refused) << c.args[0];
        EXPECT_EQ(r.out, "");
    }
}

TEST(IgnitionCommand, BothWays)
{
    const ProcessResult mm = Cli({"ignition", "--stroke", "54.5", "--rod", "110", "--degrees", "18", "--format", "json"});
    ASSERT_EQ(mm.exitCode, 0) << mm.err;
    const double drop = nlohmann::json::parse(mm.out)["mm_before_tdc"].get<double>();
    // The crown's drop 18° before TDC, from the crank triangle.
    const double a = 18 * M_PI / 180;
    // At TDC the crown is radius plus rod from the crank centre; at angle a it is 27.25 cos a plus
    // the root. The difference is the drop, about 1.66 mm at 18°. The tolerance of 1e-12 shows
    // that the JSON carries the figure at full precision.
    EXPECT_NEAR(drop, 27.25 + 110 - 27.25 * std::cos(a) - std::sqrt(110.0 * 110 - std::pow(27.25 * std::sin(a), 2)), 1e-12);
    // The way back starts from the drop just received. std::to_string writes only six decimals, so
    // the angle returns to within 1e-4 of 18° and not closer.
    const ProcessResult back =
        Cli({"ignition", "--stroke", "54.5", "--rod", "110", "--mm", std::to_string(drop), "--format", "json"});
    EXPECT_NEAR(nlohmann::json::parse(back.out)["degrees_before_tdc"].get<double>(), 18.0, 1e-4);
    // The two questions exclude each other: giving neither --degrees nor --mm is a usage error,
    // and so is giving both.
    EXPECT_EQ(Cli({"ignition", "--stroke", "54.5", "--rod", "110"}).exitCode, Code(ExitStatus::Usage));
    EXPECT_EQ(Cli({"ignition", "--stroke", "54.5", "--rod", "110", "--degrees", "1", "--mm", "1"}).exitCode,
              Code(ExitStatus::Usage));
}

// Each batch row is answered exactly as the twin answers the same entries.
TEST(BatchCommand, EachRowAsTheTwinAnswersIt)
{
    // The columns are stroke, rod, timing, squish and english. The rows cover plain results with
    // and without squish, text that is no number, a missing entry, a rod too short for the crank,
    // numbers far out of range, blanks around a number and a negative timing.
    const std::vector<std::vector<std::string>> rows = {
        {"54.5", "110", "190", "1.2", "0"}, {"54.5", "110", "190", "", "0"},  {"abc", "110", "190", "", "0"},
        {"", "110", "190", "", "1"},        {"54.5", "20", "180", "", "0"},   {"54.5", "110", "1E19", "", "0"},
        {"1E400", "110", "190", "", "1"},   {" 54.5 ", "110", "-40", "", "0"},
    };
    std::string input = "stroke,rod,timing,squish,english\n";
    for (const auto& row : rows) {
        input += row[0] + "," + row[1] + "," + row[2] + "," + row[3] + "," + row[4] + "\n";
    }
    const ProcessResult batch = CliWithInput({"batch", "--format", "json"}, input);
    // Rows that fail do not fail the batch: the exit code is 0, and what went wrong with a row
    // stands in its own status and message.
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    const auto answers = nlohmann::json::parse(batch.out);
    ASSERT_EQ(answers.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string> args = {"--stroke", rows[i][0], "--rod", rows[i][1], "--timing", rows[i][2]};
        // An empty squish cell means that squish is left out of the calculation. On the command
        // line that is said by leaving out the option, not by passing an empty value.
        if (!rows[i][3].empty()) {
            args.insert(args.end(), {"--squish", rows[i][3]});
        }
        if (rows[i][4] == "1") {
            args.push_back("--english");
        }
        const ProcessResult twin = Cli(args);
        SCOPED_TRACE(i);
        EXPECT_EQ(answers[i]["status"].get<int>(), twin.exitCode);
        // The single run ends its result with a line break that the JSON string does not hold.
        // When the single run printed nothing, the batch result must be empty too, so no line
        // break is added.
        EXPECT_EQ(answers[i]["result"].get<std::string>() + (twin.out.empty() ? "" : "\n"), twin.out);
        std::string message = twin.err;
        // The trailing line breaks go first, or the loop below would turn the last one into a
        // dangling " / ".
        while (!message.empty() && message.back() == '\n') {
            message.pop_back();
        }
        std::string::size_type at = 0;
        while ((at = message.find('\n', at)) != std::string::npos) {
            // A batch message is one line, so inner line breaks appear as " / ": "a\nb" becomes "a
            // / b". The search goes on from the same position and still ends, because the inserted
            // text has no line break in it.
            message.replace(at, 1, " / ");
        }
        EXPECT_EQ(answers[i]["message"].get<std::string>(), message);
    }
}

TEST(BatchCommand, CsvWithTheLocaleSeparatorsAndBadRows)
{
    const ProcessResult r = CliWithInput(
        {"batch"}, "stroke;rod;edge;squish;english\r\n32,4;87,4;31,94;0,92;1\r\n32,4;87,4\r\n1;2;3;4;yes\r\n", kGerman);
    // Two of the three rows are bad, and the run still succeeds.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The answers keep the order of the input, so a row can be found again by its place. The short
    // row is filled up with empty cells to the header's five before result, status and message
    // follow, and so all lines keep one width. Status 2 marks rows that could not be taken as a
    // calculation at all.
    EXPECT_EQ(r.out, "stroke;rod;edge;squish;english;result;status;message\n"
                     "32,4;87,4;31,94;0,92;1;52,5677354181677;0;\n"
                     "32,4;87,4;;;;;2;the row has 2 cells, the header 5\n"
                     "1;2;3;4;yes;;2;english must be 0 or 1\n");
    // A header whose columns are not known gives no row a meaning, so the whole input is refused
    // and not even a header is printed.
    const ProcessResult header = CliWithInput({"batch"}, "a,b\n1,2\n");
    EXPECT_EQ(header.exitCode, Code(ExitStatus::Error));
    EXPECT_EQ(header.out, "");
}

TEST(CommandLine, VersionAndHelpPerSubcommand)
{
    const ProcessResult version = Cli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "portcalc-cli " PORTCALC_VERSION_TEXT "\n");
    for (const char* sub : {"plan", "table", "ignition", "batch"}) {
        const ProcessResult help = Cli({sub, "--help"});
        EXPECT_EQ(help.exitCode, 0) << sub;
        // The help must name the subcommand after the program, so the general help shown in its
        // place would not pass.
        EXPECT_NE(help.out.find(std::string("portcalc-cli ") + sub), std::string::npos) << help.out;
    }
}

// A profile in a file of its own, removed with the test.
class ProfileFile {
public:
    // The process id separates test programs running at the same time, and the counter separates
    // the objects within one, so two profiles in one test never share a file. The stream in the
    // body is a temporary and closes before the constructor returns.
    explicit ProfileFile(const std::string& text)
        : path_((std::filesystem::temp_directory_path() /
                 ("portcalc-cli-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) + ".portplan.json"))
                    .string())
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    // The file goes with the object, so the object must outlive the last run that reads its path.
    // The tests keep it as a named local for that reason.
    ~ProfileFile() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::string path_;
};

// The parts are joined as text, so a case can hold what a JSON value could not keep, such as 1e400
// or the same key twice. Messages that give a position count from this prefix: it is 71
// characters, the bore's value starts 12 later, and so the error is at 1:84. Changing a blank here
// moves it.
std::string ProfileWith(const std::string& engine, const std::string& ports)
{
    return R"({"format": "portcalc-plan", "version": 1, "name": "Hostile", "engine": )" + engine +
           R"(, "ports": )" + ports + "}";
}

// A valid engine and valid ports. A case replaces one of them and keeps the other, so only the
// replaced part can be the cause of a refusal.
const std::string kGoodEngine = R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000})";
const std::string kGoodPorts =
    R"([{"name": "Exhaust", "kind": "exhaust", "timing_deg": 194, "width_mm": 38, "corner_radius_mm": 6},
        {"name": "Transfer", "kind": "transfer", "timing_deg": 130, "width_mm": 14, "corner_radius_mm": 2}])";

// Files a user can be sent: each refused with one line naming what is wrong,
// exit status 1 and nothing on stdout; none aborts, none prints inf or nan.
TEST(PlanCommand, HostileProfilesAreRefusedWithTheirReason)
{
    // 1e400 and the 400 digits do not fit the number type they are read into, so they are refused
    // with their position in the file. A rod of 1e308 is a finite double and gets through reading;
    // it is the rule against the stroke that stops it.
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> extra;
        std::string says;  // after "portcalc-cli: FILE"
    } cases[] = {
        {"BoreBeyondADouble", ProfileWith(R"({"bore_mm": 1e400, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 1})", kGoodPorts),
         {}, ":1:84: engine.bore_mm: the number is too large"},
        {"VersionOf400Digits", R"({"format": "portcalc-plan", "version": )" + std::string(400, '7') + "}", {},
         ":1:40: version: the number is too large"},
        {"RodOf1e308", ProfileWith(R"({"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 1e308, "deck_mm": 1.2, "rpm": 1})", kGoodPorts),
         {}, ": engine.rod_mm: must be at most 1000 × stroke_mm"},
        {"KeyGivenTwice", ProfileWith(kGoodEngine, R"([{"name": "E", "name": "F"}])"), {}, ": ports[0].name: given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is written once per case and read by the runs of both formats.
        const ProfileFile file(c.text);
        std::vector<std::string> args = {"plan", file.path()};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        for (const char* format : {"text", "json"}) {
            std::vector<std::string> withFormat = args;
            withFormat.insert(withFormat.end(), {"--format", format});
            const ProcessResult r = Cli(withFormat);
            EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
            // The comparison covers all of standard error, so a second line or a different path
            // would fail. Asking for JSON does not change this: the refusal is still plain text,
            // and standard output stays empty.
            EXPECT_EQ(r.err, "portcalc-cli: " + file.path() + c.says + "\n");
            EXPECT_EQ(r.out, "");
        }
    }
}

// The engine's values as options, in place of the profile's: read as the
// window reads them, held to the plan's rules, refused by their option.
TEST(PlanCommand, EngineOptionsStandInForTheProfilesValues)
{
    // 60 mm of stroke on the 54 mm bore: pi/4 * 54^2 * 60 mm^3 = 137.413263 cm^3.
    // The exhaust at 194 deg opens 83 deg after TDC; with r = 30 and L = 200 the
    // crown has travelled r(1 - cos 83) + L - sqrt(L^2 - r^2 sin^2 83) = 28.572924
    // mm, below the 1.2 mm deck: 29.772924 mm.
    ProcessResult r = Cli({"plan", PORTCALC_EXAMPLE, "--stroke", "60", "--rod", "200", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    nlohmann::json json = nlohmann::json::parse(r.out);
    // The expected values are given to six decimals, hence the tolerance of 1e-6 here where
    // figures known more closely get a tighter one.
    EXPECT_NEAR(json["swept_volume_cm3"].get<double>(), 137.413263, 1e-6);
    EXPECT_NEAR(json["ports"][0]["edge_mm"].get<double>(), 29.772924, 1e-6);
    // A length in --unit: 2.5 in of stroke is 63.5 mm, pi/4 * 54^2 * 63.5 = 145.429037 cm^3.
    r = Cli({"plan", PORTCALC_EXAMPLE, "--unit", "in", "--stroke", "2.5", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NEAR(nlohmann::json::parse(r.out)["swept_volume_cm3"].get<double>(), 145.429037, 1e-6);

    struct Refusal {
        std::vector<std::string> options;
        std::string said;
    };
    // The options are checked together with what the profile supplies. A rod of 20 is held against
    // the profile's stroke of 54.5, half of which is 27.25. In the last row the stroke given
    // beside it counts: 1000 × 40 = 40000 is below 41000, though the profile's own stroke would
    // have allowed 54500.
    const Refusal refusals[] = {
        {{"--bore", "0"}, "portcalc-cli: --bore: must be greater than 0\n"},
        {{"--stroke", "x"}, "portcalc-cli: --stroke: 'x' is not a number\n"},
        {{"--rod", "20"}, "portcalc-cli: --rod: must be longer than the crank radius (half the stroke)\n"},
        {{"--rod", "41000", "--stroke", "40"}, "portcalc-cli: --rod: must be at most 1000 × --stroke\n"},
    };
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> args = {"plan", PORTCALC_EXAMPLE};
        args.insert(args.end(), refusal.options.begin(), refusal.options.end());
        r = Cli(args);
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << refusal.options[0];
        EXPECT_EQ(r.err, refusal.said);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(PlanCommand, QuestionsBeyondTheirBoundsAreRefused)
{
    const ProfileFile file(ProfileWith(kGoodEngine, kGoodPorts));
    // A gasket of 100 mm lifts the exhaust's edge, 28.5 mm below the crown at TDC, to 71.5 mm
    // above it. 1e-320 can still be read as a very small double and fails the range, while 1e400
    // is too large to be read at all. 360° is refused as a timing because the bounds themselves
    // are excluded.
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--gasket", "100"},
         "--gasket: with the base gasket 100.000 mm thicker, 'Exhaust' would never close: its upper edge would be "
         "above the crown at TDC"},
        {{"--rpm", "1e-320"}, "--rpm: must be from 1 to 100000 rpm"},
        {{"--rpm", "1e400"}, "--rpm: '1e400' is too large"},
        {{"--target", "Exhaust=190", "--target", "Exhaust=196"},
         "--target: 'Exhaust' is given twice; give each port one wanted timing"},
        {{"--target", "Exhaust=360"}, "--target: 'Exhaust': the timing must be between 0 and 360 degrees"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"plan", file.path()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProcessResult r = Cli(args);
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << c.says;
        EXPECT_EQ(r.err, "portcalc-cli: " + c.says + "\n");
        EXPECT_EQ(r.out, "");
    }
}

// The head sits on the cylinder: the command line refuses a gasket that
// closes the squish clearance as the file and the window do, at the edge
// itself, and offers no such gasket for a wanted timing.
TEST(PlanCommand, AGasketThatClosesTheSquishClearanceIsRefused)
{
    // The head is the part that matters here: its squish clearance of 1.0 mm is the most that a
    // thinner gasket may take away.
    const ProfileFile file(R"({"format": "portcalc-plan", "version": 3, "name": "Squish",
        "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000},
        "ports": [{"name": "Exhaust", "kind": "exhaust", "timing_deg": 194, "width_mm": 30},
                  {"name": "Transfer", "kind": "transfer", "timing_deg": 130, "width_mm": 14, "count": 2}],
        "head": {"volume_cm3": 8, "squish_area_ratio": 0.5, "squish_clearance_mm": 1.0}})");
    const std::string refused = "portcalc-cli: --gasket: would close the squish clearance of 1 mm: the piston would hit the head\n";
    // -1.2 goes past the clearance and -1 uses it up exactly. Both are refused, so a remaining
    // clearance of 0 counts as contact; -0.9 below leaves 0.1 mm and is accepted.
    for (const char* gasket : {"-1.2", "-1"}) {
        const ProcessResult r = Cli({"plan", file.path(), "--gasket", gasket});
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << gasket;
        EXPECT_EQ(r.err, refused) << gasket;
        EXPECT_EQ(r.out, "") << gasket;
    }
    EXPECT_EQ(Cli({"plan", file.path(), "--gasket", "-0.9"}).exitCode, 0);
    // 180° asks for a gasket 3.4 mm thinner: the file is the only way, and no gasket is offered.
    auto json = nlohmann::json::parse(Cli({"plan", file.path(), "--target", "Exhaust=180", "--format", "json"}).out);
    // At 180° the port opens 90° after TDC, where the crown has dropped 30.68 mm against 27.31 mm
    // at 83°. The edge would have to be 3.37 mm lower, more than the 1 mm a gasket could give.
    EXPECT_GT(json["ports"][0]["file_mm"].get<double>(), 1.0);
    EXPECT_FALSE(json["ports"][0].contains("gasket_for_wanted_mm"));
    json = nlohmann::json::parse(Cli({"plan", file.path(), "--target", "Exhaust=195", "--format", "json"}).out);
    // The counterpart: 195° needs the edge about 0.24 mm higher. A thicker gasket does that and
    // moves the head away from the piston, so it is offered.
    EXPECT_GT(json["ports"][0]["gasket_for_wanted_mm"].get<double>(), 0.0);
}

// Names a profile may carry, each aimed at what reads the output: a
// spreadsheet's formulas, a terminal's controls, the reading order.
const std::vector<std::string> kHostileNames = {
    "=HYPERLINK(\"http://x\",\"y\")", "+1+1", "-2+3", "@SUM(A1)", "\tTab", "\u009b31m", "abc\u202edcba",
    "\u001b[31mRED", "bell\u0007", "del\u007f",
};

// Builds the ports as JSON values and not as text, so that dump escapes the quotes and the control
// characters below 0x20 in the names. The exhaust comes after the given names, which keeps port i
// and name i together for the comparison by index.
std::string PortsNamed(const std::vector<std::string>& names)
{
    nlohmann::json ports = nlohmann::json::array();
    double timing = 120;
    for (const std::string& name : names) {
        // The timing rises by 2° with each port, from 122° to 140° for ten names, so the transfers
        // differ from each other and stay well under the exhaust's 190°.
        ports.push_back({{"name", name}, {"kind", "transfer"}, {"timing_deg", timing += 2}, {"width_mm", 10}});
    }
    ports.push_back({{"name", "Exhaust"}, {"kind", "exhaust"}, {"timing_deg", 190}, {"width_mm", 30}});
    return ports.dump();
}

// Looks for characters that a terminal acts on, byte by byte in UTF-8. Line breaks and tabs are
// let through, as ordinary output uses them. Beyond ASCII it knows two groups by their encoding:
// U+009B is C2 9B, and U+202E is E2 80 AE.
bool HasRawControls(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed, and then a byte such as 0xC2 would be negative and match none of the
        // comparisons below.
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7F) {
            return true;
        }
        // At the last byte 0 stands for the missing neighbour. It lies outside both ranges tested,
        // so a sequence cut short at the end is not taken for a control.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            return true;  // C1
        }
        // The length is tested before the third byte is read.
        if (c == 0xE2 && next == 0x80 && i + 2 < text.size() &&
            static_cast<unsigned char>(text[i + 2]) >= 0xAA && static_cast<unsigned char>(text[i + 2]) <= 0xAE) {
            return true;  // U+202A..U+202E
        }
    }
    return false;
}

TEST(PlanCommand, HostileNamesCannotSteerATerminalOrASpreadsheet)
{
    const ProfileFile file(ProfileWith(kGoodEngine, PortsNamed(kHostileNames)));
    for (const char* format : {"text", "csv", "json"}) {
        const ProcessResult r = Cli({"plan", file.path(), "--format", format});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_FALSE(HasRawControls(r.out)) << format << ": " << r.out;
    }
    // JSON: still the same names to a parser.
    const auto json = nlohmann::json::parse(Cli({"plan", file.path(), "--format", "json"}).out);
    for (std::size_t i = 0; i < kHostileNames.size(); ++i) {
        // Escaping must not change the data: once parsed, each name is again the one in the
        // profile, controls included.
        EXPECT_EQ(json["ports"][i]["name"].get<std::string>(), kHostileNames[i]);
    }
    // CSV: every formula cell starts with ', numbers stay numbers.
    const std::string csv = Cli({"plan", file.path(), "--format", "csv"}).out;
    std::istringstream lines(csv);
    std::string line;
    // Skips the header, which holds no name from the profile.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        // A cell that needs quoting starts with a quote, and a spreadsheet takes the character
        // after it as the cell's first. That is the one to test.
        const char first = line.front() == '"' ? line[1] : line.front();
        EXPECT_TRUE(std::string("=+-@\t").find(first) == std::string::npos) << line;
    }
    EXPECT_NE(csv.find("'-2+3,transfer,"), std::string::npos) << csv;
    // Raising the exhaust from 190° to 196° moves its edge by -1.458 mm, a number that starts with
    // a minus sign. The apostrophe put before the name -2+3 must not appear here, or a spreadsheet
    // would read the figure as text.
    const std::string filed = Cli({"plan", file.path(), "--format", "csv", "--target", "Exhaust=196"}).out;
    EXPECT_NE(filed.find(",-1.45847073187"), std::string::npos) << filed;
    EXPECT_EQ(filed.find("'-1."), std::string::npos) << filed;
}

// batch reads CSV as it writes it: quoted cells with line breaks, the '
// before a formula, a byte-order mark, CR line ends.
TEST(BatchCommand, ReadsWhatSpreadsheetsAndItselfWrite)
{
    // The first lines end in a bare CR and the last two in CR LF. The mark at the very start must
    // not become part of the name stroke, or the header would not be recognised. The blank line
    // makes no row, so four answers come back.
    const ProcessResult r = CliWithInput({"batch"}, "\xEF\xBB\xBFstroke,rod,timing,squish,english\r"
                                                    "54.5,110,190,1.2,0\r"
                                                    "\"'=1+2\",110,190,,0\r"
                                                    "\"54\n5\",110,190,,0\r"
                                                    "\r\n"
                                                    "-5,110,190,,0\r\n");
    // Two of the rows end with status 1, and still the batch as a whole succeeds.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "stroke,rod,timing,squish,english,result,status,message\n"
              "54.5,110,190,1.2,0,29.4772663696821,0,\n"
              // The cell was read as the text =1+2, and is written neutralised again.
              "'=1+2,110,190,,0,,1,''=1+2' ist kein g\u00fcltiger Gleitkommawert.\n"
              // One quoted cell with a line break: one row, not two.
              "54\\x0a5,110,190,,0,,1,'54\\x0a5' ist kein g\u00fcltiger Gleitkommawert.\n"
              // A negative number is a number, not a formula.
              "-5,110,190,,0,-2.25391373725056,0,\n");
}

TEST(BatchCommand, JsonEscapesWhatWouldSteerATerminal)
{
    const ProcessResult r =
        CliWithInput({"batch", "--format", "json"}, "stroke,rod,timing,squish,english\n\u009b31m,abc\u202edcba,190,,0\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(HasRawControls(r.out)) << r.out;
    // U+009B opens a control sequence on some terminals, so it must be written as the escape. The
    // line above only shows that the raw character is absent; this one shows that it was not
    // simply dropped.
    EXPECT_NE(r.out.find("\\u009b31m"), std::string::npos) << r.out;
    const auto json = nlohmann::json::parse(r.out);
    // The second input cell is the rod. The parser turns its escape back into the character, so a
    // script gets the cell as it was typed.
    EXPECT_EQ(json[0]["input"][1].get<std::string>(), "abc\u202edcba");
}

TEST(CommandLine, ABidiControlIsNoDecimalSeparator)
{
    // U+202E reverses the reading order and is no control character in the ASCII sense, so a test
    // for bytes below 0x20 would let it through. As a decimal separator it would stand inside the
    // printed numbers.
    const ProcessResult r = Cli({"--decimal", "\u202e", "--stroke", "54.5", "--rod", "110", "--timing", "190"});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Usage));
    EXPECT_EQ(r.err.rfind("portcalc-cli: --decimal cannot be a control character", 0), 0U) << r.err;
}

// Figures from an independent evaluation (mpmath, 30 digits).
TEST(TableCommand, ReferenceFigures)
{
    // The same start and end give a table of one row. The two lengths differ by the deck of 1.2
    // mm.
    const ProcessResult table = Cli({"table", "--stroke", "54.5", "--rod", "110", "--deck", "1.2", "--from", "83",
                                     "--to", "83", "--format", "json"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const auto rows = nlohmann::json::parse(table.out);
    EXPECT_CLOSE(rows[0]["below_tdc_mm"].get<double>(), 27.3060509623564);
    EXPECT_CLOSE(rows[0]["below_reference_mm"].get<double>(), 28.5060509623564);
    const ProcessResult ignition = Cli({"ignition", "--stroke", "54.5", "--rod", "110", "--mm", "40", "--format", "json"});
    // A drop of 40 mm lies beyond half the stroke, so this covers angles past 90°, which the 18°
    // case does not reach.
    EXPECT_CLOSE(nlohmann::json::parse(ignition.out)["degrees_before_tdc"].get<double>(), 111.005559026177);
}

// The CSV read back with a deck: each row's below-reference figure is its
// below-TDC figure plus the deck, the below-TDC figure the crank triangle's.
// And the text of a plan at another speed names the speed its times are at.
TEST(TableCommand, CsvWithADeckAndAPlanAtAnotherSpeedReadBack)
{
    const ProcessResult csv = Cli({"table", "--stroke", "54.5", "--rod", "110", "--deck", "1.2", "--from", "80",
                                   "--to", "100", "--step", "10", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "crank_deg,below_tdc_mm,below_reference_mm,port_timing_deg");
    int rows = 0;
    while (std::getline(lines, line)) {
        double deg = 0, tdc = 0, reference = 0, timing = 0;
        // sscanf returns how many numbers it read, so a row with fewer than four or with another
        // separator stops the test before its values are used.
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf", &deg, &tdc, &reference, &timing), 4) << line;
        const double a = deg * 3.14159265358979323846 / 180;
        const double s = 27.25 * std::sin(a);
        // The crown's drop is worked out again here from radius 27.25 and rod 110. Agreement to
        // 1e-12 also needs the CSV to print nearly all the digits of a double; rounded cells would
        // fail.
        EXPECT_NEAR(tdc, 27.25 * (1 - std::cos(a)) + 110 - std::sqrt(110 * 110 - s * s), 1e-12) << line;
        EXPECT_NEAR(reference - tdc, 1.2, 1e-12) << line;
        EXPECT_NEAR(timing, 360 - 2 * deg, 1e-12) << line;
        ++rows;
    }
    // 80°, 90° and 100°, with the end included. The count also makes sure that the loop above ran.
    EXPECT_EQ(rows, 3);

    const ProcessResult plan = Cli({"plan", PORTCALC_EXAMPLE, "--rpm", "11000"});
    ASSERT_EQ(plan.exitCode, 0) << plan.err;
    EXPECT_NE(plan.out.find("at 11000 rpm"), std::string::npos) << plan.out;
    // 194° at 11000 rpm: 194 / (6 · 11000) s = 2.939 ms.
    EXPECT_NE(plan.out.find("  2.939  "), std::string::npos) << plan.out;
}

// The worked example's exhaust row, column by column, in each format;
// figures from mpmath. The CSV's numbers read back to the JSON's doubles.
TEST(PlanCommand, EveryColumnInItsPlaceInEveryFormat)
{
    const ProcessResult csv = Cli({"plan", PORTCALC_EXAMPLE, "--format", "csv", "--rpm", "10000"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header;
    std::string exhaust;
    std::getline(lines, header);
    // The exhaust is the example's first port, so its row follows directly after the header.
    std::getline(lines, exhaust);
    EXPECT_EQ(header, "name,kind,timing_deg,edge_mm,opens_deg,closes_deg,open_time_ms,angle_area_mm2deg,"
                      "time_area_mm2s,sta_s_per_m,wanted_timing_deg,file_mm,gasket_for_wanted_mm");
    std::vector<std::string> cells;
    std::istringstream row(exhaust);
    // A plain split at commas is enough for this row because none of its cells is quoted. getline
    // gives no cell after a final separator, so the empty cells at the end may come out one short
    // of the header's 13.
    for (std::string cell; std::getline(row, cell, ',');) {
        cells.push_back(cell);
    }
    // Cells 0 and 1 are name and kind, and the eight figures fill 2 to 9, so at least ten are
    // needed before they can be indexed.
    ASSERT_GE(cells.size(), 10U) << exhaust;
    // The values are in the header's order. 83° and 277° lie evenly about BDC, 277 = 360 - 83, and
    // the open time is 194 / (6 × 10000) s = 3.2333 ms.
    const double expected[] = {194, 28.5060509623564, 83, 277, 3.23333333333333, 127944.678391881,
                               2.13241130653135, 0.0170842954476};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_CLOSE(std::stod(cells[i + 2]), expected[i]);
    }
    const auto json = nlohmann::json::parse(Cli({"plan", PORTCALC_EXAMPLE, "--format", "json", "--rpm", "10000"}).out);
    const char* keys[] = {"timing_deg", "edge_mm", "opens_deg", "closes_deg", "open_time_ms", "angle_area_mm2deg",
                          "time_area_mm2s", "sta_s_per_m"};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // Exact equality is meant: the CSV must hold enough digits to give back the very double
        // that the JSON gives.
        EXPECT_EQ(std::strtod(cells[i + 2].c_str(), nullptr), json["ports"][0][keys[i]].get<double>()) << keys[i];
    }
    // The total for the exhaust is a figure of its own, larger than the 0.0171 of the single port
    // checked above. It grows as the speed falls: 0.0206 at 12000 rpm × 1.2.
    EXPECT_CLOSE(json["exhaust"]["sta_s_per_m"].get<double>(), 0.0247197011793046);

    const ProcessResult text = Cli({"plan", PORTCALC_EXAMPLE, "--rpm", "10000"});
    // The blanks are part of the comparison, so a column that changes its width or place fails
    // even if its figures are right.
    EXPECT_NE(text.out.find("Exhaust      exhaust     194.00   28.506    83.00    277.00    3.233          127944.7"
                            "           2.1324  0.017084\n"),
              std::string::npos)
        << text.out;
}

}  // namespace

namespace {

// The example with its exhaust at another timing, as a file of its own.
std::string ExampleWithExhaustAt(const std::string& timing, const std::string& name)
{
    std::ifstream in(PORTCALC_EXAMPLE);
    // The extra parentheses round the first iterator keep the line from being read as the
    // declaration of a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = R"("Exhaust", "kind": "exhaust", "timing_deg": 194)";
    // The profile is edited as text, so all but the timing stays as it is in the example. The
    // wording searched for must match the example to the blank: if it is not found, replace throws
    // std::out_of_range and the test fails.
    text.replace(text.find(from), from.size(), R"("Exhaust", "kind": "exhaust", "timing_deg": )" + timing);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    // The file must be closed before the program reads it, which the end of this statement sees
    // to. Removing it is left to the caller.
    std::ofstream(path) << text;
    return path.string();
}

TEST(CompareCommand, TheChangeInEveryFormat)
{
    const std::string after = ExampleWithExhaustAt("196", "portcalc-compare-after.portplan.json");
    ProcessResult r = Cli({"compare", PORTCALC_EXAMPLE, after});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // mpmath: blowdown 32° → 33°, exhaust STA 0.0205997510 → 0.0209980480 s/m.
    EXPECT_NE(r.out.find("Blowdown 32.0° → 33.0° (+1.0°)"), std::string::npos) << r.out;
    // Only the exhaust was changed. Its STA carries a signed change, while the transfers must show
    // the same figure twice and a zero without a sign.
    EXPECT_NE(r.out.find("Exhaust STA 0.020600 → 0.020998 s/m (+0.000398)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Transfer STA 0.008193 → 0.008193 s/m (0.000000)"), std::string::npos) << r.out;

    r = Cli({"compare", PORTCALC_EXAMPLE, after, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_CLOSE(json["exhaust_sta_s_per_m"]["before"].get<double>(), 0.02059975098);
    EXPECT_CLOSE(json["exhaust_sta_s_per_m"]["after"].get<double>(), 0.020998048);
    EXPECT_CLOSE(json["blowdown_deg"]["change"].get<double>(), 1.0);
    // The edge is measured downwards, so raising it makes the change negative, -0.487 mm.
    EXPECT_CLOSE(json["ports"][0]["after"]["edge_mm"].get<double>() - json["ports"][0]["before"]["edge_mm"].get<double>(),
                 -0.487255324549);
    EXPECT_EQ(json["ports"][1]["status"], "both");

    r = Cli({"compare", PORTCALC_EXAMPLE, after, "--format", "csv", "--decimal", ","});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "name;timing_deg_before;timing_deg_after;edge_mm_before;edge_mm_after;sta_s_per_m_before;sta_s_per_m_after");
    EXPECT_NE(r.out.find("\nExhaust;194;196;28,50605"), std::string::npos) << r.out;
    // Totals are rows of the same table with "total" before the name, so a script can tell them
    // from ports.
    EXPECT_NE(r.out.find("\ntotal blowdown;32;33;"), std::string::npos) << r.out;

    // One file without a baseline cannot be compared with anything.
    r = Cli({"compare", PORTCALC_EXAMPLE});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
    EXPECT_NE(r.err.find("has no baseline; give two files: compare BEFORE AFTER"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
    std::filesystem::remove(after);
}

TEST(CompareCommand, AtTheSpeedAfterTheChangeWithTheSpeedApart)
{
    // Baseline at 12,000 rpm; after: 11,500 rpm and the exhaust raised.
    std::string after = ExampleWithExhaustAt("196", "portcalc-compare-slower.portplan.json");
    {
        std::ifstream in(after);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string from = "\"rpm\": 12000";
        text.replace(text.find(from), from.size(), "\"rpm\": 11500");
        // The text has been read completely by now. Opening the file for writing empties it, so
        // this cannot come before the read.
        std::ofstream(after) << text;
    }
    ProcessResult r = Cli({"compare", PORTCALC_EXAMPLE, after, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // The speed must be the only engine change reported, with its values as numbers.
    EXPECT_EQ(json["engine_changes"],
              nlohmann::json::parse(R"([{"field": "rpm", "before": 12000.0, "after": 11500.0}])"));
    // The ports before are those of the baseline at 11,500 rpm.
    const ProcessResult slower = Cli({"plan", PORTCALC_EXAMPLE, "--rpm", "11500", "--format", "json"});
    ASSERT_EQ(slower.exitCode, 0) << slower.err;
    const auto plan = nlohmann::json::parse(slower.out);
    for (std::size_t i = 0; i < 5; ++i) {
        // The figures are compared without a tolerance: the baseline worked out inside compare
        // must be the very same as a plan of it run with --rpm 11500.
        EXPECT_EQ(json["ports"][i]["before"]["sta_s_per_m"], plan["ports"][i]["sta_s_per_m"]) << i;
    }
    // An untouched port did not change; the exhaust's change is its own.
    EXPECT_EQ(json["ports"][2]["before"]["sta_s_per_m"], json["ports"][2]["after"]["sta_s_per_m"]);
    // The speed alone: STA is time-area per volume, so it goes as 1/rpm.
    const auto& speed = json["speed_effect"]["exhaust_sta_s_per_m"];
    // 12000 / 11500 = 1.0435, which takes the exhaust STA from 0.020600 to 0.021495. The share of
    // the speed is reported apart so that it is not put down to the port work.
    EXPECT_CLOSE(speed["after"].get<double>() / speed["before"].get<double>(), 12000.0 / 11500.0);
    EXPECT_CLOSE(speed["before"].get<double>(), 0.02059975098);

    r = Cli({"compare", PORTCALC_EXAMPLE, after});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The text must open with the speed, so a reader knows at which speed the figures below are
    // compared before seeing them.
    EXPECT_EQ(r.out.rfind("Engine speed 12000 → 11500 rpm\nPorts and totals below are compared at 11500 rpm", 0), 0U)
        << r.out;
    EXPECT_NE(r.out.find("The speed alone: exhaust STA 0.020600 → 0.021495 s/m"), std::string::npos) << r.out;

    r = Cli({"compare", PORTCALC_EXAMPLE, after, "--format", "csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\nengine rpm,12000,11500,"), std::string::npos) << r.out;
    std::filesystem::remove(after);
}

TEST(ReferenceCommand, TheSpeedThatGivesTheReferenceFigure)
{
    const std::string best = ExampleWithExhaustAt("196", "portcalc-reference-best.portplan.json");
    ProcessResult r = Cli({"reference", PORTCALC_EXAMPLE, "--with", best, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["rows"][0]["item"], "exhaust");
    // By hand: 12000 rpm × 0.02059975098 / 0.020998048 = 11772.38 rpm.
    EXPECT_NEAR(json["rows"][0]["rpm_for_low"].get<double>(), 11772.38, 0.01);
    EXPECT_EQ(json["rows"][1]["item"], "transfer");
    // Only the exhaust differs between the two files, so the transfers give a ratio of 1. This
    // tells a row's own comparison from one that used the exhaust's figure throughout.
    EXPECT_DOUBLE_EQ(json["rows"][1]["ratio_low"].get<double>(), 1.0);  // the transfers are the same

    // Jennings' bands as published, in s·cm²/cm³, held against the plan measured his way.
    r = Cli({"reference", PORTCALC_EXAMPLE, "--unit", "s-cm2/cm3", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    json = nlohmann::json::parse(r.out);
    // In this unit the band is a hundredth of its figure in s/m: 0.00014 s·cm²/cm³ is 0.014 s/m.
    EXPECT_CLOSE(json["rows"][0]["reference_low"].get<double>(), 0.00014);
    EXPECT_CLOSE(json["rows"][0]["reference_high"].get<double>(), 0.00015);
    EXPECT_EQ(json["basis"], "jennings-half-opening");
    EXPECT_NE(json["basis_note"].get<std::string>().find("half-way in crank angle"), std::string::npos);
    EXPECT_NE(json["source"].get<std::string>().find("Cycle magazine"), std::string::npos);
    // The 12,000 rpm race cylinder: its exhaust above the band, its transfers within.
    EXPECT_EQ(json["rows"][0]["verdict"], "above");
    EXPECT_EQ(json["rows"][1]["verdict"], "within");
    // The speeds follow from the plan's figure and the band's middle, .000145.
    EXPECT_NEAR(json["rows"][0]["rpm_for_middle"].get<double>(),
                12000 * json["rows"][0]["plan"].get<double>() / 0.000145, 0.01);
    // Jennings gives no blowdown band: said so, with no figures.
    EXPECT_EQ(json["rows"][2]["item"], "blowdown");
    // The fields are there but null. A script can tell this from a figure of 0 and need not test
    // whether the key exists.
    EXPECT_TRUE(json["rows"][2]["reference_low"].is_null());
    EXPECT_TRUE(json["rows"][2]["verdict"].is_null());
    EXPECT_EQ(json["rows"][2]["nothing_to_compare"], "no band: the reference gives no figure for it");

    r = Cli({"reference", PORTCALC_EXAMPLE});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("STA is the port's open area integrated over its whole open period"), std::string::npos);
    EXPECT_NE(r.out.find("so this plan's figures are taken as he took them"), std::string::npos);
    EXPECT_EQ(r.out.find("doubled"), std::string::npos);
    // The window's table in its English words: the header, the item, how
    // the units relate.
    EXPECT_NE(r.out.find("This plan, s/m"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nBlowdown: no band: the reference gives no figure for it\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 s·cm²/cm³ = 100 s/m."), std::string::npos) << r.out;
    std::filesystem::remove(best);
}

// A cylinder you know at another speed is compared at this plan's speed:
// the same ports give ratio 1, whatever the speeds.
TEST(ReferenceCommand, AReferencePlanAtAnotherSpeedIsComparedAtThisPlansSpeed)
{
    std::string slower = ExampleWithExhaustAt("194", "portcalc-reference-slower.portplan.json");
    {
        std::ifstream in(slower);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // 12 is the length of the text "rpm": 12000 with its quotes and blank. The exhaust was set
        // to the 194° it already had, so the speed is the only difference from the example.
        text.replace(text.find("\"rpm\": 12000"), 12, "\"rpm\": 9000");
        std::ofstream(slower) << text;
    }
    ProcessResult r = Cli({"reference", PORTCALC_EXAMPLE, "--with", slower, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    // The reference keeps its own speed in this field, although the rows are compared at 12000
    // rpm.
    EXPECT_EQ(json["reference_rpm"], 9000.0);
    for (std::size_t i = 0; i < 3; ++i) {
        // At its own 9000 rpm its STA would be 12000/9000 of this plan's.
        EXPECT_DOUBLE_EQ(json["rows"][i]["ratio_low"].get<double>(), 1.0) << i;
        // A ratio of exactly 1 counts as within, so a cylinder compared with itself is neither
        // above nor below.
        EXPECT_EQ(json["rows"][i]["verdict"], "within") << i;
    }
    r = Cli({"reference", PORTCALC_EXAMPLE, "--with", slower});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("The reference plan runs at 9000 rpm; it is compared at this plan's 12000 rpm"),
              std::string::npos)
        << r.out;
    std::filesystem::remove(slower);
}

// A reference cylinder without transfer ports: its transfer figure is 0, so
// a ratio would be infinite. Each format says there is nothing to compare;
// none prints inf or nan.
TEST(ReferenceCommand, NothingToCompareInEveryFormat)
{
    const std::filesystem::path none = std::filesystem::temp_directory_path() / "portcalc-reference-none.portplan.json";
    std::ofstream(none) << R"({"format": "portcalc-plan", "version": 3, "name": "Exhaust only",
        "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000},
        "ports": [{"name": "Exhaust", "kind": "exhaust", "timing_deg": 194, "width_mm": 38}]})";
    const std::string note = "nothing to compare: the reference's figure is 0 or too small";
    ProcessResult r = Cli({"reference", PORTCALC_EXAMPLE, "--with", none.string(), "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    ASSERT_EQ(json["rows"][1]["item"], "transfer");
    EXPECT_TRUE(json["rows"][1]["ratio_low"].is_null());
    // The sentence is the same in all formats: here it has a field of its own, and below it is
    // searched for in the text and the CSV.
    EXPECT_EQ(json["rows"][1]["nothing_to_compare"], note);
    for (const char* format : {"text", "csv"}) {
        r = Cli({"reference", PORTCALC_EXAMPLE, "--with", none.string(), "--format", format});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(note), std::string::npos) << r.out;
        // This is a search for the bare letters, so no other word with "inf" or "nan" in it may
        // appear in these outputs either.
        EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    }
    std::filesystem::remove(none);
}

// Reference files a tuner might be handed: each refused with the field and
// its bounds, nothing printed as a result; a profile that merely mentions
// the reference format is still read as a profile.
TEST(ReferenceCommand, HostileReferenceFiles)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "portcalc-reference-hostile.json";
    // Builds a complete reference set round the given bands, valid in all else, so that the bands
    // or the version are the only cause of a refusal. The version is passed as text because 1.0
    // and 1 could not be told apart as numbers.
    const auto set = [](const std::string& bands, const std::string& version = "1") {
        return R"({"format": "portcalc-reference", "version": )" + version +
               R"(, "name": "H", "source": "s", "unit": "s/m", "basis": "whole-open-period", "bands": [)" + bands +
               "]}";
    };
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {set(R"({"item": "exhaust", "low": 1e308, "high": 1e308})"), "bands[0].low: must be from 1E-6 to 1 s/m"},
        {set(R"({"item": "exhaust", "low": 1e-300, "high": 0.02})"), "bands[0].low: must be from 1E-6 to 1 s/m"},
        {set(R"({"item": "exhaust", "low": 0.01, "high": 0.02}, {"item": "exhaust", "low": 0.03, "high": 0.04})"),
         "bands[1].item: \"exhaust\" has a band already"},
        {set(R"({"item": "exhaust", "low": 0.01, "high": 0.02, "note": "x"})"),
         "bands[0].note: is not a field of a reference set"},
        {set(R"({"item": "exhaust", "low": 0.01, "high": 0.02})", "1.0"), "version: must be 1"},
    };
    for (const auto& c : cases) {
        // The same file is overwritten for each case. A new stream empties it first, so nothing of
        // a longer earlier text is left.
        std::ofstream(file) << c.text;
        const ProcessResult r = Cli({"reference", PORTCALC_EXAMPLE, "--with", file.string(), "--format", "json"});
        EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << c.text;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.text;
    }
    // A profile named after the reference format is a profile: its plan is the reference.
    std::ofstream(file) << R"({"format": "portcalc-plan", "version": 3, "name": "not a \"portcalc-reference\"",
        "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000},
        "ports": [{"name": "Exhaust", "kind": "exhaust", "timing_deg": 194, "width_mm": 38}]})";
    const ProcessResult r = Cli({"reference", PORTCALC_EXAMPLE, "--with", file.string(), "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The quoted words inside the name must come back as part of the name. A check that searched
    // the raw text for the format's name would have taken this profile for a reference set.
    EXPECT_EQ(nlohmann::json::parse(r.out)["reference"], "not a \"portcalc-reference\"");
    std::filesystem::remove(file);
}

TEST(MapCommand, WritesSvgPdfAndPngAndRefusesOtherFormats)
{
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "portcalc-map-test.svg";
    // Without --format, the file's extension alone decides what is written.
    ProcessResult r = Cli({"map", PORTCALC_EXAMPLE, "--output", out.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(out);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(svg.find("<title>Port map RS125 race</title>"), std::string::npos);
    EXPECT_NE(svg.find("id=\"port-4\""), std::string::npos);
    EXPECT_NE(svg.find("Default layout"), std::string::npos);
    std::filesystem::remove(out);
    // The PDF as the window exports it: one A4 landscape page.
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "portcalc-map-test.pdf";
    r = Cli({"map", PORTCALC_EXAMPLE, "--output", pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream pdfIn(pdf, std::ios::binary);
    const std::string pdfText((std::istreambuf_iterator<char>(pdfIn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(pdfText.substr(0, 5), "%PDF-");
    // A4 landscape is 297 × 210 mm, which in points of 1/72 inch is 842 × 595.
    EXPECT_NE(pdfText.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
    std::filesystem::remove(pdf);
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "portcalc-map-test.png";
    r = Cli({"map", PORTCALC_EXAMPLE, "--output", png.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream pngIn(png, std::ios::binary);
    // The string starts as eight zero bytes, so a file shorter than the signature leaves zeros and
    // fails the comparison.
    std::string signature(8, '\0');
    pngIn.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    std::filesystem::remove(png);
    // This name has no folder, so the file would land in the working directory; the refusal has to
    // come before anything is written.
    r = Cli({"map", PORTCALC_EXAMPLE, "--output", "map.eps"});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
    EXPECT_NE(r.err.find("write the map as .svg, .pdf (1:1) or .png"), std::string::npos) << r.err;
}

// An output is a regular file put in place of the old: a FIFO (or a link to
// one) is left alone, a read-only file only goes with --force.
// The text poppler reads from a PDF, as a reader's search or copy gets it.
std::optional<std::string> PdfText(const std::filesystem::path& pdf)
{
    // -layout keeps the columns side by side, so the words of one table row stay on one line, and
    // "-" sends the text to standard output. A failed run gives no value, which the callers can
    // tell from a sheet with no text.
    const ProcessResult r = RunProcess("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}, kNoLocale);
    if (r.exitCode != 0) {
        return std::nullopt;
    }
    return r.out;
}

TEST(SheetCommand, TheBenchWorkAfterAnAppliedChangeIsTextInThePdf)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext")) {
        GTEST_SKIP() << "pdftotext not found (Debian: poppler-utils)";
    }
    // The cylinder as it stands is the example; the plan has the exhaust at
    // 196° and Transfer A 1 mm wider, as after F9 and an edit, and long notes.
    nlohmann::json profile = nlohmann::json::parse(std::ifstream(PORTCALC_EXAMPLE));
    // The baseline is copied before the changes below, so it holds the cylinder as it stands. The
    // keys taken out belong to the file as a whole and not to a baseline, which must not carry a
    // baseline of its own.
    nlohmann::json baseline = profile;
    for (const char* key : {"format", "version", "notes", "baseline"}) {
        baseline.erase(key);
    }
    profile["baseline"] = baseline;
    profile["ports"][0]["timing_deg"] = 196;
    profile["ports"][2]["width_mm"] = 15;
    std::string notes;
    // The phrase has 26 characters, so the loop stops at 9958, and the last word brings the notes
    // to 9976. Finding that word in the PDF shows that notes of this length are carried to their
    // end.
    while (notes.size() < 9950) {
        notes += "chamfer every edge 0.5 mm ";
    }
    profile["notes"] = notes + "LASTWORDOFTHENOTES";
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::filesystem::path file = dir / "portcalc-sheet-test.portplan.json";
    std::ofstream(file) << profile.dump();

    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> expected;
    };
    // 194° → 196° raises the edge by 0.4873 mm (mpmath, from the crank
    // geometry): the sheet says it to the thousandth.
    const Case cases[] = {
        {{}, {"raise the top edge by 0.487 mm (remove metal)", "Width mm 14.00 → 15.00",
              "widen by 1.00 mm, 0.50 mm each side", "LASTWORDOFTHENOTES"}},
        {{"--language", "de", "--decimal", ",", "--paper", "letter"},
         {"Oberkante um 0,487 mm anheben (Material abtragen)", "14,00 → 15,00", "um 1,00 mm verbreitern, 0,50 mm je Seite",
          "LASTWORDOFTHENOTES"}},
    };
    for (const Case& c : cases) {
        const std::filesystem::path pdf = dir / "portcalc-sheet-test.pdf";
        // Both cases write to the same path, and --force also covers a file left by a stopped run.
        std::vector<std::string> args = {"sheet", file.string(), "--output", pdf.string(), "--force"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ProcessResult r = Cli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        const std::optional<std::string> text = PdfText(pdf);
        ASSERT_TRUE(text) << "pdftotext could not read the sheet";
        for (const std::string& expected : c.expected) {
            EXPECT_NE(text->find(expected), std::string::npos) << expected << "\n" << *text;
        }
        // The widening is said beside its port in the table, and again in
        // the bench's own list: twice, and of no other port.
        if (c.options.empty()) {
            const std::string widen = "widen by 1.00 mm";
            std::size_t said = 0;
            // Searching on from the place after each hit counts the mentions. The test is for the
            // English case only, since the German sheet words it differently.
            for (std::size_t at = text->find(widen); at != std::string::npos; at = text->find(widen, at + 1)) {
                ++said;
            }
            EXPECT_EQ(said, 2U) << *text;
        }
        std::filesystem::remove(pdf);
    }

    // Only PDF; the profile's problems are said as for every subcommand.
    ProcessResult r = Cli({"sheet", file.string(), "--output", (dir / "portcalc-sheet-test.svg").string()});
    // The profile itself is good here; the extension alone makes this fail.
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
    EXPECT_NE(r.err.find("the shop sheet is written as .pdf, .txt, .csv or .json"), std::string::npos) << r.err;
    r = Cli({"sheet", file.string(), "--paper", "a3", "--output", (dir / "portcalc-sheet-test.pdf").string()});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Usage));
    // Each case above removed its PDF, so a file here could only come from the refused run.
    EXPECT_FALSE(std::filesystem::exists(dir / "portcalc-sheet-test.pdf"));
    std::filesystem::remove(file);
}

// The words of a text as a set, the marks that set a name apart taken out.
std::set<std::string> WordsOf(std::string text)
{
    for (const char* mark : {"\u2066", "\u2067", "\u2068", "\u2069"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            // The mark becomes a blank, not nothing, so a name and the punctuation next to it fall
            // apart into separate words. The search goes on from the same place and still ends, as
            // a blank is no mark.
            text.replace(at, std::string(mark).size(), " ");
        }
    }
    // The set drops order and repetition, so two texts can be compared by their words even if
    // lines break at different places.
    std::set<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.insert(word);
    }
    return words;
}

// The sheet's words and tables for a script: the same sheet as the PDF,
// its tables as rows and its figures named.
TEST(SheetCommand, ItsWordsAndTablesAsTextCsvAndJson)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext")) {
        GTEST_SKIP() << "pdftotext not found (Debian: poppler-utils)";
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const auto written = [&](const std::string& extension) {
        const std::filesystem::path out = dir / ("portcalc-sheet-words." + extension);
        const ProcessResult r = Cli({"sheet", PORTCALC_EXAMPLE, "--output", out.string(), "--force"});
        // EXPECT and not ASSERT, because this lambda returns a string and GoogleTest's ASSERT
        // macros can only be used where nothing is returned.
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::stringstream bytes;
        bytes << std::ifstream(out).rdbuf();
        std::filesystem::remove(out);
        return bytes.str();
    };
    const std::string text = written("txt");
    // Every word the text says, the PDF prints: no second wording of the
    // sheet (the underlines and the figures' bracketed names aside).
    const std::filesystem::path pdf = dir / "portcalc-sheet-words.pdf";
    ASSERT_EQ(Cli({"sheet", PORTCALC_EXAMPLE, "--output", pdf.string(), "--force"}).exitCode, 0);
    const std::optional<std::string> printed = PdfText(pdf);
    std::filesystem::remove(pdf);
    ASSERT_TRUE(printed);
    const std::set<std::string> inPdf = WordsOf(*printed);
    std::string said;  // the text without its figures' bracketed names
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Lines that start with a bracket name a figure. The PDF has the drawing there, so these
        // words need not be in it.
        said += line.starts_with("[") ? "" : line + "\n";
    }
    for (const std::string& word : WordsOf(said)) {
        if (word.find_first_not_of("=-") != std::string::npos) {  // no underline
            // The check goes one way: the text may say nothing that the PDF lacks, while the PDF
            // may hold more, such as the words inside its drawings.
            EXPECT_TRUE(inPdf.contains(word)) << word << "\n" << text;
        }
    }
    EXPECT_NE(text.find("RS125 race\n==========\n"), std::string::npos) << text;
    // A name is itself, without the marks that set it apart on paper.
    EXPECT_EQ(text.find("\\u2068"), std::string::npos) << text;
    EXPECT_NE(text.find("[Port map RS125 race]"), std::string::npos) << text;
    // The port table in columns: the exhaust's row holds its timing, its edge
    // (1.2 mm deck + 27.306 mm of crown travel at 83° after TDC, from the
    // crank geometry) and its STA, in the order of the header.
    const std::size_t exhaust = text.find("\nExhaust ");
    ASSERT_NE(exhaust, std::string::npos) << text;
    // The position found is that of the line break before the name, so the row starts one further
    // on and ends before the next line break.
    const std::string row = text.substr(exhaust + 1, text.find('\n', exhaust + 1) - exhaust - 1);
    EXPECT_LT(row.find("194.00"), row.find("28.506"));
    // 0.014237 is the exhaust port's STA at the example's 12000 rpm, 10/12 of the 0.017084 that it
    // has at 10000 rpm.
    EXPECT_LT(row.find("28.506"), row.find("0.014237"));

    // CSV: the header and the exhaust's row, cell for cell.
    const std::string csv = written("csv");
    EXPECT_NE(csv.find("Port,Kind,Timing °,Edge mm,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nExhaust,exhaust,194.00,28.506,38.00,6.00,1,"), std::string::npos) << csv;

    // JSON: the blocks in reading order, the figures as SVG.
    const nlohmann::json json = nlohmann::json::parse(written("json"));
    EXPECT_EQ(json["title"], "Port plan RS125 race");
    EXPECT_EQ(json["footerName"], "RS125 race");
    EXPECT_EQ(json["blocks"][0]["style"], "title");
    int figures = 0;
    bool portTable = false;
    for (const auto& block : json["blocks"]) {
        if (block["type"] == "figure") {
            ++figures;
            EXPECT_NE(block["svg"].get<std::string>().find("<svg"), std::string::npos);
        }
        // The type is tested first, so rows is looked up only in tables; on a constant JSON value,
        // operator[] must not be given a key that is absent.
        portTable = portTable || (block["type"] == "table" && block["rows"][0][0] == "Port" &&
                                  block["rows"].size() == 6);  // the header and five ports
    }
    EXPECT_EQ(figures, 3);  // the two diagrams and the map
    EXPECT_TRUE(portTable);
}

TEST(MapCommand, SpecialAndReadOnlyOutputsAreLeftWithoutForce)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "portcalc-outputs-test";
    // A folder left by a stopped run would make mkfifo and the link fail because their names
    // exist.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path fifo = folder / "pipe.svg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path link = folder / "link.svg";
    std::filesystem::create_symlink(fifo, link);
    for (const auto& command : {"map", "diagram"}) {
        for (const std::filesystem::path& target : {fifo, link}) {
            // Opening a FIFO for writing waits until someone reads from it, so the program has to
            // find out what the target is before it opens it. The link leads to the same FIFO and
            // shows that its target is what counts. Even --force does not allow either.
            const ProcessResult r = Cli({command, PORTCALC_EXAMPLE, "--output", target.string(), "--force"});
            EXPECT_EQ(r.exitCode, Code(ExitStatus::Error)) << command;
            EXPECT_EQ(r.err, "portcalc-cli: " + target.string() + ": is not a regular file, and is left as it is\n");
        }
    }
    // The FIFO is still one after four runs; none has put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    const std::filesystem::path kept = folder / "kept.svg";
    std::ofstream(kept) << "old";
    // This replaces the permissions as a whole, leaving the owner's right to read and no right to
    // write.
    std::filesystem::permissions(kept, std::filesystem::perms::owner_read);
    ProcessResult r = Cli({"diagram", PORTCALC_EXAMPLE, "--output", kept.string()});
    EXPECT_EQ(r.exitCode, Code(ExitStatus::Error));
    EXPECT_EQ(r.err, "portcalc-cli: " + kept.string() + ": is read-only, and is left as it is (--force replaces it)\n");
    std::ifstream before(kept);
    // The old content must have survived the refusal, so the file may not be emptied before its
    // permissions are looked at.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>()), "old");
    r = Cli({"diagram", PORTCALC_EXAMPLE, "--output", kept.string(), "--force"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream after(kept);
    // An SVG is XML, so these five characters show that the old text gave way to a drawing.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()).substr(0, 5), "<?xml");
    std::filesystem::remove_all(folder);
}

}  // namespace
