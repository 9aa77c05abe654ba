/*
 * Turns literal text into typed values. A literal that classify sees as a plain integer becomes an
 * int, one with a fraction or an exponent becomes a double, and anything else becomes Windows-1252
 * text. parseAssignment splits NAME=VALUE and passes the value on, and readInteger parses with
 * overflow checks within bounds the caller gives.
 */
#include "ddhost/ValueLiteral.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "ddhost/Cp1252.h"

namespace ddhost {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Number of digits from `pos` on.
std::size_t digitRun(std::string_view s, std::size_t pos) {
    std::size_t n = 0;
    while (pos + n < s.size() && isDigit(s[pos + n])) ++n;
    return n;
}

enum class NumberKind { None, Integer, Decimal };

// Accepts an optional sign, digits, an optional '.' with digits and an optional exponent that must
// have digits, with at least one digit next to the point. For example "12" is Integer; "-.5", "1."
// and "1e3" are Decimal; ".", "1e" and " 12" are None.
NumberKind classify(std::string_view s) {
    std::size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    const std::size_t whole = digitRun(s, pos);
    pos += whole;
    bool decimal = false;
    std::size_t fraction = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        fraction = digitRun(s, pos);
        pos += fraction;
        decimal = true;
    }
    if (whole == 0 && fraction == 0) return NumberKind::None;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
        const std::size_t exponent = digitRun(s, pos);
        if (exponent == 0) return NumberKind::None;
        pos += exponent;
        decimal = true;
    }
    if (pos != s.size()) return NumberKind::None;
    return decimal ? NumberKind::Decimal : NumberKind::Integer;
}

}  // namespace

IntegerRead readInteger(std::string_view text, long long min, long long max, long long& value) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) ++pos;
    if (pos == text.size() || digitRun(text, pos) != text.size() - pos) return IntegerRead::notAnInteger;
    // The magnitude, up to one past the largest long long.
    constexpr unsigned long long kLimit = static_cast<unsigned long long>(LLONG_MAX) + 1;
    unsigned long long magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const auto digit = static_cast<unsigned long long>(text[pos] - '0');
        // Stops before magnitude*10+digit would pass kLimit (9223372036854775808): magnitude
        // 922337203685477580 still takes digit 8, but not digit 9.
        if (magnitude > (kLimit - digit) / 10) return IntegerRead::outOfRange;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude == kLimit) return IntegerRead::outOfRange;
    // Negating in unsigned arithmetic lets kLimit itself become LLONG_MIN, so
    // "-9223372036854775808" can be read. value is written only on success.
    const long long read = negative ? static_cast<long long>(0 - magnitude) : static_cast<long long>(magnitude);
    if (read < min || read > max) return IntegerRead::outOfRange;
    value = read;
    return IntegerRead::ok;
}

CDDCommonVariant parseValueLiteral(std::string_view literal) {
    const std::string text(literal);
    switch (classify(literal)) {
    case NumberKind::Integer: {
        long long v = 0;
        // classify has already ruled out any other form, so a failure here can only be a value
        // outside the int range.
        if (readInteger(text, INT_MIN, INT_MAX, v) != IntegerRead::ok)
            throw std::invalid_argument("integer " + text + " is outside the int range");
        return CDDCommonVariant(static_cast<int>(v));
    }
    case NumberKind::Decimal: {
        errno = 0;
        const double v = std::strtod(text.c_str(), nullptr);
        // Only overflow to infinity is refused: "1e999" throws, while "1e-999" also sets ERANGE
        // but yields a finite result and is kept.
        if (errno == ERANGE && std::isinf(v))
            throw std::invalid_argument("number " + text + " is outside the double range");
        // A result that underflows to (nearly) zero is still the nearest double.
        return CDDCommonVariant(v);
    }
    case NumberKind::None: break;
    }
    // Text such as "12abc" arrives here because classify rejected it. A conversion failure is
    // thrown again with the literal added in front.
    try {
        const std::string bytes = utf8ToCp1252(literal);
        return CDDCommonVariant(CStrPP(bytes.data(), bytes.size()));
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(std::string("text \"") + text + "\": " + e.what());
    }
}

ValueAssignment parseAssignment(std::string_view text) {
    // Splitting at the first '=' lets the value contain '=' itself: "a=b=c" gives name "a" and
    // value "b=c", and "x=" sends an empty value down the text path.
    const auto eq = text.find('=');
    if (eq == std::string_view::npos)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not of the form NAME=VALUE");
    if (eq == 0) throw std::invalid_argument("\"" + std::string(text) + "\" names no variable");
    return ValueAssignment{std::string(text.substr(0, eq)), parseValueLiteral(text.substr(eq + 1))};
}

}  // namespace ddhost
