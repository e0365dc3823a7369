// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lengths in inches: typed and shown in the plan's unit, kept in millimetres,
// the unit a step of the plan and saved with it. The inch is 25.4 mm by
// definition, so every expected figure below is worked by hand from it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plan_columns.h"
#include "preview.h"
#include "problem_words.h"
#include "profile.h"
#include "profile_error.h"
#include "number_format.h"
#include "session.h"

namespace {

using namespace portcalc::plan;

PlanSession InchSession()
{
    PlanSession session;
    EXPECT_EQ(session.Replace(ReadProfile(PORTCALC_EXAMPLE)), std::nullopt);
    EXPECT_TRUE(session.SetLengthUnit(LengthUnit::In).changed);
    return session;
}

struct TypedLength {
    const char* name;
    FieldId field;
    std::optional<std::size_t> row;
    const char* typed;
    double mm;  // typed × 25.4
    const char* shown;
};

const TypedLength kTypedLengths[] = {
    {"Bore", FieldId::Bore, std::nullopt, "2.125", 53.975, "2.125"},
    {"Deck", FieldId::Deck, std::nullopt, "0.05", 1.27, "0.05"},
    {"Skirt", FieldId::Skirt, std::nullopt, "1.25", 31.75, "1.25"},
    {"Gasket", FieldId::GasketChange, std::nullopt, "-0.004", -0.1016, "-0.004"},
    // A port's cell shows a length with one decimal more than in mm.
    {"Width", FieldId::Width, 0, "1.5", 38.1, "1.500"},
    {"Corner", FieldId::CornerRadius, 0, "0.2", 5.08, "0.200"},
    {"Edge", FieldId::Edge, 0, "1.1", 27.94, "1.1000"},
};

class TypedInInches : public ::testing::TestWithParam<TypedLength> {};

TEST_P(TypedInInches, IsKeptInMillimetresAndShownAsTyped)
{
    const TypedLength& c = GetParam();
    PlanSession session = InchSession();
    ASSERT_TRUE(session.Edit(c.field, c.row, c.typed, U'.'));
    const Plan& p = session.Current();
    double kept = 0;
    switch (c.field) {
    case FieldId::Bore: kept = p.engine.bore; break;
    case FieldId::Deck: kept = p.engine.deck; break;
    case FieldId::Skirt: kept = p.engine.skirt.value(); break;
    case FieldId::GasketChange: kept = p.gasketChange.value(); break;
    case FieldId::Width: kept = p.ports[0].width; break;
    case FieldId::CornerRadius: kept = p.ports[0].cornerRadius; break;
    default: kept = session.Figures().ports[0].edgeMm; break;
    }
    EXPECT_NEAR(kept, c.mm, 1e-12);
    EXPECT_EQ(session.Text(c.field, c.row, U'.'), c.shown);
    // What the field shows, typed again, is no step.
    const std::size_t steps = session.StepCount();
    EXPECT_FALSE(session.Edit(c.field, c.row, c.shown, U'.').changed);
    EXPECT_EQ(session.StepCount(), steps);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfLength, TypedInInches, ::testing::ValuesIn(kTypedLengths),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LengthUnit, TheTableNamesItsUnitAndShowsEveryLengthInIt)
{
    PlanSession session = InchSession();
    const Plan& p = session.Current();
    const PlanFigures& f = session.Figures();
    // The exhaust is 38 mm wide with 6 mm corners: 1.49606 and 0.23622 in.
    EXPECT_EQ(CellText(Column(ColumnId::Width), p.ports[0], f.ports[0], Reader{InEnglish(), U'.', p.lengthUnit}), "1.496");
    EXPECT_EQ(CellText(Column(ColumnId::CornerRadius), p.ports[0], f.ports[0], Reader{InEnglish(), U',', p.lengthUnit}), "0,236");
    // Degrees and STA are no lengths: as in millimetres.
    EXPECT_EQ(CellText(Column(ColumnId::Timing), p.ports[0], f.ports[0], Reader{InEnglish(), U'.', p.lengthUnit}), "194.00");
    EXPECT_EQ(HeaderText(Column(ColumnId::Edge), Reader{InEnglish(), U'.', LengthUnit::In}), "Edge in");
    EXPECT_EQ(HeaderText(Column(ColumnId::File), Reader{InEnglish(), U'.', LengthUnit::Mm}), "File mm");
    EXPECT_EQ(HeaderText(Column(ColumnId::Sta), Reader{InEnglish(), U'.', LengthUnit::In}), "STA s/m");
    EXPECT_EQ(UnitText(FieldOf(FieldId::Bore), InEnglish(), LengthUnit::In), "in");
    EXPECT_EQ(UnitText(FieldOf(FieldId::Rpm), InEnglish(), LengthUnit::In), "rpm");
}

// The unit is how the tuner reads the plan: saved with it, but no step, and
// kept when the steps around it are undone and redone.
TEST(LengthUnit, TheUnitIsSavedButNoStep)
{
    PlanSession session = InchSession();
    EXPECT_FALSE(session.CanUndo());
    EXPECT_TRUE(session.Modified());  // the file still says millimetres
    // 54 mm is 2.1259842519685 in: shown at a field's four decimals.
    EXPECT_EQ(session.Text(FieldId::Bore, std::nullopt, U'.'), "2.126");
    EXPECT_FALSE(session.SetLengthUnit(LengthUnit::In).changed);  // the same unit again
    ASSERT_TRUE(session.Edit(FieldId::Bore, std::nullopt, "2.125", U'.'));
    ASSERT_TRUE(session.SetLengthUnit(LengthUnit::Mm).changed);
    session.Undo();  // the bore, not the unit
    EXPECT_DOUBLE_EQ(session.Current().engine.bore, 54.0);
    EXPECT_EQ(session.Current().lengthUnit, LengthUnit::Mm);
    session.Redo();
    EXPECT_NEAR(session.Current().engine.bore, 53.975, 1e-12);
    EXPECT_EQ(session.Current().lengthUnit, LengthUnit::Mm);
    EXPECT_EQ(session.Text(FieldId::Bore, std::nullopt, U'.'), "53.975");
    // Saved in inches, then read in mm and back: saved as it was.
    ASSERT_TRUE(session.SetLengthUnit(LengthUnit::In).changed);
    session.MarkSaved();
    ASSERT_TRUE(session.SetLengthUnit(LengthUnit::Mm).changed);
    EXPECT_TRUE(session.Modified());
    ASSERT_TRUE(session.SetLengthUnit(LengthUnit::In).changed);
    EXPECT_FALSE(session.Modified());
}

// A field shows a value as typed, or at its decimals where a conversion or
// a step left more digits than a tuner types.
TEST(LengthUnit, FieldsShowAValueAsTypedOrAtTheirDecimals)
{
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {54.5, 3, "54.5"},
        {8.51234, 3, "8.51234"},            // typed so: two decimals past the field's
        {7.81293368665991, 3, "7.813"},     // a head volume after a step
        {2.1259842519685, 4, "2.126"},      // 54 mm in inches, trailing zero dropped
        {0.0275590551181102, 4, "0.0276"},  // 0.7 mm in inches: the leading 0.0 kept
        {12000, 3, "12000"},
        {-1.2, 3, "-1.2"},
        {1e-7, 3, "1E-7"},                  // an exponent is shown as it reads
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EditableNumber(c.value, c.decimals, U'.'), c.shown) << c.value;
    }
    EXPECT_EQ(EditableNumber(7.81293368665991, 3, U','), "7,813");
}

