// The constant record from which the variable builder builds one variable.
//
// A record names only what the variable has.  A text pointer that is null
// means the variable lacks that attribute (no label: only the empty label
// is set; no help: no help call at all; no unit: no unit step); the empty
// text "" is an attribute like any other (an empty help makes two calls,
// both with the empty text).  A value of kind NONE is absent (no default,
// no bound).  Everything that depends on another variable's current value
// is a condition (core/Condition.h) or a selection over one variable.
//
// Records, their value tables, conditions and choices are constant data;
// the builder reads them and keeps nothing between requests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Condition.h"
#include "ddlib/ddlib.h"

// A constant as the device description wrote it: the kind decides which
// CDDCommonVariant constructor makes it (int, double or text), whatever the
// variable's type.
enum class DDValueKind : std::uint8_t { NONE, INT, DOUBLE, TEXT };

struct DDValue {
    DDValueKind kind = DDValueKind::NONE;
    std::int32_t i = 0;
    double d = 0.0;
    const char* text = nullptr;
};

constexpr DDValue ddInt(std::int32_t v) { return {DDValueKind::INT, v, 0.0, nullptr}; }
constexpr DDValue ddDouble(double v) { return {DDValueKind::DOUBLE, 0, v, nullptr}; }
constexpr DDValue ddText(const char* v) { return {DDValueKind::TEXT, 0, 0.0, v}; }

// One entry of a value set: an enumerator (enumerated type), a bit
// enumerator (bit-enumerated type) or a dedicated value (any other type).
// The value is a long with 32-bit meaning: bit 31 is written as
// DD_BIT31 (-2147483648).  When `descriptionFrom` names a variable, the
// description is the text of that variable's current value, read while
// the entry is built, after its value is put.
struct DDEnumEntry {
    std::int32_t value;
    const char* description;
    const char* help = "";
    std::int16_t descriptionFrom = 0;
};

constexpr std::int32_t DD_BIT31 = INT32_MIN;

// A run of consecutive entries of a table, added in order.  `test` ties the
// run to one of the record's value tests: 0 always added; +k only while
// test k (1-based) holds; -k only while it fails.  Each test is evaluated
// once, when the first run that names it is reached, so that the runs of
// an if and of its else share one decision.
struct DDValueRun {
    const DDEnumEntry* entries;
    std::uint16_t count;
    std::int8_t test = 0;
};

// One case of a selection: the selector is compared with `match` (an int)
// and the first equal case gives `result` (a text for a format or a unit,
// an int or a double for a scaling factor).
struct DDCase {
    std::int32_t match;
    DDValue result;
};

// A selection over the current value of one variable, read once.  Without
// a default (kind NONE) a value that matches no case leaves the choice as
// it stood.  A selection with variable 0 does nothing.
struct DDSelection {
    std::int16_t variable = 0;
    const DDCase* cases = nullptr;
    std::uint8_t caseCount = 0;
    DDValue otherwise = {};
};

// A value-dependent choice: without a test, `whenHolds` runs; with one,
// `whenHolds` runs while the test holds and `whenFails` otherwise.
struct DDChoice {
    const DDCondition* test = nullptr;
    DDSelection whenHolds = {};
    DDSelection whenFails = {};
};

enum class DDHandling : std::uint8_t {
    NONE,        // no handling step at all, not even the clearing
    READ,        // read
    READ_WRITE,  // read, then write
    CHOSEN,      // write, then read, while `writableWhen` holds; read otherwise
};

// One method of an action list; with `onlyWhen`, the method is added only
// while that test holds (the list itself is handed over in every case).
struct DDAction {
    std::int16_t method;
    const DDCondition* onlyWhen = nullptr;
};

struct DDActionList {
    enumDDActionList which;
    const DDAction* methods;
    std::uint8_t count;
};

// Orders of steps that depart from the common one; they combine.
enum DDStepOrder : std::uint8_t {
    DD_ORDER_COMMON = 0,
    DD_ORDER_CLASS_BEFORE_LABEL = 1,       // class flags before the label
    DD_ORDER_ALARM_SUM_PRELUDE = 2,        // empty label, class reset, flag 14, then the common steps
    DD_ORDER_ACTIONS_BEFORE_HANDLING = 4,  // action lists before the handling
    DD_ORDER_UNIT_AFTER_HANDLING = 8,      // constant unit after the handling
    DD_ORDER_RANGE_BEFORE_DEFAULT = 16,    // range before the default
    DD_ORDER_HANDLING_AFTER_CLASS = 32,    // handling right after the class flags
};

// Class masks of the flags that builders set (bit i = class flag i).
constexpr std::uint32_t DD_MASK_DYNAMIC = 1u << DD_CLASS_DYNAMIC;
constexpr std::uint32_t DD_MASK_DIAGNOSTIC = 1u << DD_CLASS_DIAGNOSTIC;
constexpr std::uint32_t DD_MASK_11 = 1u << DD_CLASS_11;
constexpr std::uint32_t DD_MASK_LOCAL = 1u << DD_CLASS_LOCAL;
constexpr std::uint32_t DD_MASK_CONTAINED = 1u << DD_CLASS_CONTAINED;
constexpr std::uint32_t DD_MASK_15 = 1u << DD_CLASS_15;

// The data of one variable.  The identifier is not part of it: the record
// is named after its variable (VariableRecords.h).
struct DDVariableRecord {
    enumDDVariableType type;
    std::uint8_t size = 0;  // every type but float and time stamp
    std::uint32_t classMask;
    DDHandling handling = DDHandling::NONE;
    const DDCondition* writableWhen = nullptr;  // CHOSEN handling
    std::uint8_t order = DD_ORDER_COMMON;

    const char* label = nullptr;
    const char* help = nullptr;

    // Type attributes.  Float, integer and unsigned types take the scaling
    // factor 1.0 and their constant format; the maximum range number is 0
    // with a range and -1 without.
    std::int32_t maxIndex = 0;  // enumerated and bit-enumerated types
    DDValue defaultValue = {};
    DDValue minimum = {};
    DDValue maximum = {};

    // The value set: either one table added whole, or runs tied to tests.
    const DDEnumEntry* entries = nullptr;
    std::uint16_t entryCount = 0;
    const DDValueRun* runs = nullptr;
    std::uint8_t runCount = 0;
    const DDCondition* valueTests = nullptr;

    // Value-dependent type attributes.
    const DDChoice* displayFormat = nullptr;
    const DDChoice* scalingFactor = nullptr;

    const char* unit = nullptr;
    const DDChoice* unitChoice = nullptr;  // after the empty unit

    const DDActionList* actions = nullptr;
    std::uint8_t actionListCount = 0;
};

// A record with the data of `record` and its own label and help, for
// variables that differ from another only in their texts.
constexpr DDVariableRecord withTexts(DDVariableRecord record, const char* label, const char* help) {
    record.label = label;
    record.help = help;
    return record;
}

// Number of elements of a constant table, for the count fields.
template <class T, std::size_t N>
constexpr std::uint16_t ddCount(const T (&)[N]) {
    static_assert(N <= 0xFFFF);
    return static_cast<std::uint16_t>(N);
}
