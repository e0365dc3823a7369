// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errors.h"

namespace portcalc::calc {

Exception::Exception(std::string_view before, std::string_view typed, std::string_view after)
    : quote_(Quote{before.size(), typed.size()})
{
    message_.reserve(before.size() + typed.size() + after.size());
    message_.append(before).append(typed).append(after);
}

EOutOfMemory::EOutOfMemory() : Exception("Zu wenig Arbeitsspeicher") {}
EInvalidOp::EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
EZeroDivide::EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
EOverflow::EOverflow() : EMathError("Gleitkommaüberlauf") {}
EUnderflow::EUnderflow() : EMathError("Gleitkommaunterlauf") {}

std::string ExceptionDisplayText(const std::string& message)
{
    // Compared as an unsigned byte: in UTF-8 every non-ASCII character ends in a
    // continuation byte above '.', just as accented letters do in a code page.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
        return message + '.';
    }
    return message;
}

std::string IsolatedDisplayText(const Exception& error)
{
    // The period rule looks at the message as it is; the isolates go in after.
    std::string text = ExceptionDisplayText(error.Message());
    if (const auto& quote = error.Quoted()) {
        text.insert(quote->offset + quote->length, "\u2069");
        text.insert(quote->offset, "\u2068");
    }
    return text;
}

}  // namespace portcalc::calc