TEST(LengthUnit, AProfileKeepsMillimetresAndNamesTheUnitOnlyForInches)
{
    PlanSession session = InchSession();
    ASSERT_TRUE(session.Edit(FieldId::Bore, std::nullopt, "2.125", U'.'));
    const std::string text = ProfileText(session.Current());
    EXPECT_NE(text.find("\"length_unit\": \"in\""), std::string::npos);
    const Plan read = ParseProfile(text, "inches.json");
    EXPECT_EQ(read.lengthUnit, LengthUnit::In);
    EXPECT_NEAR(read.engine.bore, 53.975, 1e-12);
    ASSERT_TRUE(session.SetLengthUnit(LengthUnit::Mm).changed);
    EXPECT_EQ(ProfileText(session.Current()).find("length_unit"), std::string::npos);

    std::string furlongs = text;
    furlongs.replace(furlongs.find("\"in\""), 4, "\"furlong\"");
    try {
        ParseProfile(furlongs, "furlongs.json");
        FAIL() << "a unit that is neither mm nor in was read";
    } catch (const ProfileError& e) {
        EXPECT_NE(std::string(e.what()).find("length_unit: must be \"mm\" or \"in\""), std::string::npos) << e.what();
    }
}

struct InchRefusal {
    const char* name;
    FieldId field;
    std::optional<std::size_t> row;
    const char* typed;
    const char* said;
};

