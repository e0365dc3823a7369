// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan session: typed fields held to the plan's rules and refused in the
// user's words, and a history whose every state has the figures of a fresh
// evaluation of its plan.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "field_refusals.h"
#include "number_format.h"
#include "plan_columns.h"
#include "problem_words.h"
#include "profile.h"
#include "session.h"

namespace {

using namespace portcalc::plan;
using portcalc::tests::FieldRefusal;
using portcalc::tests::kFieldRefusals;

const Translator kEnglish = [](const char*, const char* source) { return std::string(source); };

PlanSession ExampleSession()
{
    PlanSession session;
    EXPECT_EQ(session.Replace(ReadProfile(PORTCALC_EXAMPLE)), std::nullopt);
    return session;
}

class SessionRefuses : public ::testing::TestWithParam<FieldRefusal> {};

TEST_P(SessionRefuses, InTheUsersWordsAndChangesNothing)
{
    const FieldRefusal& c = GetParam();
    PlanSession session = ExampleSession();
    const std::string before = ProfileText(session.Current());
    const EditOutcome outcome =
        session.Edit(c.field, c.row, c.typed, static_cast<char32_t>(c.separator), Typing::Keystroke);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(English(outcome.why), c.english);
    EXPECT_EQ(ProfileText(session.Current()), before);
    EXPECT_FALSE(session.CanUndo());
    EXPECT_FALSE(session.Modified());
    // The problem names the field and row as a profile does (a clash of
    // names at the later of the two rows).
    ASSERT_TRUE(outcome.refused);
    EXPECT_EQ(outcome.refused->key, FieldOf(c.field).key);
    EXPECT_TRUE(outcome.refused->port == c.row || outcome.refused->otherPort == c.row);
}

INSTANTIATE_TEST_SUITE_P(EveryFieldAndRule, SessionRefuses, ::testing::ValuesIn(kFieldRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PlanSession, EveryTypedFieldIsAColumnOrAPlanField)
{
    // One description: each port field is the table's column of the same
    // key and header; adding a field gives the table its column.
    for (const Field& field : Fields()) {
        if (field.OfPort()) {
            const PlanColumn& column = ColumnOf(field.id);
            EXPECT_STREQ(column.key, field.key);
            EXPECT_STREQ(column.header, field.label.source);
            EXPECT_TRUE(column.Editable());
        }
        EXPECT_EQ(FieldByKey(field.key, field.OfPort()), &field);
    }
}

TEST(PlanSession, ANumberFieldOfThePortIsReadWrittenAndShownFromItsEntry)
{
    // Each port number the table places: typed into a cell, it is in the
    // cell, in the saved profile and in the profile read back, and a new
    // port holds the table's default.
    PlanSession session = ExampleSession();
    const Port fresh = NewPort("New");
    int checked = 0;
    for (const Field& field : Fields()) {
        const NumberPlace& place = field.number;
        if (place.port == nullptr && place.optionalOfPort == nullptr) {
            continue;
        }
        ++checked;
        // Within every rule: 1.5 mm is a radius, a lower edge (below the
        // exhaust's), a width, a wanted timing and a place.
        const std::size_t row = 2;
        const std::string typed = field.id == FieldId::Bottom ? "50.5" : field.id == FieldId::Width ? "12.5" : "1.5";
        ASSERT_TRUE(session.Edit(field.id, row, typed, U'.')) << field.key;
        const double value = std::stod(typed);
        const Port& port = session.Current().ports[row];
        EXPECT_EQ(place.port ? port.*place.port : *(port.*place.optionalOfPort), value) << field.key;
        EXPECT_EQ(ColumnOf(field.id).Value(port, session.Figures().ports[row]), value) << field.key;
        const std::string saved = ProfileText(session.Current());
        EXPECT_NE(saved.find("\"" + std::string(field.key) + "\": " + typed), std::string::npos) << saved;
        const Port reread = ParseProfile(saved, "saved").ports[row];
        EXPECT_EQ(place.port ? reread.*place.port : *(reread.*place.optionalOfPort), value) << field.key;
        if (place.port != nullptr) {
            EXPECT_EQ(fresh.*place.port, place.newPort) << field.key;
        } else {
            EXPECT_FALSE(fresh.*place.optionalOfPort) << field.key;
        }
    }
    // Width, corner radius, lower edge, wanted timing, place, lower radius, bridge, upsweep.
    EXPECT_EQ(checked, 8);
}

TEST(PlanSession, APortNumberBeyondTheBoundsOfItsEntryIsRefusedByItsRule)
{
    // The bounds in a field's entry are the plan's rule: just past either
    // end (or on an open end) the session refuses the edit, naming the field.
    int checked = 0;
    for (const Field& field : Fields()) {
        if (!field.OfPort() || !field.number.bounds) {
            continue;
        }
        const Bounds& bounds = *field.number.bounds;
        for (const double beyond : {bounds.open ? bounds.low : bounds.low - 1, bounds.open ? bounds.high : bounds.high + 1}) {
            if (!std::isfinite(beyond)) {
                continue;
            }
            PlanSession session = ExampleSession();
            const EditOutcome outcome = session.Edit(field.id, 1, Fixed(beyond, 3, U'.'), U'.');
            ASSERT_FALSE(outcome) << field.key << " " << beyond;
            ASSERT_TRUE(outcome.refused);
            EXPECT_EQ(outcome.refused->key, field.key);
            EXPECT_EQ(outcome.refused->rule, beyond > 0 || bounds.rule != Rule::LengthRange ? bounds.rule
                                                                                             : Rule::GreaterThanZero)
                << field.key << " " << beyond;
            ++checked;
        }
    }
    // Both ends of width, lower edge, wanted timing and place; a radius, a
    // lower radius and a bridge below 0.
    EXPECT_EQ(checked, 11);
}

TEST(PlanSession, PortFieldsStandBeforeTheFiguresOrAfterThemAsTheirEntrySays)
{
    // A CSV's columns and a window's hidden columns are found by their
    // place: the fields before the figures keep theirs, one added later
    // comes after the figures.
    const std::vector<PlanColumn>& columns = PlanColumns();
    std::vector<std::string> keys;
    for (const PlanColumn& column : columns) {
        keys.push_back(column.key);
    }
    const std::vector<std::string> known = {"name", "kind", "timing_deg", "edge_mm", "width_mm", "corner_radius_mm",
                                            "count", "bottom_mm", "wanted_timing_deg", "opens_deg", "closes_deg",
                                            "open_time_ms", "angle_area_mm2deg", "time_area_mm2s", "sta_s_per_m",
                                            "timing_with_gasket_deg", "file_mm", "gasket_for_wanted_mm", "place_deg"};
    ASSERT_GE(keys.size(), known.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + static_cast<long>(known.size())), known);
    for (const Field& field : Fields()) {
        if (field.OfPort()) {
            EXPECT_EQ(ColumnOf(field.id).id, ColumnId(field.id)) << field.key;
        }
    }
}

// Each kind of step, then undo and redo: every state's figures and curve are
// those of a fresh evaluation of its plan, and undo gives back the plan
// before the step exactly.
struct StepCase {
    const char* name;
    std::function<EditOutcome(PlanSession&)> take;
    PortsEdit::Kind rows;
};

void ExpectFresh(const PlanSession& session)
{
    const PlanFigures fresh = EvaluatePlan(session.Current());
    ASSERT_EQ(session.Figures().ports.size(), fresh.ports.size());
    for (std::size_t i = 0; i < fresh.ports.size(); ++i) {
        EXPECT_EQ(session.Figures().ports[i], fresh.ports[i]) << "row " << i + 1;
    }
    EXPECT_EQ(session.Figures().exhaustStaSPerM, fresh.exhaustStaSPerM);
    EXPECT_EQ(session.Figures().transferStaSPerM, fresh.transferStaSPerM);
    const std::vector<AreaSample> curve = AreaCurve(session.Current(), PlanSession::kCurveSteps);
    ASSERT_EQ(session.Curve().size(), curve.size());
    for (std::size_t i = 0; i < curve.size(); i += 45) {
        EXPECT_EQ(session.Curve()[i].exhaustMm2, curve[i].exhaustMm2) << curve[i].crankDeg << "°";
        EXPECT_EQ(session.Curve()[i].transferMm2, curve[i].transferMm2) << curve[i].crankDeg << "°";
    }
}

const StepCase kSteps[] = {
    {"Cell", [](PlanSession& s) { return s.Edit(FieldId::Timing, 0, "196", U'.'); }, PortsEdit::Kind::Values},
    {"Rename", [](PlanSession& s) { return s.Edit(FieldId::PortName, 1, "Aux", U'.'); }, PortsEdit::Kind::Values},
    {"Kind", [](PlanSession& s) { return s.Edit(FieldId::Kind, 4, "exhaust", U'.'); }, PortsEdit::Kind::Values},
    {"Engine", [](PlanSession& s) { return s.Edit(FieldId::Rpm, std::nullopt, "11500", U'.'); },
     PortsEdit::Kind::Values},
    {"Gasket", [](PlanSession& s) { return s.Edit(FieldId::GasketChange, std::nullopt, "-0,3", U','); },
     PortsEdit::Kind::Values},
    {"Insert", [](PlanSession& s) { return s.AddPort(1, kEnglish); }, PortsEdit::Kind::Insert},
    {"Duplicate", [](PlanSession& s) { return s.DuplicatePort(2, kEnglish); }, PortsEdit::Kind::Insert},
    {"Remove", [](PlanSession& s) { return s.RemovePort(0); }, PortsEdit::Kind::Remove},
    {"Move", [](PlanSession& s) { return s.MovePort(4, -1); }, PortsEdit::Kind::Move},
    {"MapDrag", [](PlanSession& s) { return s.DropOnMap({{2, true}, -10}); }, PortsEdit::Kind::Values},
    {"Baseline",
     [](PlanSession& s) { return s.SetBaseline(PlanSession::AsBaseline(s.Current()), Phrase::Text("baseline")); },
     PortsEdit::Kind::Values},
    {"ApplyPlan",
     [](PlanSession& s) {
         Plan next = s.Current();
         next.ports[2].wantedTiming = 132;
         next.ports[2].edge = {UpperEdge::Given::Timing, 132};
         return s.Apply(next, Phrase::Text("apply"));
     },
     PortsEdit::Kind::Values},
};

class SessionStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SessionStep, UndoAndRedoGiveFreshFigures)
{
    PlanSession session = ExampleSession();
    std::vector<PortsEdit> told;
    session.changed = [&told](const SessionChange& change) { told.push_back(change.rows); };
    const std::string before = ProfileText(session.Current());
    const EditOutcome outcome = GetParam().take(session);
    ASSERT_TRUE(outcome) << English(outcome.why);
    ASSERT_TRUE(outcome.changed);
    const std::string after = ProfileText(session.Current());
    EXPECT_NE(after, before);
    ExpectFresh(session);
    EXPECT_TRUE(session.Modified());

