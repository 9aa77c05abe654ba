// Current values as typed on the command line.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "ddhost/ValueLiteral.h"

namespace {

using ddhost::parseAssignment;
using ddhost::parseValueLiteral;
using Kind = CDDCommonVariant::Kind;

// INT needs an optional sign and decimal digits only; DOUBLE a decimal point or an exponent with
// digits; anything else is a STRING, including empty, padded, hex, inf, nan and true. String
// literals are converted from UTF-8 to Windows-1252.
TEST(ValueLiteral, KindAndValueOfEachLiteral) {
    const struct {
        std::string literal;
        Kind kind;
        // Whole values are held as doubles, exactly even at INT_MIN and INT_MAX, and cast back for
        // INT cases.
        double number;     // for INT and DOUBLE
        std::string text;  // for STRING: the Windows-1252 bytes
    } cases[] = {
        {"0", Kind::INT, 0, ""},
        {"-0", Kind::INT, 0, ""},
        {"42", Kind::INT, 42, ""},
        {"+7", Kind::INT, 7, ""},
        {"-17", Kind::INT, -17, ""},
        {"007", Kind::INT, 7, ""},
        {"2147483647", Kind::INT, INT_MAX, ""},
        {"-2147483648", Kind::INT, INT_MIN, ""},
        {"1.5", Kind::DOUBLE, 1.5, ""},
        {"-0.25", Kind::DOUBLE, -0.25, ""},
        {".5", Kind::DOUBLE, 0.5, ""},
        {"5.", Kind::DOUBLE, 5, ""},
        {"1e3", Kind::DOUBLE, 1000, ""},
        {"1E-2", Kind::DOUBLE, 0.01, ""},
        {"-2.5e+3", Kind::DOUBLE, -2500, ""},
        {"3.0", Kind::DOUBLE, 3, ""},
        {"", Kind::STRING, 0, ""},
        {"abc", Kind::STRING, 0, "abc"},
        {"1e", Kind::STRING, 0, "1e"},
        {"e5", Kind::STRING, 0, "e5"},
        {".", Kind::STRING, 0, "."},
        {"-", Kind::STRING, 0, "-"},
        {"+-1", Kind::STRING, 0, "+-1"},
        {"1.2.3", Kind::STRING, 0, "1.2.3"},
        {"0x10", Kind::STRING, 0, "0x10"},
        {" 5", Kind::STRING, 0, " 5"},
        {"5 ", Kind::STRING, 0, "5 "},
        {"inf", Kind::STRING, 0, "inf"},
        {"nan", Kind::STRING, 0, "nan"},
        {"true", Kind::STRING, 0, "true"},
        {"Gr\xC3\xBC\xC3\x9F\x65", Kind::STRING, 0, "Gr\xFC\xDF\x65"},
        {"\xE2\x82\xAC 5", Kind::STRING, 0, "\x80 5"},
    };
    for (const auto& c : cases) {
        // Names the literal in any failure message of this iteration.
        SCOPED_TRACE("literal \"" + c.literal + "\"");
        const CDDCommonVariant v = parseValueLiteral(c.literal);
        // On a wrong kind, ASSERT_EQ returns from the test, skipping the remaining cases.
        ASSERT_EQ(v.kind(), c.kind);
        if (c.kind == Kind::INT) {
            EXPECT_EQ(v.getInt(), static_cast<int>(c.number));
        } else if (c.kind == Kind::DOUBLE) {
            // EXPECT_DOUBLE_EQ allows a few units in the last place, so "1E-2" matches 0.01.
            EXPECT_DOUBLE_EQ(v.getDouble(), c.number);
        } else {
            EXPECT_EQ(v.getString().str(), c.text);
        }
    }
}

// Out-of-range numbers throw instead of falling back to another kind; each std::invalid_argument
// message must contain the given phrase.
TEST(ValueLiteral, BadValuesAreErrorsThatNameTheProblem) {
    const struct {
        std::string literal;
        std::string mention;
    } cases[] = {
        {"2147483648", "int range"},
        {"-2147483649", "int range"},
        {"99999999999999999999999", "int range"},
        {"1e999", "double range"},
        {"-1.5e400", "double range"},
        {"a\xE2\x86\x92z", "Windows-1252"},
        {"\xFF", "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.literal);
        try {
            parseValueLiteral(c.literal);
            // Reached only when nothing is thrown; an exception of another type escapes the catch
            // and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

// Every whole number on the command line: decimal whatever zeros lead it.
TEST(ValueLiteral, WholeNumbersAreDecimal) {
    using ddhost::IntegerRead;
    // readInteger checks the text against [min, max] and reports ok, outOfRange or notAnInteger.
    // Syntax is judged before range: "99999999999999999999999" is outOfRange, but with a trailing
    // x it is notAnInteger; "0" with min 1 is outOfRange.
    const struct {
        std::string text;
        long long min, max;
        IntegerRead read;
        long long value;
    } cases[] = {
        {"010", INT_MIN, INT_MAX, IntegerRead::ok, 10},
        {"09", 1, INT_MAX, IntegerRead::ok, 9},
        {"-0010", INT_MIN, INT_MAX, IntegerRead::ok, -10},
        {"+007", INT_MIN, INT_MAX, IntegerRead::ok, 7},
        {"0000000000000000000000000000001", 0, LLONG_MAX, IntegerRead::ok, 1},
        {"9223372036854775807", LLONG_MIN, LLONG_MAX, IntegerRead::ok, LLONG_MAX},
        {"-9223372036854775808", LLONG_MIN, LLONG_MAX, IntegerRead::ok, LLONG_MIN},
        {"9223372036854775808", LLONG_MIN, LLONG_MAX, IntegerRead::outOfRange, 0},
        {"-9223372036854775809", LLONG_MIN, LLONG_MAX, IntegerRead::outOfRange, 0},
        {"99999999999999999999999", LLONG_MIN, LLONG_MAX, IntegerRead::outOfRange, 0},
        {"0", 1, INT_MAX, IntegerRead::outOfRange, 0},
        {"2147483648", INT_MIN, INT_MAX, IntegerRead::outOfRange, 0},
        {"", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {"-", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {"0x10", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {" 1", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {"1 ", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {"1e3", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {"--1", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
        {"99999999999999999999999x", INT_MIN, INT_MAX, IntegerRead::notAnInteger, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Reset each time, so the check below shows value stays 0 unless the read is ok.
        long long value = 0;
        EXPECT_EQ(ddhost::readInteger(c.text, c.min, c.max, value), c.read);
        EXPECT_EQ(value, c.value);
    }
    // The literals of --set read the same way.
    EXPECT_EQ(parseValueLiteral("010").getInt(), 10);
    // However many zeros lead it, the literal still reads as INT_MIN.
    EXPECT_EQ(parseValueLiteral("-0000000000000000000000002147483648").getInt(), INT_MIN);
}

// Text before the first '=' is the name; everything after it is parsed as a value literal.
TEST(ValueLiteral, AssignmentsSplitAtTheFirstEqualsSign) {
    auto a = parseAssignment("trans1_calibration_type=3");
    EXPECT_EQ(a.name, "trans1_calibration_type");
    EXPECT_EQ(a.value.kind(), Kind::INT);
    EXPECT_EQ(a.value.getInt(), 3);

    // Later equals signs stay in the value, which becomes the string "a=b".
    a = parseAssignment("tag=a=b");
    EXPECT_EQ(a.name, "tag");
    EXPECT_EQ(a.value.getString().str(), "a=b");

    // Nothing after the '=' yields an empty string value.
    a = parseAssignment("tag=");
    EXPECT_EQ(a.value.kind(), Kind::STRING);
    EXPECT_EQ(a.value.getString().str(), "");

    // Throws for no '=', an empty name, empty input, or a value outside the int range.
    for (const char* bad : {"tag", "=3", "", "x=2147483648"}) EXPECT_THROW(parseAssignment(bad), std::invalid_argument) << bad;
}

}  // namespace
