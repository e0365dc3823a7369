#pragma once

#include <stdexcept>
#include <string>

namespace portcalc {

// The error objects a command can end with. Each carries the message the user
// reads; the class tells callers what kind of failure it was.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EConvertError : public Exception {
    using Exception::Exception;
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

}  // namespace portcalc