    session.Undo();
    EXPECT_EQ(ProfileText(session.Current()), before);
    ExpectFresh(session);
    EXPECT_FALSE(session.Modified());
    session.Redo();
    EXPECT_EQ(ProfileText(session.Current()), after);
    ExpectFresh(session);

    // The views were told which rows came, went or moved, and the inverse on undo.
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].kind, GetParam().rows);
    EXPECT_EQ(told[1].kind, Inverse(told[0]).kind);
    EXPECT_EQ(told[1].row, Inverse(told[0]).row);
    EXPECT_EQ(told[2].kind, told[0].kind);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SessionStep, ::testing::ValuesIn(kSteps),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PlanSession, TheMapIsDraggedByTheWindowUnderThePointer)
{
    PlanSession session = ExampleSession();
    Plan placed = session.Current();
    placed.ports[2].placeDeg = 100;
    ASSERT_TRUE(session.Apply(placed, Phrase::Text("place")));
    const PortMap map = MapOf(session.Current(), session.Figures());
    const MapPage page = MapPageOf(map);
    // Transfer A's second window, 100° the other way: its middle, 3 mm below
    // its edge, in the page's mm.
    const double x = page.wallLeftMm + map.circumferenceMm / 2 - 100.0 / 360.0 * map.circumferenceMm;
    const double y = page.wallTopMm + 42.775 + 3;
    const auto hit = session.MapHitAt(x, y);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->port, 2U);
    EXPECT_TRUE(hit->mirrored);
    EXPECT_FALSE(session.MapHitAt(x, page.wallTopMm + 42.775 - 1));  // the wall above it
    EXPECT_FALSE(session.MapHitAt(1, 1));                            // the margin

    // While dragged 10 mm left, the map draws the pair 10 mm further apart;
    // the plan stays as it was until the drop.
    const MapDrag drag{*hit, -10};
    auto leftOf = [](const Drawing& drawing, const std::string& id) {
        for (const DrawingPart& part : drawing.parts) {
            if (part.id == id) {
                return std::get<Path>(part.shapes.front()).start.x;
            }
        }
        return 0.0;
    };
    const Drawing before = session.Map(session.ReaderOf(kEnglish, U'.'));
    const Drawing dragging = session.Map(session.ReaderOf(kEnglish, U'.'), drag);
    EXPECT_NEAR(leftOf(dragging, "port-2-mirrored") - leftOf(before, "port-2-mirrored"), -10, 1e-9);
    EXPECT_NEAR(leftOf(dragging, "port-2") - leftOf(before, "port-2"), 10, 1e-9);
    EXPECT_EQ(*session.Current().ports[2].placeDeg, 100);

    const std::size_t steps = session.StepCount();
    ASSERT_TRUE(session.DropOnMap(drag));
    EXPECT_EQ(session.StepCount(), steps + 1);
    EXPECT_EQ(English(*session.UndoStep()), "Move Transfer A around the bore");
    EXPECT_NEAR(*session.Current().ports[2].placeDeg, 100 + 10 / (3.14159265358979 * 54) * 360, 1e-9);
    // A click without a drag is no step.
    EXPECT_FALSE(session.DropOnMap({*hit, 0}).changed);
    EXPECT_EQ(session.StepCount(), steps + 1);
}