// Bounds in millimetres, said in inches: 1 mm = 0.03937 in, 5000 mm =
// 196.85039 in, the 54 mm bore 2.12598 in.
const InchRefusal kInchRefusals[] = {
    {"BoreTooLarge", FieldId::Bore, std::nullopt, "300", "Bore: must be from 0.0394 to 196.8504 in"},
    {"WidthOverBore", FieldId::Width, 0, "3", "Row 1, Width in: must be at most the bore, 2.126 in"},
    {"WidthZero", FieldId::Width, 1, "0", "Row 2, Width in: must be greater than 0"},
};

class RefusedInInches : public ::testing::TestWithParam<InchRefusal> {};

TEST_P(RefusedInInches, TheBoundIsSaidInTheUnitTyped)
{
    const InchRefusal& c = GetParam();
    PlanSession session = InchSession();
    const EditOutcome outcome = session.Edit(c.field, c.row, c.typed, U'.');
    ASSERT_FALSE(outcome);
    EXPECT_EQ(English(outcome.why), c.said);
    EXPECT_EQ(outcome.refused->unit, LengthUnit::In);
}

INSTANTIATE_TEST_SUITE_P(Lengths, RefusedInInches, ::testing::ValuesIn(kInchRefusals),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LengthUnit, TheBenchIsToldInTheUnitOfThePlan)
{
    // 0.254 mm is a hundredth of an inch.
    EXPECT_EQ(English(FileWords(-0.254, PortKind::Exhaust, Reader{InEnglish(), U'.', LengthUnit::In})),
              "raise the top edge by 0.0100 in (remove metal)");
    EXPECT_EQ(English(FileWords(-0.254, PortKind::Exhaust, Reader{InEnglish(), U'.', LengthUnit::Mm})),
              "raise the top edge by 0.254 mm (remove metal)");
}

}  // namespace

namespace {

TEST(LengthUnit, TheMapIsDrawnAtOneToOneAndLabelledInThePlansUnit)
{
    PlanSession session = InchSession();
    const Drawing map = session.Map(session.ReaderOf(InEnglish(), U'.'));
    EXPECT_EQ(map.unit, "mm");
    // The exhaust's edge 28.506 mm below the top face (1.2 mm deck + the crown's
    // travel at 97° from TDC) is 1.1223 in; 38 mm wide is 1.496 in.
    bool found = false;
    for (const DrawingPart& part : map.parts) {
        if (part.title.starts_with("Exhaust:")) {
            found = true;
            EXPECT_EQ(part.title, "Exhaust: open 194.0°, upper edge 1.122 in below the top face, 1.496 in wide at 0.0°");
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
