#pragma once

#include <string>
#include <vector>

#include "math_error.h"

// Records the texts of shown math error reports for the lifetime of the object.
class MathErrorRecorder {
public:
    MathErrorRecorder()
        : previous_(portcalc::SetMathErrorDisplay([this](const std::string& text) { texts.push_back(text); }))
    {
    }
    ~MathErrorRecorder() { portcalc::SetMathErrorDisplay(std::move(previous_)); }
    MathErrorRecorder(const MathErrorRecorder&) = delete;
    MathErrorRecorder& operator=(const MathErrorRecorder&) = delete;

    std::vector<std::string> texts;

private:
    portcalc::MathErrorDisplay previous_;
};
