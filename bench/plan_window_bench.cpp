// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan window: one edit of a port's timing in a ten-port plan, through
// the table's model, until both diagrams are painted again. Goal: 16 ms, one
// frame at 60 Hz. Runs offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "plan_diagrams.h"
#include "plan_window.h"

namespace {

using namespace portcalc;

plan::Plan TenPorts()
{
    plan::Plan plan;
    plan.name = "ten ports";
    plan.engine = {54, 54.5, 110, 1.2, 12000};
    auto port = [](const char* name, plan::PortKind kind, double timing, double width, double radius) {
        return plan::Port{name, kind, {plan::UpperEdge::Given::Timing, timing}, width, radius, 1, std::nullopt};
    };
    using K = plan::PortKind;
    plan.ports = {port("Exhaust", K::Exhaust, 194, 38, 6), port("Aux L", K::Exhaust, 190, 9, 3),
                  port("Aux R", K::Exhaust, 190, 9, 3),    port("A L", K::Transfer, 130, 14, 2),
                  port("A R", K::Transfer, 130, 14, 2),    port("B L", K::Transfer, 130, 12, 2),
                  port("B R", K::Transfer, 130, 12, 2),    port("C L", K::Transfer, 129, 10, 2),
                  port("C R", K::Transfer, 129, 10, 2),    port("Boost", K::Transfer, 128, 16, 3)};
    return plan;
}

void BM_EditToRedrawnDiagrams(benchmark::State& state)
{
    planwin::PlanWindow window([] { return U'.'; }, planwin::QtPrompts());
    if (window.Document().Change(TenPorts(), plan::Phrase::Text("ten ports"))) {
        state.SkipWithError("the ten-port plan was refused");
        return;
    }
    window.show();
    QApplication::processEvents();
    auto* circle = window.findChild<planwin::TimingCircleView*>();
    auto* curve = window.findChild<planwin::AreaCurveView*>();
    const QModelIndex timing = window.Table().index(0, planwin::PortTableModel::ColumnOf(plan::ColumnId::Timing));
    bool up = false;
    for (auto _ : state) {
        up = !up;
        window.Table().setData(timing, up ? QStringLiteral("195") : QStringLiteral("194"), Qt::EditRole);
        circle->repaint();
        curve->repaint();
    }
}
BENCHMARK(BM_EditToRedrawnDiagrams)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
