// Texts, values and the 32-bit meaning of long.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "ddlib/ddlib.h"

namespace {

// ---------------------------------------------------------------------------
// CStrPP
// ---------------------------------------------------------------------------
std::string allHighAndLowBytes() {
    // Builds every byte value from 1 to 255 once, in rising order, and leaves out 0 so the result
    // can pass through c_str() as a NUL-terminated text of 255 bytes; that is why the test below
    // expects a Length of 255.
    std::string s;
    for (int b = 1; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

// Construction from a C text, assignment, copying and a round trip through a text variant must
// each give back all 255 bytes unchanged, including those above 0x7F, so no step may treat a char
// as a signed number or as a character to convert.
TEST(CStrPP, KeepsEverySingleByteUnchanged) {
    const std::string bytes = allHighAndLowBytes();

    CStrPP fromC(bytes.c_str());
    EXPECT_EQ(fromC.Length(), 255);
    // Reading exactly Length() bytes from ptr() checks the stored buffer directly, without going
    // through str().
    EXPECT_EQ(std::string(fromC.ptr(), static_cast<std::size_t>(fromC.Length())), bytes);

    CStrPP assigned;
    assigned = bytes.c_str();
    EXPECT_EQ(assigned.str(), bytes);

    CStrPP copied(fromC);
    EXPECT_EQ(copied.str(), bytes);

    // Bytes survive a round trip through a text value as well.
    CDDCommonVariant v(fromC);
    EXPECT_EQ(v.getString().str(), bytes);

    // An explicit length keeps an embedded NUL.
    const char withNul[] = {'a', '\0', '\xFF', 'b'};
    // The pointer-plus-count constructor takes the count as given, so the NUL at index 1 does not
    // end the text: Length is 4, not 1.
    CStrPP counted(withNul, sizeof withNul);
    EXPECT_EQ(counted.Length(), 4);
    EXPECT_EQ(counted.str(), std::string(withNul, sizeof withNul));
}

// A null pointer counts as the empty text in both constructors, in assignment and in AddStr, and
// ptr() still returns a usable empty C string; the count 5 given with null is ignored.
TEST(CStrPP, NullTextIsEmpty) {
    CStrPP a(static_cast<const char*>(nullptr));
    EXPECT_EQ(a.Length(), 0);
    EXPECT_STREQ(a.ptr(), "");
    CStrPP b(nullptr, 5);
    EXPECT_EQ(b.Length(), 0);
    CStrPP c("x");
    c = static_cast<const char*>(nullptr);
    EXPECT_EQ(c.Length(), 0);
    c.AddStr(static_cast<const char*>(nullptr));
    EXPECT_EQ(c.Length(), 0);
}

// AddStr appends raw bytes from either a CStrPP or a C text, so high bytes such as 0xF6, 0xDF and
// 0xE9 pass through untouched.
TEST(CStrPP, AddStrAppendsBytes) {
    CStrPP s("Gr\xF6\xDF");
    s.AddStr(CStrPP("e \xE9"));
    s.AddStr("\xFF!");
    EXPECT_EQ(s.str(), "Gr\xF6\xDF" "e \xE9\xFF!");

    // Appending a text to itself doubles it.
    CStrPP t("ab");
    // Self-append is an aliasing case: the source is also the destination, so the two original
    // bytes must be read before the text grows; the result must be "abab" and nothing longer or
    // garbled.
    t.AddStr(t);
    EXPECT_EQ(t.str(), "abab");
}

// Left(n) clamps n into the range from 0 to Length: a negative or zero n gives the empty text, and
// any n of 5 or more, up to INT_MAX, gives the whole text.
TEST(CStrPP, Left) {
    const CStrPP s("\xC4" "bcde");
    struct Case {
        int n;
        const char* expected;
    } cases[] = {
        {-3, ""}, {0, ""}, {1, "\xC4"}, {3, "\xC4" "bc"}, {5, "\xC4" "bcde"}, {6, "\xC4" "bcde"}, {INT_MAX, "\xC4" "bcde"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        CStrPP left = s.Left(c.n);
        EXPECT_EQ(left.str(), c.expected);
    }
    // Left returns a new text and must leave its source as it was.
    EXPECT_EQ(s.str(), "\xC4" "bcde") << "Left must not change its text";
    // A default-constructed CStrPP is empty, and Left on it yields the empty text.
    EXPECT_EQ(CStrPP().Left(4).Length(), 0);
}

// FindLast returns the zero-based start of the last match, or -1 when there is none. For "abcabc"
// and "bc" the matches start at 1 and 4, so the result is 4. Matching is byte-wise and
// case-sensitive, a search text longer than the text gives -1, and in "\xE4x\xE4y" the byte 0xE4
// is found at index 2.
TEST(CStrPP, FindLast) {
    struct Case {
        const char* text;
        const char* what;
        int expected;
    } cases[] = {
        {"abcabc", "bc", 4},
        {"abcabc", "abc", 3},
        {"abcabc", "c", 5},
        {"abcabc", "abcabc", 0},
        {"abcabc", "x", -1},
        {"abcabc", "abcabcd", -1},
        {"abcabc", "BC", -1},
        {"", "a", -1},
        {"a.b.c", ".", 3},
        {"\xE4x\xE4y", "\xE4", 2},
    };
    for (const auto& c : cases) {
        // Labels each failure with its text and search text.
        SCOPED_TRACE(std::string(c.text) + " / " + c.what);
        EXPECT_EQ(CStrPP(c.text).FindLast(CStrPP(c.what)), c.expected);
    }
}

TEST(CStrPP, StrCompare) {
    // strCompare treats null as the empty text: null against null or "" gives 0, and null against
    // "a" does not. The order follows unsigned byte values: a prefix sorts before the longer text,
    // 'a' and 'A' differ, and 0xE4 sorts above 'z' (0x7A), which a signed char comparison would
    // reverse.
    EXPECT_EQ(CStrPP::strCompare("abc", "abc"), 0);
    EXPECT_EQ(CStrPP::strCompare(nullptr, nullptr), 0);
    EXPECT_EQ(CStrPP::strCompare(nullptr, ""), 0);
    EXPECT_EQ(CStrPP::strCompare("", nullptr), 0);
    EXPECT_NE(CStrPP::strCompare(nullptr, "a"), 0);
    EXPECT_NE(CStrPP::strCompare("a", nullptr), 0);
    EXPECT_LT(CStrPP::strCompare("abc", "abd"), 0);
    EXPECT_GT(CStrPP::strCompare("abd", "abc"), 0);
    EXPECT_LT(CStrPP::strCompare("ab", "abc"), 0);
    EXPECT_NE(CStrPP::strCompare("abc", "ABC"), 0);
    // High bytes count as bytes above the plain letters.
    EXPECT_GT(CStrPP::strCompare("\xE4", "z"), 0);
    EXPECT_EQ(CStrPP::strCompare("\xE4\xF6", "\xE4\xF6"), 0);
}

// ---------------------------------------------------------------------------
// CDDCommonVariant: kinds and conversions
// ---------------------------------------------------------------------------
TEST(CommonVariant, KeepsTheKindItWasMadeFrom) {
    // Each constructor argument type selects its own Kind. Both text forms give STRING, and
    // pointer plus count gives LONG_ARRAY even when the pointer is null. isNumeric is true for
    // INT, LONG, FLOAT, DOUBLE and BOOL, and false for EMPTY, STRING and LONG_ARRAY.
    const long arr[] = {1, 2, 3};
    struct Case {
        const char* name;
        CDDCommonVariant value;
        CDDCommonVariant::Kind kind;
        bool numeric;
    } cases[] = {
        {"empty", CDDCommonVariant(), CDDCommonVariant::EMPTY, false},
        {"int", CDDCommonVariant(7), CDDCommonVariant::INT, true},
        {"long", CDDCommonVariant(7L), CDDCommonVariant::LONG, true},
        {"float", CDDCommonVariant(7.5f), CDDCommonVariant::FLOAT, true},
        {"double", CDDCommonVariant(7.5), CDDCommonVariant::DOUBLE, true},
        {"bool", CDDCommonVariant(true), CDDCommonVariant::BOOL, true},
        {"c text", CDDCommonVariant("7"), CDDCommonVariant::STRING, false},
        {"CStrPP text", CDDCommonVariant(CStrPP("7")), CDDCommonVariant::STRING, false},
        {"long array", CDDCommonVariant(arr, 3), CDDCommonVariant::LONG_ARRAY, false},
        {"null long array", CDDCommonVariant(static_cast<const long*>(nullptr), 4), CDDCommonVariant::LONG_ARRAY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.kind(), c.kind);
        EXPECT_EQ(c.value.isNumeric(), c.numeric);
        // Copies and assignment keep the kind too.
        CDDCommonVariant copy(c.value);
        EXPECT_EQ(copy.kind(), c.kind);
        // The target starts as DOUBLE, so the assignment must replace the kind rather than keep
        // the old one.
        CDDCommonVariant assigned(3.0);
        assigned = c.value;
        EXPECT_EQ(assigned.kind(), c.kind);
        // The unique_ptr takes ownership of what cloneBase returns and deletes it at the end of
        // each pass.
        std::unique_ptr<CDDCommonVariant> cloned(c.value.cloneBase());
        EXPECT_EQ(cloned->kind(), c.kind);
    }
}

TEST(CommonVariant, LongArrayKeepsExplicitCount) {
    const long values[] = {10, -20, 30, 40};
    // Only the first count elements are taken: 3 of the 4 values gives {10, -20, 30}. A count of
    // zero, a negative count or a null pointer each give an empty array.
    CDDCommonVariant v(values, 3);
    EXPECT_EQ(v.getLongArray(), (std::vector<long>{10, -20, 30}));
    EXPECT_TRUE(CDDCommonVariant(values, 0).getLongArray().empty());
    EXPECT_TRUE(CDDCommonVariant(values, -1).getLongArray().empty());
    EXPECT_TRUE(CDDCommonVariant(static_cast<const long*>(nullptr), 3).getLongArray().empty());

    // The array is the variant's own: changing the source afterwards does not reach it.
    long source[] = {1, 2};
    CDDCommonVariant own(source, 2);
    source[0] = 99;
    EXPECT_EQ(own.getLongArray(), (std::vector<long>{1, 2}));

    // An array converts to no number.
    EXPECT_EQ(v.getLong(), 0);
    EXPECT_EQ(v.getDouble(), 0.0);
    EXPECT_FALSE(v.getBool());
}

// Doubles and floats truncate toward zero, so 3.99 gives 3 and -3.99 gives -3. getBool is true for
// any nonzero value, 0.25 included. A text converts by its leading number: "12.5 mA" gives 12.5 as
// a double and 12 as an int, while a text with no leading number, or an empty one, gives 0.
TEST(CommonVariant, ConvertsBetweenNumericKinds) {
    struct Case {
        const char* name;
        CDDCommonVariant value;
        int i;
        long l;
        double d;
        bool b;
    } cases[] = {
        {"int", CDDCommonVariant(42), 42, 42, 42.0, true},
        {"negative int", CDDCommonVariant(-5), -5, -5, -5.0, true},
        {"zero int", CDDCommonVariant(0), 0, 0, 0.0, false},
        {"long", CDDCommonVariant(240L), 240, 240, 240.0, true},
        {"float", CDDCommonVariant(2.5f), 2, 2, 2.5, true},
        {"double truncates", CDDCommonVariant(3.99), 3, 3, 3.99, true},
        {"negative double truncates", CDDCommonVariant(-3.99), -3, -3, -3.99, true},
        {"small double is true", CDDCommonVariant(0.25), 0, 0, 0.25, true},
        {"zero double", CDDCommonVariant(0.0), 0, 0, 0.0, false},
        {"true", CDDCommonVariant(true), 1, 1, 1.0, true},
        {"false", CDDCommonVariant(false), 0, 0, 0.0, false},
        {"empty", CDDCommonVariant(), 0, 0, 0.0, false},
        {"text number", CDDCommonVariant("12"), 12, 12, 12.0, true},
        {"text with tail", CDDCommonVariant("12.5 mA"), 12, 12, 12.5, true},
        {"text zero", CDDCommonVariant("0"), 0, 0, 0.0, false},
        {"text no number", CDDCommonVariant("abc"), 0, 0, 0.0, false},
        {"empty text", CDDCommonVariant(""), 0, 0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.getInt(), c.i);
        EXPECT_EQ(c.value.getLong(), c.l);
        EXPECT_DOUBLE_EQ(c.value.getDouble(), c.d);
        // getFloat must equal the expected double narrowed to float, so it is held to float
        // precision only.
        EXPECT_FLOAT_EQ(c.value.getFloat(), static_cast<float>(c.d));
        EXPECT_EQ(c.value.getBool(), c.b);
    }
}

// Converting a double to long clamps to the 32-bit range even where long is wider. 3e9, 1e300 and
// +infinity give 2147483647, while -3e9 and -infinity give -2147483648. 2147483647.9 truncates
// down to the limit, and NaN gives 0. getInt must give the same values.
TEST(CommonVariant, DoubleToLongSaturatesInsteadOfOverflowing) {
    struct Case {
        double d;
        long expected;
    } cases[] = {
        {2147483647.0, 2147483647L},
        {2147483647.9, 2147483647L},
        {3e9, 2147483647L},
        {1e300, 2147483647L},
        {std::numeric_limits<double>::infinity(), 2147483647L},
        {-2147483648.0, -2147483648L},
        {-3e9, -2147483648L},
        {-std::numeric_limits<double>::infinity(), -2147483648L},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(CDDCommonVariant(c.d).getLong(), c.expected);
        EXPECT_EQ(CDDCommonVariant(c.d).getInt(), static_cast<int>(c.expected));
    }
}

TEST(CommonVariant, TextBeyond32BitsSaturatesLikeANumber) {
    // A text's leading number converts as that number would: out of range
    // saturates and never flips sign.
    EXPECT_EQ(CDDCommonVariant("3000000000").getLong(), 2147483647L);
    EXPECT_EQ(CDDCommonVariant("-3000000000").getLong(), -2147483648L);
    // A text of 23 digits is out of range even for a 64-bit long, and it must still clamp to
    // 2147483647.
    EXPECT_EQ(CDDCommonVariant("99999999999999999999999").getLong(), 2147483647L);
    EXPECT_EQ(CDDCommonVariant("2147483647").getLong(), 2147483647L);
    EXPECT_EQ(CDDCommonVariant("-2147483648").getLong(), -2147483648L);
    // getInt clamps a text's number the same way.
    EXPECT_EQ(CDDCommonVariant("3000000000").getInt(), INT_MAX);
}

// getString writes the empty value as "", integers in plain decimal and bool as "1" or "0". A
// whole double prints without a fraction (3.0 gives "3"), and the float 0.1f prints as "0.1", not
// as the longer digits of its widened double value. Texts come back byte for byte, 0xB0 included.
TEST(CommonVariant, GetString) {
    struct Case {
        const char* name;
        CDDCommonVariant value;
        const char* expected;
    } cases[] = {
        {"empty", CDDCommonVariant(), ""},
        {"int", CDDCommonVariant(-17), "-17"},
        {"long", CDDCommonVariant(2147483647L), "2147483647"},
        {"bool true", CDDCommonVariant(true), "1"},
        {"bool false", CDDCommonVariant(false), "0"},
        {"double", CDDCommonVariant(2.5), "2.5"},
        {"whole double", CDDCommonVariant(3.0), "3"},
        {"float", CDDCommonVariant(0.1f), "0.1"},
        {"text", CDDCommonVariant("as is \xB0" "C"), "as is \xB0" "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.getString().str(), c.expected);
    }
}

TEST(CommonVariant, GetStringOfANumberReadsBackAsTheSameNumber) {
    // The decimal text of a number must not lose digits.
    for (double d : {1234567.0, 2147483647.0, -2147483648.0, 0.1, 1.0 / 3.0, 6.02214076e23, -1.5e-9}) {
        SCOPED_TRACE(d);
        // strtod of the text must give back exactly d, so values such as 1.0/3.0 need enough
        // significant digits to round-trip.
        const std::string s = CDDCommonVariant(d).getString().str();
        EXPECT_EQ(std::strtod(s.c_str(), nullptr), d) << s;
    }
    for (float f : {1234567.0f, 0.1f, 3.4028235e38f, 16777216.0f, 1.0f / 3.0f}) {
        SCOPED_TRACE(f);
        // strtof parses at float precision, so a short text like "0.1" is enough. The largest
        // float, 3.4028235e38, must still read back as finite.
        const std::string s = CDDCommonVariant(f).getString().str();
        EXPECT_EQ(std::strtof(s.c_str(), nullptr), f) << s;
    }
}

// ---------------------------------------------------------------------------
// CDDCommonVariant: comparisons
// ---------------------------------------------------------------------------
enum class Order { Less, Equal, Greater, Unordered };

// Checks all four operators against one expected order. Unordered means ==, < and > are all false
// while != is true.
void expectOrder(const CDDCommonVariant& a, const CDDCommonVariant& b, Order o) {
    EXPECT_EQ(a == b, o == Order::Equal);
    EXPECT_EQ(a != b, o != Order::Equal);
    EXPECT_EQ(a < b, o == Order::Less);
    EXPECT_EQ(a > b, o == Order::Greater);
}

// Numeric kinds compare by value across kinds, with bool as 0 or 1, and long(0x80000000) reads as
// -2147483648. The float 1.0000001f lies just above 1, so int 1 is less than it. NaN is unordered,
// even with itself. Texts compare by bytes, as in strCompare, so "10" < "9" and "Z" < "a". A text
// and a number, or EMPTY and any other kind, are unordered. Two arrays are either equal or
// unordered, never less or greater.
TEST(CommonVariant, Comparisons) {
    const long arr12[] = {1, 2};
    const long arr13[] = {1, 3};
    struct Case {
        const char* name;
        CDDCommonVariant a, b;
        Order order;
    } cases[] = {
        {"int 3 == double 3.0", CDDCommonVariant(3), CDDCommonVariant(3.0), Order::Equal},
        {"long 240 == int 240", CDDCommonVariant(240L), CDDCommonVariant(240), Order::Equal},
        {"int == float", CDDCommonVariant(2), CDDCommonVariant(2.0f), Order::Equal},
        {"float == double when exact", CDDCommonVariant(0.5f), CDDCommonVariant(0.5), Order::Equal},
        {"bool true == int 1", CDDCommonVariant(true), CDDCommonVariant(1), Order::Equal},
        {"bool false == double 0", CDDCommonVariant(false), CDDCommonVariant(0.0), Order::Equal},
        {"int < double", CDDCommonVariant(3), CDDCommonVariant(3.5), Order::Less},
        {"double > long", CDDCommonVariant(3.5), CDDCommonVariant(3L), Order::Greater},
        {"negative long < int", CDDCommonVariant(-1L), CDDCommonVariant(0), Order::Less},
        {"long extremes", CDDCommonVariant(long(0x80000000)), CDDCommonVariant(2147483647), Order::Less},
        {"int vs float fraction", CDDCommonVariant(1), CDDCommonVariant(1.0000001f), Order::Less},
        {"NaN is unordered", CDDCommonVariant(std::nan("")), CDDCommonVariant(std::nan("")), Order::Unordered},
        {"NaN vs int", CDDCommonVariant(std::nan("")), CDDCommonVariant(0), Order::Unordered},
        {"equal texts", CDDCommonVariant("abc"), CDDCommonVariant(CStrPP("abc")), Order::Equal},
        {"texts by bytes", CDDCommonVariant("abc"), CDDCommonVariant("abd"), Order::Less},
        {"prefix is less", CDDCommonVariant("ab"), CDDCommonVariant("abc"), Order::Less},
        {"upper before lower", CDDCommonVariant("Z"), CDDCommonVariant("a"), Order::Less},
        {"high bytes above plain ones", CDDCommonVariant("\xE4"), CDDCommonVariant("z"), Order::Greater},
        {"number-like texts by bytes", CDDCommonVariant("10"), CDDCommonVariant("9"), Order::Less},
        {"text never equals number", CDDCommonVariant("3"), CDDCommonVariant(3), Order::Unordered},
        {"number never equals text", CDDCommonVariant(3.0), CDDCommonVariant("3"), Order::Unordered},
        {"text vs bool", CDDCommonVariant("1"), CDDCommonVariant(true), Order::Unordered},
        {"empty text vs zero", CDDCommonVariant(""), CDDCommonVariant(0), Order::Unordered},
        {"two empty values", CDDCommonVariant(), CDDCommonVariant(), Order::Equal},
        {"empty vs zero", CDDCommonVariant(), CDDCommonVariant(0), Order::Unordered},
        {"empty vs empty text", CDDCommonVariant(), CDDCommonVariant(""), Order::Unordered},
        {"equal arrays", CDDCommonVariant(arr12, 2), CDDCommonVariant(arr12, 2), Order::Equal},
        {"different arrays", CDDCommonVariant(arr12, 2), CDDCommonVariant(arr13, 2), Order::Unordered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectOrder(c.a, c.b, c.order);
        // The mirror pair must agree.
        const Order mirror = c.order == Order::Less      ? Order::Greater
                             : c.order == Order::Greater ? Order::Less
                                                         : c.order;
        expectOrder(c.b, c.a, mirror);
    }
}

// ---------------------------------------------------------------------------
// 32-bit meaning of long
// ---------------------------------------------------------------------------
TEST(Long32, ValuesPassedAsLongReadBackSignExtended) {
    // A value passed as long keeps only its low 32 bits, read as signed: 0x80000000 gives
    // -2147483648, 0xFFFFFFFF gives -1 and 0x100000005 gives 5. The conversions to double, text
    // and comparison see the cut value.
    const long bit31 = 0x80000000L;
    // Written as -2147483647L - 1 because 2147483648 does not fit a 32-bit signed type, so a plain
    // negative literal could take another type.
    const long min32 = -2147483647L - 1;

    EXPECT_EQ(CDDCommonVariant(bit31).getLong(), min32);
    EXPECT_EQ(CDDCommonVariant(bit31).getInt(), INT_MIN);
    EXPECT_EQ(CDDCommonVariant(bit31).getDouble(), -2147483648.0);
    EXPECT_EQ(CDDCommonVariant(bit31).getString().str(), "-2147483648");
    EXPECT_EQ(CDDCommonVariant(bit31), CDDCommonVariant(INT_MIN));
    EXPECT_EQ(CDDCommonVariant(0xFFFFFFFFL).getLong(), -1);
    EXPECT_EQ(CDDCommonVariant(0x100000005L).getLong(), 5);

    // Each array element is cut on its own: 0x1FFFFFFFF keeps its low 32 bits, 0xFFFFFFFF, and
    // reads as -1.
    const long arr[] = {bit31, 0x1FFFFFFFFL};
    EXPECT_EQ(CDDCommonVariant(arr, 2).getLongArray(), (std::vector<long>{min32, -1}));

    // Enumerator values, bit values, the type's index limits, masks, index values and definition
    // IDs all follow the same 32-bit rule.
    CDDEnumerator e;
    e.putValue(bit31);
    EXPECT_EQ(e.getValue(), min32);

    EXPECT_EQ(CDDBitEnumerator(bit31).getBit(), min32);
    EXPECT_EQ(CDDBitEnumerator(0x40000000L).getBit(), 0x40000000L);

    CDDType type(DD_TYPE_BIT_ENUMERATED);
    type.putMaxBitEnumIndex(bit31);
    // maxBitEnumIndex returns an optional value, which must be set after putMaxBitEnumIndex.
    ASSERT_TRUE(type.maxBitEnumIndex().has_value());
    EXPECT_EQ(*type.maxBitEnumIndex(), min32);
    type.putMaxEnumIndex(0xFFFFFFFFL);
    EXPECT_EQ(*type.maxEnumIndex(), -1);

    CDDDataItem item;
    item.putMask(0xFFFF0000L);
    // Casting 0xFFFF0000 through int32_t gives -65536, which is the sign-extended value the stored
    // mask must equal.
    EXPECT_EQ(*item.mask(), static_cast<long>(static_cast<std::int32_t>(0xFFFF0000u)));

    EXPECT_EQ(CDDIndex(bit31).getIndex(), min32);
    EXPECT_EQ(CDDDefinition(bit31, "v", DD_KIND_VARIABLE).getID(), min32);
    // 0x1000000000007 keeps its low 32 bits, 7.
    EXPECT_EQ(CDDDefinition(0x1000000000007L, "v", DD_KIND_VARIABLE).getID(), 7);
}

TEST(Long32, ListPositionHas32BitMeaning) {
    // 0x100000000 means position 0: insert in front.
    CDDDefinitionList list;
    // Position -1 on the empty list appends "a", so "a" starts at index 0.
    list.Add(CDDDefinition(1, "a", DD_KIND_VARIABLE), -1, 0);
    list.Add(CDDDefinition(2, "b", DD_KIND_VARIABLE), 0x100000000L, 0);
    ASSERT_EQ(list.count(), 2);
    // After "b" is inserted at position 0, the order is "b", then "a".
    EXPECT_EQ(list.at(0).getID(), 2);
    EXPECT_EQ(list.at(1).getID(), 1);
    // 0xFFFFFFFF means -1: append.
    list.Add(CDDDefinition(3, "c", DD_KIND_VARIABLE), 0xFFFFFFFFL, 0);
    // "c" was appended, so it lands after both earlier entries.
    EXPECT_EQ(list.at(2).getID(), 3);

    // CDDDataItemList cuts the position the same way: the item with mask 2, added at 0x100000000,
    // ends up in front.
    CDDDataItemList items;
    CDDDataItem first, second;
    first.putMask(1);
    second.putMask(2);
    items.Add(first, -1, 0);
    items.Add(second, 0x100000000L, 0);
    EXPECT_EQ(*items.at(0).mask(), 2);

    // CDDMenuItemList follows the same rule; the front entry's definition must carry ID 2.
    CDDMenuItemList menuItems;
    menuItems.Add(CDDMenuItem(CDDDefinition(1, "a", DD_KIND_VARIABLE)), -1, 0);
    menuItems.Add(CDDMenuItem(CDDDefinition(2, "b", DD_KIND_VARIABLE)), 0x100000000L, 0);
    EXPECT_EQ(menuItems.at(0).definition()->getID(), 2);
}

}  // namespace
