#include "errors.h"

namespace portcalc {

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

}  // namespace portcalc
