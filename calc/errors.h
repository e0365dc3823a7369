// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace portcalc::calc {

// The error objects a command can end with. Each carries the message the user
// reads; the class tells callers what kind of failure it was.
class Exception : public std::exception {
public:
    // Where a message quotes what the user typed, in bytes of Message().
    struct Quote {
        std::size_t offset;
        std::size_t length;
    };

    explicit Exception(std::string message) : message_(std::move(message)) {}
    // A message that quotes the user's text between two parts of our own.
    Exception(std::string_view before, std::string_view typed, std::string_view after);

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }
    const std::optional<Quote>& Quoted() const noexcept { return quote_; }

private:
    std::string message_;
    std::optional<Quote> quote_;
};

class EConvertError : public Exception {
    using Exception::Exception;
};

class EOutOfMemory : public Exception {
public:
    EOutOfMemory();
};

class EExternal : public Exception {
    using Exception::Exception;
};

class EMathError : public EExternal {
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

class EUnderflow : public EMathError {
public:
    EUnderflow();
};

// The text the exception display shows for a message: a closing period is
// added unless the message is empty or already ends in punctuation, a blank
// or another character at or below '.'.
std::string ExceptionDisplayText(const std::string& message);

// The same text with the quoted user text, if any, wrapped in a Unicode
// first-strong isolate (U+2068 ... U+2069): a right-to-left mark or override
// typed into a field then cannot reorder the words around it. The typed text
// itself is left as it was.
std::string IsolatedDisplayText(const Exception& error);

}  // namespace portcalc::calc
