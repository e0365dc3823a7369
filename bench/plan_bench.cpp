// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port plan: every figure of a ten-port cylinder (goal: 100 µs, with
// its left and right ports alike as a cylinder has them, and apart), and
// profiles a user can be sent: a plan of 200 ports (the most there may be)
// read and checked, and a 24 MB text of 250,000 ports refused (goal for
// each: well within a second).

#include <benchmark/benchmark.h>

#include <string>

#include "plan.h"
#include "profile.h"
#include "checks.h"
#include "rules.h"

namespace {

using namespace portcalc::plan;

Plan TenPorts()
{
    Plan plan;
    plan.engine = {54, 54.5, 110, 1.2, 12000};
    auto port = [](const char* name, PortKind kind, double timing, double width, double radius, int count) {
        return Port{name, kind, {UpperEdge::Given::Timing, timing}, width, radius, count, std::nullopt};
    };
    plan.ports = {
        port("Exhaust", PortKind::Exhaust, 194, 38, 6, 1),    port("Aux L", PortKind::Exhaust, 190, 9, 3, 1),
        port("Aux R", PortKind::Exhaust, 190, 9, 3, 1),       port("A L", PortKind::Transfer, 130, 14, 2, 1),
        port("A R", PortKind::Transfer, 130, 14, 2, 1),       port("B L", PortKind::Transfer, 130, 12, 2, 1),
        port("B R", PortKind::Transfer, 130, 12, 2, 1),       port("C L", PortKind::Transfer, 129, 10, 2, 1),
        port("C R", PortKind::Transfer, 129, 10, 2, 1),       port("Boost", PortKind::Transfer, 128, 16, 3, 1),
    };
    plan.ports[3].bottom = 56.0;
    return plan;
}

void BM_PlanOfTenPorts(benchmark::State& state)
{
    const Plan plan = TenPorts();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluatePlan(plan));
    }
}
BENCHMARK(BM_PlanOfTenPorts)->Unit(benchmark::kMicrosecond);

// The same cylinder with no two ports alike (each pair a hair apart), so no
// port shares another's integration: the cost of the figures themselves.
void BM_PlanOfTenDistinctPorts(benchmark::State& state)
{
    Plan plan = TenPorts();
    for (std::size_t i = 0; i < plan.ports.size(); ++i) {
        plan.ports[i].width += 0.01 * static_cast<double>(i);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluatePlan(plan));
    }
}
BENCHMARK(BM_PlanOfTenDistinctPorts)->Unit(benchmark::kMicrosecond);

// What the window does for every edit before it takes it. Goal: 10 µs.
void BM_CheckAnEditedPlan(benchmark::State& state)
{
    Plan plan = TenPorts();
    for (auto _ : state) {
        plan.ports[4].width += 1e-9;
        benchmark::DoNotOptimize(CheckPlan(plan));
    }
}
BENCHMARK(BM_CheckAnEditedPlan)->Unit(benchmark::kMicrosecond);

std::string ProfileOf(int ports)
{
    std::string text = R"({"format": "portcalc-plan", "version": 1, "name": "Many",
        "engine": {"bore_mm": 54, "stroke_mm": 54.5, "rod_mm": 110, "deck_mm": 1.2, "rpm": 12000}, "ports": [)";
    for (int i = 0; i < ports; ++i) {
        text += (i > 0 ? ",\n" : "\n") + std::string(R"({"name": "Transfer port number )") + std::to_string(i) +
                R"(", "kind": "transfer", "timing_deg": 130, "width_mm": 10})";
    }
    return text + "]}";
}

void BM_ReadTheLargestPlan(benchmark::State& state)
{
    const std::string text = ProfileOf(200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseProfile(text, "many.portplan.json"));
    }
}
BENCHMARK(BM_ReadTheLargestPlan)->Unit(benchmark::kMicrosecond);

void BM_RefuseA250000PortProfile(benchmark::State& state)
{
    const std::string text = ProfileOf(250'000);
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
    for (auto _ : state) {
        try {
            ParseProfile(text, "huge.portplan.json");
            state.SkipWithError("accepted");
        } catch (const ProfileError&) {
        }
    }
}
BENCHMARK(BM_RefuseA250000PortProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
