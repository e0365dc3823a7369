// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole calculate command on random entries, option, language and
// direction: it ends in a number text, NAN, the warning, or one of the error
// classes, and nothing else.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "calculate.h"
#include "errors.h"
#include "math_error.h"
#include "number_text.h"

namespace {

class View : public portcalc::calc::CalculationView {
public:
    std::array<std::string, 4> entries;
    bool included = true;
    std::string result;
    int warnings = 0;
    int results = 0;

    std::string EntryText(portcalc::calc::EntryField f) const override { return entries[static_cast<std::size_t>(f)]; }
    void ClearSquishEntry() override { entries[3].clear(); }
    bool SquishIncluded() const override { return included; }
    bool SquishExcluded() const override { return !included; }
    void ShowResult(const std::string& text) override
    {
        result = text;
        ++results;
    }
    void ShowWarning(const portcalc::calc::Warning&) override { ++warnings; }
};

[[noreturn]] void Fail(const char* what, const View& v)
{
    std::fprintf(stderr, "%s: '%s' '%s' '%s' '%s' -> '%s'\n", what, v.entries[0].c_str(), v.entries[1].c_str(),
                 v.entries[2].c_str(), v.entries[3].c_str(), v.result.c_str());
    std::abort();
}

int reports = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    portcalc::calc::SetMathErrorDisplay([](const std::string&) { ++reports; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t flags = data[0];
    View view;
    view.included = (flags & 1) != 0;
    const portcalc::calc::WindowState state{
        (flags & 2) != 0 ? portcalc::calc::Language::English : portcalc::calc::Language::German,
        (flags & 4) != 0 ? portcalc::calc::Direction::MmToDegrees : portcalc::calc::Direction::DegreesToMm};
    const portcalc::calc::DecimalSeparator separator = (flags & 8) != 0 ? U',' : U'.';
    // Entries are separated by 0xFF bytes.
    std::size_t field = 0;
    for (std::size_t i = 1; i < size && field < 4; ++i) {
        if (data[i] == 0xFF) {
            ++field;
        } else {
            view.entries[field].push_back(static_cast<char>(data[i]));
        }
    }
    const std::array<std::string, 4> typed = view.entries;
    reports = 0;
    try {
        portcalc::calc::RunCalculation(view, state, separator);
    } catch (const portcalc::calc::EConvertError&) {
    } catch (const portcalc::calc::EInvalidOp&) {
    } catch (const portcalc::calc::EZeroDivide&) {
    } catch (const portcalc::calc::EOverflow&) {
    }
    // Anything else thrown ends the fuzzer here as an uncaught exception.

    if (view.results + view.warnings > 1) {
        Fail("more than one outcome", view);
    }
    if (!view.included && !view.entries[3].empty()) {
        Fail("squish entry kept without squish", view);
    }
    if (view.included && view.entries != typed) {
        Fail("entries changed", view);
    }
    if (view.results == 1) {
        if (reports > 0 && view.result != "NAN") {
            Fail("a math error report without NAN", view);
        }
        if (view.result != "NAN" && view.result != "INF" && view.result != "-INF") {
            const double back =
                portcalc::calc::NarrowToDouble(portcalc::calc::TextToNumber(view.result, separator));  // must read back
            if (portcalc::calc::NumberToText(back, separator) != view.result) {
                Fail("result text is no display text", view);
            }
        }
    }
    return 0;
}
