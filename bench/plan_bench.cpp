// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The port plan: every figure of a ten-port cylinder. Goal: 100 µs.

#include <benchmark/benchmark.h>

#include "plan.h"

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

}  // namespace

BENCHMARK_MAIN();