TEST(PlanSession, KeystrokesInOneFieldAreOneStepUntilSaved)
{
    PlanSession session = ExampleSession();
    for (const char* typed : {"1", "11", "115", "1150", "11500"}) {
        ASSERT_TRUE(session.Edit(FieldId::Rpm, std::nullopt, typed, U'.', Typing::Keystroke));
    }
    EXPECT_EQ(session.StepCount(), 1u);
    EXPECT_EQ(English(*session.UndoStep()), "Edit Engine speed");
    session.MarkSaved();
    // A step that was saved is not continued: undoing must reach the saved plan.
    ASSERT_TRUE(session.Edit(FieldId::Rpm, std::nullopt, "11000", U'.', Typing::Keystroke));
    EXPECT_EQ(session.StepCount(), 2u);
    EXPECT_TRUE(session.Modified());
    session.Undo();
    EXPECT_FALSE(session.Modified());
    EXPECT_EQ(session.Current().engine.rpm, 11500);
    // Another field, or a committed entry, is a step of its own.
    ASSERT_TRUE(session.Edit(FieldId::Bore, std::nullopt, "54.5", U'.', Typing::Keystroke));
    ASSERT_TRUE(session.Edit(FieldId::Bore, std::nullopt, "55", U'.'));
    EXPECT_EQ(session.StepCount(), 3u);
    // A new step after an undo drops the redo and the saved state with it.
    EXPECT_FALSE(session.CanRedo());
}

