// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the calculation core, each beside a baseline measured in the same
// run: the same steps on the x87 unit, the same formula in plain double,
// glibc's strtold, snprintf "%.17Le", glibc's x87 sincosl and acosl. The
// ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calculate.h"
#include "calculate_steps.h"
#include "geometry.h"
#include "geometry_steps.h"
#include "soft_functions.h"
#include "x87_arithmetic.h"
#include "number_text.h"

namespace {

// Entries and results as tuners type and read them.
const std::array<const char*, 8> kEntries = {"54,5", "110", "190", "1,2", "28,2772663696821", "0,92", "87,4",
                                             "1,5E-7"};
// The first two are the height for 54.5, 110 and 190 without and with the 1.2 added. The others
// vary the length and size: many digits, very small, a whole number and an endless fraction.
const std::array<double, 8> kResults = {28.2772663696821, 29.4772663696821, 199.353079947631, 0.0001,
                                        41.7663916488139, 4.70062432532913e-8, 360.0, 1.0 / 3.0};

// The entries with a point for the comma: in the C locale strtold would stop at the comma and read
// "54,5" as 54.
std::vector<std::string> WithPoint()
{
    std::vector<std::string> texts;
    for (const char* e : kEntries) {
        std::string t = e;
        for (char& c : t) {
            c = c == ',' ? '.' : c;
        }
        texts.push_back(t);
    }
    return texts;
}

// Piston travel from top dead centre plus s. With 54.5, 110, 190 and 1.2 the crank stands at 180 -
// 95 = 85 degrees, the travel is 28.277 and the result 29.477. A rod too short for the crank makes
// the root's operand negative and the result NaN.
double GradZuKanalInDouble(double h, double l, double t, double s)
{
    const double r = h * 0.5;
    const double a = (180.0 - t * 0.5) * 3.141592653589793 / 180.0;
    const double y = std::sin(a) * r;
    return (l - std::cos(a) * r + r) - std::sqrt(l * l - y * y) + s;
}

// The way back, by the law of cosines in the triangle of crank radius r, rod l and pin distance x;
// x * h is 2 * r * x. For 54.5, 110, 27.2 and 1.2, x is 111.25, q about 0.168 and the timing about
// 199.35 degrees. A q outside -1 to 1 gives NaN.
double KanalZuGradInDouble(double h, double l, double p, double s)
{
    const double r = h * 0.5;
    const double x = r + l - (p - s);
    const double q = (r * r + x * x - l * l) / (x * h);
    return (1.0 - std::acos(q) / 3.141592654) * 360.0;
}

using Geometry = double (*)(double, double, double, double);

// One conversion over and over, its inputs hidden from the optimiser.
void RunGeometry(benchmark::State& state, Geometry convert, double third)
{
    // third is the timing in degrees for one direction and the port height for the other. h and x
    // are made opaque in each pass, so the conversion cannot be computed once and moved out of the
    // loop.
    double h = 54.5, l = 110, x = third, s = 1.2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(convert(h, l, x, s));
        benchmark::ClobberMemory();
    }
}

// Every variant is called through the same kind of function pointer, so the cost of the call
// weighs equally on both sides of a ratio.
void BM_GradZuKanal(benchmark::State& state) { RunGeometry(state, &portcalc::calc::GradZuKanal, 190); }
void BM_GradZuKanal_Baseline_double(benchmark::State& state) { RunGeometry(state, &GradZuKanalInDouble, 190); }
void BM_KanalZuGrad(benchmark::State& state) { RunGeometry(state, &portcalc::calc::KanalZuGrad, 27.2); }
void BM_KanalZuGrad_Baseline_double(benchmark::State& state) { RunGeometry(state, &KanalZuGradInDouble, 27.2); }
// The X87 variants rely on main having called X87Arithmetic::Initialize before the benchmarks run.
void BM_GradZuKanal_X87(benchmark::State& state)
{
    RunGeometry(state, &portcalc::calc::GradZuKanalIn<portcalc::calc::X87Arithmetic>, 190);
}
void BM_KanalZuGrad_X87(benchmark::State& state)
{
    RunGeometry(state, &portcalc::calc::KanalZuGradIn<portcalc::calc::X87Arithmetic>, 27.2);
}
// The function's name becomes the benchmark's name, by which main looks up its time; rename both
// together.
BENCHMARK(BM_GradZuKanal);
BENCHMARK(BM_GradZuKanal_X87);
BENCHMARK(BM_KanalZuGrad_X87);
BENCHMARK(BM_GradZuKanal_Baseline_double);
BENCHMARK(BM_KanalZuGrad);
BENCHMARK(BM_KanalZuGrad_Baseline_double);

