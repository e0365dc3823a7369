#include "calculate.h"

#include <algorithm>
#include <initializer_list>

#include "fpu_faults.h"
#include "geometry.h"

namespace portcalc {
namespace {

// Inch tables: the reciprocal of 0.3937 as the English window has always used
// it, so its results may differ from the German ones in the last digits.
constexpr long double kInchFactor = 1.0L / static_cast<long double>(0.3937);

using Conversion = double (*)(double, double, double, double);

bool AllFilled(const CalculationView& view, std::initializer_list<EntryField> fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [&](EntryField f) { return !view.EntryText(f).empty(); });
}

double EntryValue(const CalculationView& view, EntryField field, DecimalSeparator separator)
{
    return NarrowToDouble(TextToNumber(view.EntryText(field), separator));
}

double InInchScale(double value)
{
    fpu::ClearStatus();
    return fpu::NarrowChecked(fpu::Pinned(value) * kInchFactor);
}

void RunDirection(CalculationView& view, WindowState state, DecimalSeparator separator, Conversion convert)
{
    using enum EntryField;
    if (view.SquishIncluded()) {
        if (AllFilled(view, {Squish, Hub, Pleul, Steuer})) {
            double stroke = EntryValue(view, Hub, separator);
            double conrod = EntryValue(view, Pleul, separator);
            double third = EntryValue(view, Steuer, separator);
            double squish = EntryValue(view, Squish, separator);
            if (state.richtung == 1 && state.sprache == 1) {
                stroke = InInchScale(stroke);
                conrod = InInchScale(conrod);
                third = InInchScale(third);
                squish = InInchScale(squish);
            }
            view.ShowResult(NumberToText(convert(stroke, conrod, third, squish), separator));
        } else {
            view.ShowWarning(MissingEntryWarning(state.sprache));
        }
    }
    if (view.SquishExcluded()) {
        view.ClearSquishEntry();
        if (AllFilled(view, {Hub, Pleul, Steuer})) {
            const double stroke = EntryValue(view, Hub, separator);
            const double conrod = EntryValue(view, Pleul, separator);
            const double third = EntryValue(view, Steuer, separator);
            view.ShowResult(NumberToText(convert(stroke, conrod, third, 0.0), separator));
        } else {
            view.ShowWarning(MissingEntryWarning(state.sprache));
        }
    }
}

}  // namespace

const Warning& MissingEntryWarning(std::int32_t sprache)
{
    static const Warning german{
        "ACHTUNG",
        "Bitte darauf achten das die nötigen Eingabefelder sowie die Option zum einbeziehen der "
        "Quetschspalte in die Berechnung korrekt gewählt/ausgefüllt sind"};
    static const Warning english{
        "ATTENTION",
        "Please obay that all inputfields and the option for the calculation with squish are "
        "correctly filled out/choosed"};
    return sprache == 0 ? german : english;
}

void RunCalculation(CalculationView& view, WindowState state, DecimalSeparator separator)
{
    if (state.richtung == 0) {
        RunDirection(view, state, separator, &GradZuKanal);
    }
    if (state.richtung == 1) {
        RunDirection(view, state, separator, &KanalZuGrad);
    }
}

}  // namespace portcalc