TEST(PlanSession, PassingThroughACellChangesNothing)
{
    PlanSession session = ExampleSession();
    // The cell shows the timing to two decimals; committing that text must
    // not replace the exact value with the rounded one.
    ASSERT_TRUE(session.Edit(FieldId::Edge, 0, "27.3456789", U'.'));
    const std::string shown = session.Text(FieldId::Edge, 0, U'.');
    EXPECT_EQ(shown, "27.346");
    const EditOutcome again = session.Edit(FieldId::Edge, 0, " " + shown + " ", U'.');
    EXPECT_TRUE(again);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(session.Current().ports[0].edge.value, 27.3456789);
    EXPECT_EQ(session.StepCount(), 1u);
}

TEST(PlanSession, TellsOnlyTheRowsAStepChanged)
{
    PlanSession session = ExampleSession();
    SessionChange told;
    session.changed = [&told](const SessionChange& change) { told = change; };
    // A transfer's width changes its own figures and the totals, no other row.
    ASSERT_TRUE(session.Edit(FieldId::Width, 3, "13", U'.'));
    EXPECT_EQ(told.changedRows, std::vector<std::size_t>{3});
    EXPECT_TRUE(told.totals);
    EXPECT_FALSE(told.plan);
    // The engine speed changes every port's open time, and so the totals.
    ASSERT_TRUE(session.Edit(FieldId::Rpm, std::nullopt, "10000", U'.'));
    EXPECT_EQ(told.changedRows.size(), session.Current().ports.size());
    EXPECT_TRUE(told.plan);
    EXPECT_TRUE(told.totals);
    // The stroke moves every edge given by its timing, and the totals too.
    ASSERT_TRUE(session.Edit(FieldId::Stroke, std::nullopt, "55", U'.'));
    EXPECT_TRUE(told.totals);
}