void BM_TextToNumber(benchmark::State& state)
{
    for (auto _ : state) {
        // One iteration reads all eight entries, so the reported time is for eight; the baseline
        // does the same, which keeps the ratio fair.
        for (const char* e : kEntries) {
            benchmark::DoNotOptimize(portcalc::calc::TextToNumber(e, U','));
        }
    }
}
BENCHMARK(BM_TextToNumber);

void BM_TextToNumber_Baseline_strtold(benchmark::State& state)
{
    // Prepared outside the timed loop, so replacing the commas is not charged to strtold.
    const std::vector<std::string> texts = WithPoint();
    for (auto _ : state) {
        for (const std::string& t : texts) {
            benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
        }
    }
}
BENCHMARK(BM_TextToNumber_Baseline_strtold);

void BM_NumberToText(benchmark::State& state)
{
    for (auto _ : state) {
        for (double x : kResults) {
            benchmark::DoNotOptimize(portcalc::calc::NumberToText(x, U','));
        }
    }
}
BENCHMARK(BM_NumberToText);

void BM_NumberToText_Baseline_snprintf(benchmark::State& state)
{
    // Ample: a finite double in this format takes at most 25 characters, namely sign, digit,
    // point, 17 decimals and an exponent such as e-308, plus the terminator.
    char buffer[64];
    for (auto _ : state) {
        for (double x : kResults) {
            // The L in the format requires a long double argument; passing the double itself would
            // be undefined behaviour.
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17Le", static_cast<long double>(x)));
        }
    }
}
BENCHMARK(BM_NumberToText_Baseline_snprintf);

// Stands in for the window: it answers with fixed entries and swallows the output, so that a whole
// calculation can be timed without Qt.
class BenchView : public portcalc::calc::CalculationView {
public:
    // The enumerator's value is the index, so kTexts must keep the order of EntryField. The
    // returned copy is part of the measured time.
    std::string EntryText(portcalc::calc::EntryField f) const override { return kTexts[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override {}
    bool SquishIncluded() const override { return true; }
    bool SquishExcluded() const override { return false; }
    // Letting the pointer escape keeps the compiler from discarding the text as unused.
    void ShowResult(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void ShowWarning(const portcalc::calc::Warning&) override {}

private:
    inline static const std::array<std::string, 4> kTexts = {"54,5", "110", "190", "1,2"};
};

void BM_Calculate(benchmark::State& state)
{
    BenchView view;
    for (auto _ : state) {
        portcalc::calc::RunCalculation(view, {}, U',');
    }
}
BENCHMARK(BM_Calculate);

void BM_Calculate_X87(benchmark::State& state)
{
    BenchView view;
    for (auto _ : state) {
        // The same call as in BM_Calculate with the arithmetic exchanged, so that the ratio of the
        // two shows the cost of the arithmetic alone.
        portcalc::calc::calculate_steps::RunCalculationIn<portcalc::calc::X87Arithmetic>(view, {}, U',');
    }
}
BENCHMARK(BM_Calculate_X87);

// The functions: ours in software, correctly rounded, against glibc's on x87.
void BM_CosSin(benchmark::State& state)
{
    double x = 1.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(portcalc::calc::SoftCosSin(x));
    }
}
BENCHMARK(BM_CosSin);

void BM_CosSin_Baseline_sincosl(benchmark::State& state)
{
    // The suffix matters: 1.3L is the long double nearest to 1.3, not the widened double.
    long double x = 1.3L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        long double s = 0;
        long double c = 0;
        // Computes both values in one call, as SoftCosSin does; both are then marked as used so
        // that neither can be dropped.
        sincosl(x, &s, &c);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CosSin_Baseline_sincosl);

void BM_Acos(benchmark::State& state)
{
    double x = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(portcalc::calc::SoftAcos(x));
    }
}
BENCHMARK(BM_Acos);

void BM_Acos_Baseline_acosl(benchmark::State& state)
{
    long double x = 0.3L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        // The long double argument selects the overload that corresponds to acosl.
        benchmark::DoNotOptimize(std::acos(x));
    }
}
BENCHMARK(BM_Acos_Baseline_acosl);

// The plan's double functions, the same bits everywhere, against glibc's.
template <double (*F)(double)>
void RunDoubleFunction(benchmark::State& state)
{
    double x = 0.3;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        // F is a template argument and known at compile time, so the compiler may inline it,
        // unlike the pointer in RunGeometry.
        benchmark::DoNotOptimize(F(x));
    }
}
// std::sin and std::asin are overloaded; these wrappers have the one signature that the template
// parameter takes.
double GlibcSin(double x) { return std::sin(x); }
double GlibcAsin(double x) { return std::asin(x); }
void BM_PortableSin(benchmark::State& state) { RunDoubleFunction<&portcalc::calc::portable::Sin>(state); }
void BM_PortableSin_Baseline_sin(benchmark::State& state) { RunDoubleFunction<&GlibcSin>(state); }
void BM_PortableAsin(benchmark::State& state) { RunDoubleFunction<&portcalc::calc::portable::Asin>(state); }
void BM_PortableAsin_Baseline_asin(benchmark::State& state) { RunDoubleFunction<&GlibcAsin>(state); }
BENCHMARK(BM_PortableSin);
BENCHMARK(BM_PortableSin_Baseline_sin);
BENCHMARK(BM_PortableAsin);
BENCHMARK(BM_PortableAsin_Baseline_asin);

