// Current values as a user types them: "NAME=VALUE".
#pragma once

#include <string>
#include <string_view>

#include "ddlib/ddlib.h"

namespace ddhost {

// How reading a whole number went.
enum class IntegerRead { ok, notAnInteger, outOfRange };

// Reads a whole number as typed on the command line: an optional sign and
// decimal digits, always decimal whatever zeros lead them ("010" is ten).
// Sets `value` when the answer is ok; a number of that form outside
// [min, max] answers outOfRange.  Every integer that ddhost reads from its
// command line is read here.
IntegerRead readInteger(std::string_view text, long long min, long long max, long long& value);

// The value of one literal:
//  - an integer literal ([+-]digits) is an int; outside the int range it is
//    an error;
//  - a decimal or exponent literal ([+-]digits.digits, .digits, digits.,
//    each with an optional exponent, or digits with an exponent) is a
//    double; one that overflows is an error;
//  - anything else is a text, converted from UTF-8 to Windows-1252 (an
//    error when it cannot be).
// Errors throw std::invalid_argument with a message for the user.
CDDCommonVariant parseValueLiteral(std::string_view literal);

struct ValueAssignment {
    std::string name;
    CDDCommonVariant value;
};

// Splits "NAME=VALUE" at the first "=" and parses the value.  A missing "="
// or an empty name throws std::invalid_argument.
ValueAssignment parseAssignment(std::string_view text);

}  // namespace ddhost