// The head's and the pipe's fields: each edit one step named after its
// part, shown in the plan's unit, held to its bounds at their documented
// edges (a weld allowance from 0 to 50 mm, both ends taken).
TEST(PlanSession, SetupFieldsAreStepsOfTheirPartInThePlansUnitToTheirEdges)
{
    PlanSession session = ExampleSession();
    ASSERT_TRUE(session.Edit(FieldId::HeadVolume, std::nullopt, "8.5", U'.'));
    EXPECT_EQ(English(*session.UndoStep()), "Edit the head");
    ASSERT_TRUE(session.Edit(FieldId::WeldAllowance, std::nullopt, "50", U'.'));
    EXPECT_EQ(English(*session.UndoStep()), "Edit the pipe");
    EXPECT_TRUE(session.Edit(FieldId::WeldAllowance, std::nullopt, "0", U'.'));
    EXPECT_FALSE(session.Edit(FieldId::WeldAllowance, std::nullopt, "50.001", U'.'));
    EXPECT_FALSE(session.Edit(FieldId::WeldAllowance, std::nullopt, "-0.001", U'.'));
    // 1.016 mm is 0.04 in; the field shows it so once the plan is read in inches.
    ASSERT_TRUE(session.Edit(FieldId::SquishAreaRatio, std::nullopt, "0.5", U'.'));
    ASSERT_TRUE(session.Edit(FieldId::SquishClearance, std::nullopt, "1.016", U'.'));
    ASSERT_TRUE(session.SetLengthUnit(LengthUnit::In));
    EXPECT_EQ(session.Text(FieldId::SquishClearance, std::nullopt, U'.'), "0.04");
    EXPECT_EQ(session.Text(FieldId::HeadVolume, std::nullopt, U'.'), "8.5");
}

// Keystrokes are one step only within one field: typing into one plan field
// and then into the next is two steps, and one undo takes back only the
// second. Each pair of neighbours in the plan's fields, both ways round.
TEST(PlanSession, KeystrokesInTwoFieldsAreTwoSteps)
{
    const struct {
        FieldId field;
        const char* typed;
    } fields[] = {{FieldId::PlanName, "Tuned"}, {FieldId::Bore, "54.5"}, {FieldId::Stroke, "55"},
                  {FieldId::Rod, "111"},        {FieldId::Deck, "1.1"},  {FieldId::Rpm, "11500"},
                  {FieldId::Skirt, "70"},       {FieldId::GasketChange, "0.2"}};
    const std::size_t count = std::size(fields);
    for (std::size_t i = 0; i < count; ++i) {
        for (const std::size_t j : {(i + 1) % count, (i + count - 1) % count}) {
            PlanSession session = ExampleSession();
            const std::string untouched = session.Text(fields[i].field, std::nullopt, U'.');
            ASSERT_TRUE(session.Edit(fields[i].field, std::nullopt, fields[i].typed, U'.', Typing::Keystroke));
            const std::string first = session.Text(fields[i].field, std::nullopt, U'.');
            ASSERT_NE(first, untouched) << fields[i].typed;
            ASSERT_TRUE(session.Edit(fields[j].field, std::nullopt, fields[j].typed, U'.', Typing::Keystroke));
            EXPECT_EQ(session.StepCount(), 2u) << fields[i].typed << " then " << fields[j].typed;
            session.Undo();
            EXPECT_EQ(session.Text(fields[i].field, std::nullopt, U'.'), first)
                << fields[i].typed << " then " << fields[j].typed;
        }
    }
}

TEST(PlanSession, NewPortsAreNamedInTheUsersLanguage)
{
    PlanSession session = ExampleSession();
    const Translator german = [](const char*, const char* source) {
        return std::string(source) == "Port %1" ? std::string("Kanal %1") : std::string(" Kopie");
    };
    ASSERT_TRUE(session.AddPort(std::nullopt, german));
    EXPECT_EQ(session.Current().ports.back().name, "Kanal 6");
    EXPECT_EQ(session.Current().ports.back().kind, PortKind::Transfer);
    ASSERT_TRUE(session.DuplicatePort(5, german));
    ASSERT_TRUE(session.DuplicatePort(5, german));
    EXPECT_EQ(session.Current().ports[6].name, "Kanal 6 Kopie 2");
    // Moving the last port down, or the first up, is nothing to do.
    const std::size_t steps = session.StepCount();
    EXPECT_FALSE(session.MovePort(0, -1).changed);
    EXPECT_FALSE(session.MovePort(session.Current().ports.size() - 1, 1).changed);
    EXPECT_EQ(session.StepCount(), steps);
}

TEST(PlanSession, ARefusedPlanKeepsTheOpenOne)
{
    PlanSession session = ExampleSession();
    ASSERT_TRUE(session.Edit(FieldId::Width, 0, "39", U'.'));
    Plan broken = session.Current();
    broken.ports.clear();
    const auto problem = session.Replace(broken);
    ASSERT_TRUE(problem);
    EXPECT_EQ(English(Explained(*problem)), "the plan needs at least one port");
    EXPECT_EQ(session.Current().ports[0].width, 39);
    EXPECT_TRUE(session.CanUndo());
}

}  // namespace