// The whole path in plain double: four texts read, one conversion, one result written. The texts
// are those of BenchView, with a point.
void BM_Calculate_Baseline_double(benchmark::State& state)
{
    const std::array<std::string, 4> texts = {"54.5", "110", "190", "1.2"};
    char buffer[64];
    for (auto _ : state) {
        const double h = static_cast<double>(std::strtold(texts[0].c_str(), nullptr));
        const double l = static_cast<double>(std::strtold(texts[1].c_str(), nullptr));
        const double t = static_cast<double>(std::strtold(texts[2].c_str(), nullptr));
        const double s = static_cast<double>(std::strtold(texts[3].c_str(), nullptr));
        std::snprintf(buffer, sizeof buffer, "%.17Le", static_cast<long double>(GradZuKanalInDouble(h, l, t, s)));
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_Calculate_Baseline_double);

// Collects each benchmark's CPU time per iteration to print the ratios: the
// median of the repetitions with --benchmark_repetitions, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    // The library calls this as results come in. They are stored under the plain run name, without
    // the suffix of an aggregate, so that main can look them up after the run.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration) {
                // With repetitions each one overwrites the last; that does no harm, as Time
                // prefers the median.
                single_[name] = run.GetAdjustedCPUTime();
            } else if (run.aggregate_name == "median") {
                // Other aggregates, such as mean and standard deviation, are passed over.
                median_[name] = run.GetAdjustedCPUTime();
            }
        }
        // The base class prints the usual table; without this call only the ratios would appear.
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> Time(const std::string& name) const
    {
        // The order is the preference: the median if there is one, else the single run.
        for (const auto* times : {&median_, &single_}) {
            if (const auto found = times->find(name); found != times->end()) {
                return found->second;
            }
        }
        return std::nullopt;
    }

private:
    std::map<std::string, double> median_;
    std::map<std::string, double> single_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the run, as the X87 benchmarks use this arithmetic.
    portcalc::calc::X87Arithmetic::Initialize();
    // Takes the library's own flags, such as --benchmark_filter, out of argc and argv.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const struct {
        const char* ours;
        const char* baseline;
        double goal;  // 0: no goal
    } pairs[] = {
        {"BM_GradZuKanal", "BM_GradZuKanal_X87", 0},
        {"BM_KanalZuGrad", "BM_KanalZuGrad_X87", 0},
        {"BM_GradZuKanal", "BM_GradZuKanal_Baseline_double", 0},
        {"BM_KanalZuGrad", "BM_KanalZuGrad_Baseline_double", 0},
        {"BM_TextToNumber", "BM_TextToNumber_Baseline_strtold", 1.5},
        {"BM_NumberToText", "BM_NumberToText_Baseline_snprintf", 1.2},
        {"BM_Calculate", "BM_Calculate_X87", 5.0},
        {"BM_Calculate", "BM_Calculate_Baseline_double", 0},
        {"BM_CosSin", "BM_CosSin_Baseline_sincosl", 0},
        {"BM_Acos", "BM_Acos_Baseline_acosl", 0},
        {"BM_PortableSin", "BM_PortableSin_Baseline_sin", 0},
        {"BM_PortableAsin", "BM_PortableAsin_Baseline_asin", 0},
    };
    std::printf("\n%-18s %-36s %8s %s\n", "ours", "baseline", "ratio", "goal");
    for (const auto& p : pairs) {
        const std::optional<double> ours = reporter.Time(p.ours);
        const std::optional<double> baseline = reporter.Time(p.baseline);
        // A filter may have left out either side; such a pair is skipped rather than shown with a
        // made-up ratio.
        if (!ours || !baseline) {
            continue;
        }
        // Above 1 ours is slower: 30 ns against 20 ns gives 1.50, which just meets a goal of 1.5.
        const double ratio = *ours / *baseline;
        // to_string(1.5) is "1.500000", cut to "1.5"; three characters suit goals below ten. The
        // temporary strings live until printf returns, so their c_str() pointers stay valid.
        std::printf("%-18s %-36s %8.2f %s\n", p.ours, p.baseline, ratio,
                    p.goal == 0 ? "-" : (ratio <= p.goal ? ("<= " + std::to_string(p.goal).substr(0, 3) + " met").c_str()
                                                          : ("<= " + std::to_string(p.goal).substr(0, 3) + " MISSED").c_str()));
    }
    benchmark::Shutdown();
    return 0;
}
