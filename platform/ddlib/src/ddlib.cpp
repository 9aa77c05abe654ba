/*
 * Implements the ddlib object model: a text type, a tagged value type, definitions, and the data
 * objects built from them (variables with types, commands with transactions, menus, methods,
 * collections, blocks and others). Setters either store copies or take raw pointers into smart
 * pointers, releasing what they held before; getters hand out pointers to parts the object still
 * owns. A single process-wide trace, installed with setTrace, receives "new Name(args)" when a
 * traced constructor runs, "Op(args)" for most setters, getters and Add calls, and "delete Name"
 * when a traced object is destroyed. With no trace installed, recording does nothing beyond a
 * pointer test. cloneBase copies any class through its base.
 */
#include "ddlib/ddlib.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

// ---------------------------------------------------------------------------
// Trace
// ---------------------------------------------------------------------------
namespace ddlib {
namespace {
// The one trace sink for the whole process; null means tracing is off. Each recorded call appends
// one text line to it, and the vector is only pointed to here, never freed.
std::vector<std::string>* g_trace = nullptr;

// Wraps text in double quotes with no escaping, so a value that itself holds a quote shows it
// unchanged: a"b becomes "a"b".
std::string quote(const std::string& s) { return "\"" + s + "\""; }

std::string arg(int v) { return std::to_string(v); }
std::string arg(long v) { return std::to_string(v); }
std::string arg(bool v) { return v ? "true" : "false"; }
// %.17g prints enough significant digits for the text to read back as the same double: 0.1 appears
// as 0.10000000000000001.
std::string arg(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
std::string arg(const CStrPP& s) { return quote(s.str()); }
std::string arg(const CDDDefinition& d) { return "def(" + std::to_string(d.getID()) + ")"; }
std::string arg(const CDDCommonVariant& v) {
    switch (v.kind()) {
    case CDDCommonVariant::EMPTY: return "empty";
    case CDDCommonVariant::INT: return "int " + arg(v.getLong());
    case CDDCommonVariant::LONG: return "long " + arg(v.getLong());
    case CDDCommonVariant::FLOAT: return "float " + arg(v.getDouble());
    case CDDCommonVariant::DOUBLE: return "double " + arg(v.getDouble());
    case CDDCommonVariant::BOOL: return std::string("bool ") + (v.getBool() ? "true" : "false");
    case CDDCommonVariant::STRING: return "string " + quote(v.getString().str());
    case CDDCommonVariant::LONG_ARRAY: return "long[" + std::to_string(v.getLongArray().size()) + "]";
    }
    // Reached only for a kind value outside the listed cases.
    return "?";
}

inline void joinArgs(std::string&) {}
// Appends each argument's text through the arg overload for its type, with commas between: (4,
// true) gives "4,true". The empty overload above ends the recursion.
template <class T, class... R>
void joinArgs(std::string& out, const T& first, const R&... rest) {
    if (!out.empty()) out += ",";
    out += arg(first);
    joinArgs(out, rest...);
}

// Appends one line "op(args)" to the trace, e.g. record("CDDType::putSize", 4) adds
// CDDType::putSize(4). The arguments are turned into text only when a trace is installed.
template <class... A>
void record(const char* op, const A&... args) {
    if (!g_trace) return;
    std::string joined;
    joinArgs(joined, args...);
    g_trace->push_back(std::string(op) + "(" + joined + ")");
}

// A constructor's arguments as its trace line shows them; nothing is built
// while no trace is installed.
template <class... A>
std::string traceArgs(const A&... args) {
    std::string joined;
    if (g_trace) joinArgs(joined, args...);
    return joined;
}

// Kept out of line and marked cold so the destructor's test stays short; it writes the line only
// if a trace is installed at the moment of deletion.
[[gnu::noinline, gnu::cold]] void traceDeletion(const char* className) {
    if (g_trace) g_trace->push_back(std::string("delete ") + className);
}
}  // namespace

// Passing nullptr turns tracing off; the sink must outlive every call made while it is installed.
void setTrace(std::vector<std::string>* sink) { g_trace = sink; }
std::vector<std::string>* trace() { return g_trace; }
}  // namespace ddlib

using ddlib::record;
using ddlib::traceArgs;

// Most objects are copies, which are not traced: their deletion only tests.
CDDBase::~CDDBase() {
    // m_traceName is set only by traced(), so only objects built by a traced constructor can write
    // a deletion line.
    if (m_traceName) [[unlikely]]
        ddlib::traceDeletion(m_traceName);
}

// Stores the class name even when no trace is installed, so an object made before setTrace still
// writes "delete Name" later, with no matching "new" line. Only the pointer is kept, so the name
// must stay valid for the object's lifetime; the calls in this file pass string literals.
void CDDBase::traced(const char* className, const std::string& args) {
    m_traceName = className;
    if (ddlib::g_trace) ddlib::g_trace->push_back(std::string("new ") + className + "(" + args + ")");
}

// ---------------------------------------------------------------------------
// CStrPP
// ---------------------------------------------------------------------------
CStrPP::CStrPP() = default;
// A null pointer is stored as the empty string.
CStrPP::CStrPP(const char* text) : m_text(text ? text : "") {}
// Takes exactly length bytes, embedded zero bytes included; a null pointer gives the empty string
// whatever length says.
CStrPP::CStrPP(const char* text, std::size_t length) : m_text(text ? std::string(text, length) : std::string()) {}
CStrPP::CStrPP(const CStrPP& other) = default;
// Moves: a move constructor starts from the empty object and takes the
// parts over through the class's move assignment, which exchanges the parts
// of the moved-from object for empty ones (a moved-from optional would
// still hold a moved-from value).
CStrPP::CStrPP(CStrPP&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
CStrPP::~CStrPP() = default;

// Null clears the text, as in the constructor.
CStrPP& CStrPP::operator=(const char* text) {
    m_text = text ? text : "";
    return *this;
}
CStrPP& CStrPP::operator=(const CStrPP& other) = default;
CStrPP& CStrPP::operator=(CStrPP&& other) noexcept {
    // Self-move is skipped; otherwise the source is left holding an empty string, which the move
    // constructor above relies on.
    if (this != &other) m_text = std::exchange(other.m_text, {});
    return *this;
}
void CStrPP::AddStr(const CStrPP& text) { m_text += text.m_text; }
void CStrPP::AddStr(const char* text) {
    // A null pointer appends nothing.
    if (text) m_text += text;
}
int CStrPP::Length() const { return static_cast<int>(m_text.size()); }
const char* CStrPP::ptr() const { return m_text.c_str(); }
// n at or below zero gives the empty string; n beyond the length gives the whole text.
// "abcdef".Left(3) is "abc", and "abc".Left(10) is "abc" with length 3, since the length passed is
// min(n, size).
CStrPP CStrPP::Left(int n) const {
    if (n <= 0) return CStrPP();
    return CStrPP(m_text.substr(0, static_cast<std::size_t>(n)).c_str(),
                  std::min<std::size_t>(static_cast<std::size_t>(n), m_text.size()));
}
// Returns the start of the last occurrence, or -1 if there is none: in "a.b.c", FindLast(".") is
// 3. An empty argument matches at the very end, giving Length().
int CStrPP::FindLast(const CStrPP& text) const {
    auto pos = m_text.rfind(text.m_text);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}
// Null pointers compare as empty strings, so strCompare(nullptr, "") is 0.
int CStrPP::strCompare(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : ""); }

// ---------------------------------------------------------------------------
// CDDCommonVariant
// ---------------------------------------------------------------------------
CDDCommonVariant::CDDCommonVariant() = default;
// Integers, longs and bools share m_long; floats and doubles share m_double. The kind tag says
// which field holds the value.
CDDCommonVariant::CDDCommonVariant(int v) : m_kind(INT), m_long(v) {}
CDDCommonVariant::CDDCommonVariant(long v) : m_kind(LONG), m_long(ddlib::to32(v)) {}
CDDCommonVariant::CDDCommonVariant(float v) : m_kind(FLOAT), m_double(v) {}
CDDCommonVariant::CDDCommonVariant(double v) : m_kind(DOUBLE), m_double(v) {}
// true is stored as 1 and false as 0, which is why a bool converts and compares like those
// integers.
CDDCommonVariant::CDDCommonVariant(bool v) : m_kind(BOOL), m_long(v ? 1 : 0) {}
CDDCommonVariant::CDDCommonVariant(const char* text) : m_kind(STRING), m_text(text ? text : "") {}
CDDCommonVariant::CDDCommonVariant(const CStrPP& text) : m_kind(STRING), m_text(text.str()) {}
// A null array or a count of zero or less still gives a LONG_ARRAY, just an empty one. Each
// element passes through ddlib::to32 as it is copied.
CDDCommonVariant::CDDCommonVariant(const long* values, int count) : m_kind(LONG_ARRAY) {
    if (values && count > 0) m_array.reserve(static_cast<std::size_t>(count));
    for (int i = 0; values && i < count; ++i) m_array.push_back(ddlib::to32(values[i]));
}
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other) = default;
CDDCommonVariant::CDDCommonVariant(CDDCommonVariant&& other) noexcept : CDDBase(std::move(other)) {
    *this = std::move(other);
}
CDDCommonVariant::~CDDCommonVariant() = default;
CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other) = default;
// Every field is exchanged for its empty value, so the source ends as an EMPTY variant with no
// text and no array.
CDDCommonVariant& CDDCommonVariant::operator=(CDDCommonVariant&& other) noexcept {
    if (this != &other) {
        m_kind = std::exchange(other.m_kind, EMPTY);
        m_long = std::exchange(other.m_long, 0);
        m_double = std::exchange(other.m_double, 0.0);
        m_text = std::exchange(other.m_text, {});
        m_array = std::exchange(other.m_array, {});
    }
    return *this;
}

// Bool counts as numeric, so it takes part in numeric comparison; STRING, EMPTY and LONG_ARRAY do
// not.
bool CDDCommonVariant::isNumeric() const {
    return m_kind == INT || m_kind == LONG || m_kind == FLOAT || m_kind == DOUBLE || m_kind == BOOL;
}

// Strings are parsed with strtod, which reads the leading number and ignores the rest: "2.5kg"
// gives 2.5 and "abc" gives 0. EMPTY and LONG_ARRAY give 0.
double CDDCommonVariant::getDouble() const {
    switch (m_kind) {
    case INT:
    case LONG:
    case BOOL: return static_cast<double>(m_long);
    case FLOAT:
    case DOUBLE: return m_double;
    case STRING: return std::strtod(m_text.c_str(), nullptr);
    default: return 0;
    }
}

long CDDCommonVariant::getLong() const {
    switch (m_kind) {
    case INT:
    case LONG:
    case BOOL: return m_long;
    case FLOAT:
    case DOUBLE: {
        // Out-of-range and non-finite values saturate instead of overflowing.
        double d = std::trunc(m_double);
        // Truncation is toward zero, so -2.7 gives -2. NaN gives 0, 3e9 and +infinity give
        // 2147483647, and -3e9 gives -2147483648.
        if (std::isnan(d)) return 0;
        if (d >= 2147483647.0) return 2147483647L;
        if (d <= -2147483648.0) return -2147483647L - 1;
        return static_cast<long>(d);
    }
    case STRING: {
        // Out of range saturates like a number does, instead of wrapping.
        long v = std::strtol(m_text.c_str(), nullptr, 10);
        // For "5000000000" the result is INT32_MAX; "12abc" gives 12, and text with no leading
        // digits gives 0.
        if (v > INT32_MAX) return INT32_MAX;
        if (v < INT32_MIN) return INT32_MIN;
        return v;
    }
    default: return 0;
    }
}

// For float, double and string kinds getLong already keeps the result within the 32-bit range, so
// this cast keeps their value.
int CDDCommonVariant::getInt() const { return static_cast<int>(getLong()); }
float CDDCommonVariant::getFloat() const { return static_cast<float>(getDouble()); }
// Any nonzero value is true, so "0.0" and "abc" are false and a NaN double is true.
bool CDDCommonVariant::getBool() const { return getDouble() != 0; }

// LONG_ARRAY and EMPTY give the empty string.
CStrPP CDDCommonVariant::getString() const {
    switch (m_kind) {
    // Passes the size so that text holding zero bytes is copied whole.
    case STRING: return CStrPP(m_text.c_str(), m_text.size());
    case INT:
    case LONG: return CStrPP(std::to_string(m_long).c_str());
    // A bool becomes "1" or "0", not "true" or "false", matching its numeric value.
    case BOOL: return CStrPP(m_long ? "1" : "0");
    case FLOAT:
    case DOUBLE: {
        // The shortest text that reads back as the same number.
        char buf[64];
        // A FLOAT is narrowed back to float first, so 0.1f prints as 0.1 rather than the
        // 0.10000000149011612 of its widened double value.
        auto res = m_kind == FLOAT ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(m_double))
                                   : std::to_chars(buf, buf + sizeof buf, m_double);
        return CStrPP(buf, static_cast<std::size_t>(res.ptr - buf));
    }
    default: return CStrPP();
    }
}

namespace {
// -1, 0, 1 for ordered pairs; 2 when the two do not compare.
int compareValues(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    // Two integer-like kinds (INT, LONG, BOOL) compare as longs; if either side is FLOAT or
    // DOUBLE, both compare as doubles. So int 2 equals double 2.0, and int 1 equals bool true.
    if (a.isNumeric() && b.isNumeric()) {
        bool aInt = a.kind() != CDDCommonVariant::FLOAT && a.kind() != CDDCommonVariant::DOUBLE;
        bool bInt = b.kind() != CDDCommonVariant::FLOAT && b.kind() != CDDCommonVariant::DOUBLE;
        if (aInt && bInt) {
            long x = a.getLong(), y = b.getLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        double x = a.getDouble(), y = b.getDouble();
        // NaN orders with nothing: ==, < and > are all false and != is true, even for a NaN
        // against itself.
        if (std::isnan(x) || std::isnan(y)) return 2;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.kind() == CDDCommonVariant::STRING && b.kind() == CDDCommonVariant::STRING) {
        // Uses byte-wise std::string order, so "B" sorts before "a" and "10" before "9".
        int c = a.getString().str().compare(b.getString().str());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // A string and a number never compare equal: string "1" against int 1 gives 2.
    if (a.kind() == CDDCommonVariant::EMPTY && b.kind() == CDDCommonVariant::EMPTY) return 0;
    if (a.kind() == CDDCommonVariant::LONG_ARRAY && b.kind() == CDDCommonVariant::LONG_ARRAY)
        return a.getLongArray() == b.getLongArray() ? 0 : 2;
    return 2;
}
}  // namespace

// Each operator tests for one result of compareValues. Because 2 is none of -1, 0 or 1, an
// unordered pair is unequal and neither less nor greater, so !(a<b) does not imply a>b or a==b.
bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) == 0; }
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) != 0; }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) == -1; }
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) { return compareValues(a, b) == 1; }

// ---------------------------------------------------------------------------
// Named values, collections of values
// ---------------------------------------------------------------------------
CDDNamedVariant::CDDNamedVariant() = default;
// Copies the value part through the variant's copy constructor, then adds the name.
CDDNamedVariant::CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value)
    : CDDCommonVariant(value), m_name(name) {}

void CDDNamedVariantList::Add(const CDDNamedVariant& value) { m_items.push_back(value); }
// Returns null for an empty list, otherwise the address of the first item, which stays owned by
// the list.
CDDNamedVariant* CDDNamedVariantList::getBegin() { return m_items.empty() ? nullptr : &m_items.front(); }

// Traced under its own name; each entry added later is traced by Add.
CVBCollection::CVBCollection() { traced("CVBCollection"); }
// Keeps every pair in the order added; a repeated key is stored again, not replaced.
void CVBCollection::Add(const CStrPP& key, const CDDCommonVariant& value) {
    record("CVBCollection::Add", key, value);
    m_entries.emplace_back(key, value);
}

// ---------------------------------------------------------------------------
// Definitions and their containers
// ---------------------------------------------------------------------------
CDDDefinition::CDDDefinition() = default;
// The id is stored through ddlib::to32. Trace lines show a definition only as def(id).
CDDDefinition::CDDDefinition(long id, const CStrPP& name, enumDDObjectKind kind)
    : m_id(ddlib::to32(id)), m_name(name), m_kind(kind) {}
CDDDefinition::CDDDefinition(const CDDDefinition& other) = default;
CDDDefinition::CDDDefinition(CDDDefinition&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
CDDDefinition::~CDDDefinition() = default;
CDDDefinition& CDDDefinition::operator=(const CDDDefinition& other) = default;
// Leaves the source with id 0 and kind DD_KIND_VARIABLE; its name is emptied by the string's move
// assignment.
CDDDefinition& CDDDefinition::operator=(CDDDefinition&& other) noexcept {
    if (this != &other) {
        m_id = std::exchange(other.m_id, 0);
        m_name = std::move(other.m_name);
        m_kind = std::exchange(other.m_kind, DD_KIND_VARIABLE);
        m_parameters = std::move(other.m_parameters);
    }
    return *this;
}

CDDDefinitionList::CDDDefinitionList() { traced("CDDDefinitionList"); }
// position picks the slot. A negative position, or one at or past the current count, appends;
// anything else inserts before the item at that index. With three items, position 1 puts the new
// one second, while 3 or -1 puts it last. reserved is only traced.
void CDDDefinitionList::Add(const CDDDefinition& definition, long position, long reserved) {
    position = ddlib::to32(position);
    reserved = ddlib::to32(reserved);
    record("CDDDefinitionList::Add", definition, position, reserved);
    if (position < 0 || static_cast<std::size_t>(position) >= m_items.size())
        m_items.push_back(definition);
    else
        m_items.insert(m_items.begin() + position, definition);
}

CDDDefinitionSet::CDDDefinitionSet() { traced("CDDDefinitionSet"); }
// Lets a derived set trace under its own class name, so it writes one "new" line with that name
// instead of the base's.
CDDDefinitionSet::CDDDefinitionSet(const char* traceName) { traced(traceName); }
void CDDDefinitionSet::Insert(const CDDDefinition& definition) {
    record("CDDDefinitionSet::Insert", definition);
    m_items.push_back(definition);
}
// Goes through the named base constructor, so its trace line reads new CDDVariableDefinitionSet().
CDDVariableDefinitionSet::CDDVariableDefinitionSet() : CDDDefinitionSet("CDDVariableDefinitionSet") {}

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------
CDDObject::CDDObject(const CDDDefinition& definition) : m_definition(definition) {}
CDDObject::~CDDObject() = default;
void CDDObject::putAttributesAvailable(bool available) {
    record("CDDObject::putAttributesAvailable", available);
    m_available = available;
}

// Each flag is an optional. An unset or out-of-range flag gives false, so hasClassInfo is needed
// to tell an unset flag from one set to false.
bool CDDClassInfo::getClassInfo(int flag) const {
    return flag >= 0 && flag < DD_CLASS_FLAG_COUNT && m_flags[flag].value_or(false);
}
bool CDDClassInfo::hasClassInfo(int flag) const {
    return flag >= 0 && flag < DD_CLASS_FLAG_COUNT && m_flags[flag].has_value();
}
// The call is traced under the caller's name even when the flag is out of range and nothing is
// stored.
void CDDClassInfo::setFlag(const char* traceName, int flag, bool value) {
    record(traceName, flag, value);
    if (flag >= 0 && flag < DD_CLASS_FLAG_COUNT) m_flags[flag] = value;
}

CDDEnumerator::CDDEnumerator() { traced("CDDEnumerator"); }
CDDEnumerator::CDDEnumerator(CDDEnumerator&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
// Leaves the source with a value-initialised value and m_hasHelp false.
CDDEnumerator& CDDEnumerator::operator=(CDDEnumerator&& other) noexcept {
    if (this != &other) {
        m_value = std::exchange(other.m_value, {});
        m_description = std::move(other.m_description);
        m_help = std::move(other.m_help);
        m_hasHelp = std::exchange(other.m_hasHelp, false);
    }
    return *this;
}
// Traces the value after ddlib::to32, so the trace shows what is stored.
void CDDEnumerator::putValue(long value) {
    record("CDDEnumerator::putValue", ddlib::to32(value));
    m_value = ddlib::to32(value);
}
void CDDEnumerator::putDescription(const CStrPP& text) {
    record("CDDEnumerator::putDescription", text);
    m_description = text;
}
// Marks help as given even when the text is empty.
void CDDEnumerator::putHelp(const CStrPP& text) {
    record("CDDEnumerator::putHelp", text);
    m_help = text;
    m_hasHelp = true;
}

// The bit is converted before tracing, so the "new" line shows the stored bit.
CDDBitEnumerator::CDDBitEnumerator(long bit) : m_bit(ddlib::to32(bit)) { traced("CDDBitEnumerator", traceArgs(m_bit)); }
CDDBitEnumerator::CDDBitEnumerator(CDDBitEnumerator&& other) noexcept : CDDBase(std::move(other)) {
    *this = std::move(other);
}
CDDBitEnumerator& CDDBitEnumerator::operator=(CDDBitEnumerator&& other) noexcept {
    if (this != &other) {
        m_bit = std::exchange(other.m_bit, 0);
        m_description = std::move(other.m_description);
        m_help = std::move(other.m_help);
        m_hasHelp = std::exchange(other.m_hasHelp, false);
        m_method = std::exchange(other.m_method, {});
    }
    return *this;
}
void CDDBitEnumerator::putDescription(const CStrPP& text) {
    record("CDDBitEnumerator::putDescription", text);
    m_description = text;
}
void CDDBitEnumerator::putHelp(const CStrPP& text) {
    record("CDDBitEnumerator::putHelp", text);
    m_help = text;
    m_hasHelp = true;
}
// Stores a copy of the method's definition; a later call replaces it.
void CDDBitEnumerator::putMethod(const CDDDefinition& method) {
    record("CDDBitEnumerator::putMethod", method);
    m_method = method;
}

// The constructor's trace line shows the value with its kind, e.g. new CDDDedicatedValue(int 5).
CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : m_value(value) {
    traced("CDDDedicatedValue", traceArgs(value));
}
void CDDDedicatedValue::putDescription(const CStrPP& text) {
    record("CDDDedicatedValue::putDescription", text);
    m_description = text;
}
void CDDDedicatedValue::putHelp(const CStrPP& text) {
    record("CDDDedicatedValue::putHelp", text);
    m_help = text;
}

// Only the enumerator's value is traced. It is appended with no check for a repeated value.
void CDDEnumeratorSet::Add(const CDDEnumerator& e) {
    record("CDDEnumeratorSet::Add", e.getValue());
    m_items.push_back(e);
}
void CDDBitEnumeratorSet::Add(const CDDBitEnumerator& e) {
    record("CDDBitEnumeratorSet::Add", e.getBit());
    m_items.push_back(e);
}
void CDDDedicatedValueSet::Add(const CDDDedicatedValue& v) {
    record("CDDDedicatedValueSet::Add", v.getValue());
    m_items.push_back(v);
}

// Type ----------------------------------------------------------------------------
CDDType::CDDType(enumDDVariableType type) : m_type(type) { traced("CDDType", traceArgs(static_cast<int>(type))); }
void CDDType::putSize(int size) {
    record("CDDType::putSize", size);
    m_size = size;
}
void CDDType::putScalingFactor(double factor) {
    record("CDDType::putScalingFactor", factor);
    m_scaling = factor;
}
void CDDType::putDisplayFormat(const CStrPP& format) {
    record("CDDType::putDisplayFormat", format);
    m_displayFormat = format;
}
void CDDType::putEditFormat(const CStrPP& format) {
    record("CDDType::putEditFormat", format);
    m_editFormat = format;
}
void CDDType::putMaxRangeNo(int n) {
    record("CDDType::putMaxRangeNo", n);
    m_maxRangeNo = n;
}
void CDDType::putDefaultValue(const CDDCommonVariant& value) {
    record("CDDType::putDefaultValue", value);
    m_default = value;
}
// Minimums are kept per range index. A second call with the same index replaces the first, and
// nothing requires the indexes to be contiguous or below the putMaxRangeNo value.
void CDDType::putMinValues(int rangeIndex, const CDDCommonVariant& value) {
    record("CDDType::putMinValues", rangeIndex, value);
    m_min.insert_or_assign(rangeIndex, value);
}
void CDDType::putMaxValues(int rangeIndex, const CDDCommonVariant& value) {
    record("CDDType::putMaxValues", rangeIndex, value);
    m_max.insert_or_assign(rangeIndex, value);
}
// Traced after conversion, as in CDDEnumerator::putValue.
void CDDType::putMaxEnumIndex(long index) {
    record("CDDType::putMaxEnumIndex", ddlib::to32(index));
    m_maxEnumIndex = ddlib::to32(index);
}
void CDDType::putMaxBitEnumIndex(long index) {
    record("CDDType::putMaxBitEnumIndex", ddlib::to32(index));
    m_maxBitEnumIndex = ddlib::to32(index);
}
// Returns the address of a set the type owns, valid only while the type lives; each call is
// traced.
CDDEnumeratorSet* CDDType::getEnumeratorSet() {
    record("CDDType::getEnumeratorSet");
    return &m_enumerators;
}
CDDBitEnumeratorSet* CDDType::getBitEnumeratorSet() {
    record("CDDType::getBitEnumeratorSet");
    return &m_bitEnumerators;
}
CDDDedicatedValueSet* CDDType::getDedicatedValues() {
    record("CDDType::getDedicatedValues");
    return &m_dedicated;
}

// Variable ------------------------------------------------------------------------
CDDVariable::CDDVariable(const CDDDefinition& definition)
    : CDDObject(definition), m_class(new CDDVariableClass) {}
void CDDVariable::putLabel(const CStrPP& text) {
    record("CDDVariable::putLabel", text);
    m_label = text;
}
void CDDVariable::putHelp(const CStrPP& text) {
    record("CDDVariable::putHelp", text);
    m_help = text;
}
void CDDVariable::putConstantUnit(const CStrPP& text) {
    record("CDDVariable::putConstantUnit", text);
    m_unit = text;
}
// The class object is made by the constructor and stays owned by the variable.
CDDVariableClass* CDDVariable::getClass() {
    record("CDDVariable::getClass");
    return m_class.get();
}
// Takes ownership of type and releases any type held before; null clears it. The pointer
// comparison keeps a second call with the same pointer from releasing the object it just kept. The
// trace shows the type code, or -1 for null.
void CDDVariable::setTypeInfo(CDDType* type) {
    record("CDDVariable::setTypeInfo", type ? static_cast<int>(type->getType()) : -1);
    if (type != m_type.get()) m_type.reset(type);
}
CDDType* CDDVariable::getTypeInfo() {
    record("CDDVariable::getTypeInfo");
    return m_type.get();
}
// Only DD_HANDLING_WRITE and DD_HANDLING_READ are stored; any other handling is traced and
// otherwise ignored.
void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool value) {
    record("CDDVariable::putHandling", static_cast<int>(handling), value);
    if (handling == DD_HANDLING_WRITE || handling == DD_HANDLING_READ) m_handling[handling] = value;
}
// op is appended to "CDDVariable::" to name the trace line. That name is built only when a trace
// is installed, and its c_str stays valid until record returns. The list is owned under the same
// rule as setTypeInfo.
void CDDVariable::setActions(enumDDActionList which, const char* op, CDDDefinitionList* list) {
    if (ddlib::g_trace) record((std::string("CDDVariable::") + op).c_str(), list ? list->count() : -1);
    if (list != m_actions[which].get()) m_actions[which].reset(list);
}

// Commands ------------------------------------------------------------------------
CDDReference::CDDReference(CDDReference&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
CDDReference& CDDReference::operator=(CDDReference&& other) noexcept {
    // Leaves the source holding a default definition.
    if (this != &other) m_definition = std::exchange(other.m_definition, {});
    return *this;
}
void CDDReference::putDefinition(const CDDDefinition& definition) {
    record("CDDReference::putDefinition", definition);
    m_definition = definition;
}

CDDDataItem::CDDDataItem() { traced("CDDDataItem"); }
CDDDataItem::CDDDataItem(CDDDataItem&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
CDDDataItem& CDDDataItem::operator=(CDDDataItem&& other) noexcept {
    if (this != &other) {
        m_kind = std::exchange(other.m_kind, {});
        m_reference = std::move(other.m_reference);
        m_mask = std::exchange(other.m_mask, {});
        m_constant = std::exchange(other.m_constant, {});
    }
    return *this;
}
void CDDDataItem::putKind(enumDDDataItemType kind) {
    record("CDDDataItem::putKind", static_cast<int>(kind));
    m_kind = kind;
}
CDDReference* CDDDataItem::getReference() {
    record("CDDDataItem::getReference");
    return &m_reference;
}
void CDDDataItem::putMask(long mask) {
    record("CDDDataItem::putMask", ddlib::to32(mask));
    m_mask = ddlib::to32(mask);
}
void CDDDataItem::putConstantValue(const CDDCommonVariant& value) {
    record("CDDDataItem::putConstantValue", value);
    m_constant = value;
}

CDDDataItemList::CDDDataItemList() { traced("CDDDataItemList"); }
// Same placement rule as CDDDefinitionList::Add, but here only position and reserved are traced,
// not the item.
void CDDDataItemList::Add(const CDDDataItem& item, long position, long reserved) {
    position = ddlib::to32(position);
    reserved = ddlib::to32(reserved);
    record("CDDDataItemList::Add", position, reserved);
    if (position < 0 || static_cast<std::size_t>(position) >= m_items.size())
        m_items.push_back(item);
    else
        m_items.insert(m_items.begin() + position, item);
}

CDDTransaction::CDDTransaction(int number) : m_number(number) { traced("CDDTransaction", traceArgs(number)); }
// Takes ownership of list as setTypeInfo does. The trace shows the new list's count, or -1 for
// null.
void CDDTransaction::setRequest(CDDDataItemList* list) {
    record("CDDTransaction::setRequest", list ? list->count() : -1);
    if (list != m_request.get()) m_request.reset(list);
}
void CDDTransaction::setReply(CDDDataItemList* list) {
    record("CDDTransaction::setReply", list ? list->count() : -1);
    if (list != m_reply.get()) m_reply.reset(list);
}
// Returns null until a request list is set; the list stays owned by the transaction.
CDDDataItemList* CDDTransaction::getRequest() {
    record("CDDTransaction::getRequest");
    return m_request.get();
}
CDDDataItemList* CDDTransaction::getReply() {
    record("CDDTransaction::getReply");
    return m_reply.get();
}

CDDTransactionSet::CDDTransactionSet() { traced("CDDTransactionSet"); }
// Appends a copy and traces only its number, so transactions with equal numbers are both kept.
void CDDTransactionSet::Insert(const CDDTransaction& transaction) {
    record("CDDTransactionSet::Insert", transaction.getNumber());
    m_items.push_back(transaction);
}

CDDIndex::CDDIndex(long index) : m_index(ddlib::to32(index)) { traced("CDDIndex", traceArgs(m_index)); }

// The trace line shows both parts, e.g. new CDDTransactionRef(2,def(7)).
CDDTransactionRef::CDDTransactionRef(int transaction, const CDDDefinition& command)
    : m_transaction(transaction), m_command(command) {
    traced("CDDTransactionRef", traceArgs(transaction, command));
}

CDDCommand::CDDCommand(const CDDDefinition& definition) : CDDObject(definition) {}
CDDCommand::CDDCommand(const CDDCommand&) = default;
CDDCommand::~CDDCommand() = default;
// Copies the block into a new object the command owns, replacing any earlier block; the caller
// keeps its own block.
void CDDCommand::putBlock(const CDDBlock& block) {
    record("CDDCommand::putBlock", block.getcDefinition());
    m_block.reset(new CDDBlock(block));
}
// Takes ownership like the other owning setters; null traces as -1.
void CDDCommand::setIndex(CDDIndex* index) {
    record("CDDCommand::setIndex", index ? index->getIndex() : -1L);
    if (index != m_index.get()) m_index.reset(index);
}
void CDDCommand::putOperation(enumDDCommandOperationType operation) {
    record("CDDCommand::putOperation", static_cast<int>(operation));
    m_operation = operation;
}
void CDDCommand::setTransactionSet(CDDTransactionSet* set) {
    record("CDDCommand::setTransactionSet", set ? set->count() : -1);
    if (set != m_transactions.get()) m_transactions.reset(set);
}
CDDTransactionSet* CDDCommand::getTransactionSet() {
    record("CDDCommand::getTransactionSet");
    return m_transactions.get();
}

// Menus ---------------------------------------------------------------------------
CDDMenuItem::CDDMenuItem() { traced("CDDMenuItem"); }
CDDMenuItem::CDDMenuItem(const CDDDefinition& definition) : m_definition(definition) {
    traced("CDDMenuItem", traceArgs(definition));
}
CDDMenuItem::CDDMenuItem(CDDMenuItem&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
CDDMenuItem& CDDMenuItem::operator=(CDDMenuItem&& other) noexcept {
    if (this != &other) {
        m_definition = std::exchange(other.m_definition, {});
        m_description = std::exchange(other.m_description, {});
        m_help = std::exchange(other.m_help, {});
        m_qualifications = std::exchange(other.m_qualifications, {});
    }
    return *this;
}
void CDDMenuItem::putDefinition(const CDDDefinition& definition) {
    record("CDDMenuItem::putDefinition", definition);
    m_definition = definition;
}
void CDDMenuItem::putDescription(const CStrPP& text) {
    record("CDDMenuItem::putDescription", text);
    m_description = text;
}
void CDDMenuItem::putHelp(const CStrPP& text) {
    record("CDDMenuItem::putHelp", text);
    m_help = text;
}
// Keeps one entry per qualification. An existing entry is updated in place, and a new one is
// appended, so entries stay in the order each was first set.
void CDDMenuItem::putQualification(enumDDMenuItemQualificationType q, bool value) {
    record("CDDMenuItem::putQualification", static_cast<int>(q), value);
    for (auto& entry : m_qualifications) {
        if (entry.first == q) {
            entry.second = value;
            return;
        }
    }
    m_qualifications.emplace_back(q, value);
}

CDDMenuItemList::CDDMenuItemList() { traced("CDDMenuItemList"); }
// Same placement rule as the other list Add methods; only position and reserved are traced.
void CDDMenuItemList::Add(const CDDMenuItem& item, long position, long reserved) {
    position = ddlib::to32(position);
    reserved = ddlib::to32(reserved);
    record("CDDMenuItemList::Add", position, reserved);
    if (position < 0 || static_cast<std::size_t>(position) >= m_items.size())
        m_items.push_back(item);
    else
        m_items.insert(m_items.begin() + position, item);
}

CDDMenu::CDDMenu(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDMenu::putAccess(enumDDAccessType access) {
    record("CDDMenu::putAccess", static_cast<int>(access));
    m_access = access;
}
void CDDMenu::putLabel(const CStrPP& text) {
    record("CDDMenu::putLabel", text);
    m_label = text;
}
void CDDMenu::putHelp(const CStrPP& text) {
    record("CDDMenu::putHelp", text);
    m_help = text;
}
// A different pointer replaces and releases the old list, the same pointer is left alone, and null
// clears it.
void CDDMenu::setMenuItems(CDDMenuItemList* items) {
    record("CDDMenu::setMenuItems", items ? items->count() : -1);
    if (items != m_items.get()) m_items.reset(items);
}
CDDMenuItemList* CDDMenu::getMenuItems() {
    record("CDDMenu::getMenuItems");
    return m_items.get();
}
// The three action lists are held separately, each under the same ownership rule as setMenuItems.
void CDDMenu::setPreReadActions(CDDDefinitionList* list) {
    record("CDDMenu::setPreReadActions", list ? list->count() : -1);
    if (list != m_preRead.get()) m_preRead.reset(list);
}
void CDDMenu::setPreWriteActions(CDDDefinitionList* list) {
    record("CDDMenu::setPreWriteActions", list ? list->count() : -1);
    if (list != m_preWrite.get()) m_preWrite.reset(list);
}
void CDDMenu::setPostWriteActions(CDDDefinitionList* list) {
    record("CDDMenu::setPostWriteActions", list ? list->count() : -1);
    if (list != m_postWrite.get()) m_postWrite.reset(list);
}

// Methods -------------------------------------------------------------------------
CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObject(definition), m_class(new CDDMethodClass) {}
// Returns the class object made in the constructor, still owned by the method.
CDDMethodClass* CDDMethod::getClass() {
    record("CDDMethod::getClass");
    return m_class.get();
}
void CDDMethod::putAccess(enumDDAccessType access) {
    record("CDDMethod::putAccess", static_cast<int>(access));
    m_access = access;
}
void CDDMethod::putLabel(const CStrPP& text) {
    record("CDDMethod::putLabel", text);
    m_label = text;
}
void CDDMethod::putHelp(const CStrPP& text) {
    record("CDDMethod::putHelp", text);
    m_help = text;
}
void CDDMethod::putValidity(bool valid) {
    record("CDDMethod::putValidity", valid);
    m_validity = valid;
}

// Relations -----------------------------------------------------------------------
CDDUnit::CDDUnit(const CDDDefinition& definition) : CDDObject(definition) {}
// Stores a copy of the unit's definition.
void CDDUnit::putUnit(const CDDDefinition& unit) {
    record("CDDUnit::putUnit", unit);
    m_unit = unit;
}
void CDDUnit::setReread(CDDVariableDefinitionSet* set) {
    record("CDDUnit::setReread", set ? set->count() : -1);
    if (set != m_reread.get()) m_reread.reset(set);
}
CDDVariableDefinitionSet* CDDUnit::getReread() {
    record("CDDUnit::getReread");
    return m_reread.get();
}

CDDRefresh::CDDRefresh(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDRefresh::setReread(CDDVariableDefinitionSet* set) {
    record("CDDRefresh::setReread", set ? set->count() : -1);
    if (set != m_reread.get()) m_reread.reset(set);
}
CDDVariableDefinitionSet* CDDRefresh::getReread() {
    record("CDDRefresh::getReread");
    return m_reread.get();
}
// The changed and reread sets are separate; each is owned by the refresh object and replaced on
// its own.
void CDDRefresh::setChanged(CDDVariableDefinitionSet* set) {
    record("CDDRefresh::setChanged", set ? set->count() : -1);
    if (set != m_changed.get()) m_changed.reset(set);
}
CDDVariableDefinitionSet* CDDRefresh::getChanged() {
    record("CDDRefresh::getChanged");
    return m_changed.get();
}

// Collections ---------------------------------------------------------------------
CDDMember::CDDMember(const CStrPP& name) : m_name(name) { traced("CDDMember", traceArgs(name)); }
CDDMember::CDDMember(CDDMember&& other) noexcept : CDDBase(std::move(other)) { *this = std::move(other); }
// The name is taken by move; the other fields are exchanged for defaults.
CDDMember& CDDMember::operator=(CDDMember&& other) noexcept {
    if (this != &other) {
        m_name = std::move(other.m_name);
        m_definition = std::exchange(other.m_definition, {});
        m_description = std::exchange(other.m_description, {});
        m_help = std::exchange(other.m_help, {});
    }
    return *this;
}
void CDDMember::putDefinition(const CDDDefinition& definition) {
    record("CDDMember::putDefinition", definition);
    m_definition = definition;
}
void CDDMember::putDescription(const CStrPP& text) {
    record("CDDMember::putDescription", text);
    m_description = text;
}
void CDDMember::putHelp(const CStrPP& text) {
    record("CDDMember::putHelp", text);
    m_help = text;
}

CDDMemberSet::CDDMemberSet() { traced("CDDMemberSet"); }
// There is no check for a repeated name. Because getItem returns the first match, a later member
// with the same name cannot be reached by name.
void CDDMemberSet::Add(const CDDMember& member) {
    record("CDDMemberSet::Add", member.name());
    m_items.push_back(member);
}
// Linear search comparing the whole text. Returns a pointer into the set, or null when no member
// matches.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    record("CDDMemberSet::getItem", name);
    for (auto& member : m_items)
        if (member.name().str() == name.str()) return &member;
    return nullptr;
}

CDDCollection::CDDCollection(const CDDDefinition& definition) : CDDObject(definition) {}
void CDDCollection::putLabel(const CStrPP& text) {
    record("CDDCollection::putLabel", text);
    m_label = text;
}
void CDDCollection::setMemberSet(CDDMemberSet* set) {
    record("CDDCollection::setMemberSet", set ? set->count() : -1);
    if (set != m_members.get()) m_members.reset(set);
}
CDDMemberSet* CDDCollection::getMemberSet() {
    record("CDDCollection::getMemberSet");
    return m_members.get();
}

// Blocks --------------------------------------------------------------------------
CDDBlock::CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind) : CDDObject(definition), m_kind(kind) {}
void CDDBlock::putType(enumDDBlockType type) {
    record("CDDBlock::putType", static_cast<int>(type));
    m_type = type;
}
void CDDBlock::putNumber(int number) {
    record("CDDBlock::putNumber", number);
    m_number = number;
}
// Replaces the kind given to the constructor.
void CDDBlock::putBlockKind(enumDDBlockKind kind) {
    record("CDDBlock::putBlockKind", static_cast<int>(kind));
    m_kind = kind;
}

// ---------------------------------------------------------------------------
// Copies through the base: defined here, so that the library holds each
// class's virtual table.
// ---------------------------------------------------------------------------
#define DDLIB_CLONE(Class) \
    Class* Class::cloneBase() const { return new Class(*this); }
// Each cloneBase returns a new heap copy made by the class's copy constructor, and the caller owns
// it. For the plain object classes further down, the second macro also defines a constructor that
// only passes the definition to CDDObject.
DDLIB_CLONE(CStrPP)
DDLIB_CLONE(CDDCommonVariant)
DDLIB_CLONE(CDDNamedVariant)
DDLIB_CLONE(CDDNamedVariantList)
DDLIB_CLONE(CVBCollection)
DDLIB_CLONE(CDDDefinition)
DDLIB_CLONE(CDDDefinitionList)
DDLIB_CLONE(CDDDefinitionSet)
DDLIB_CLONE(CDDVariableDefinitionSet)
DDLIB_CLONE(CDDVariableClass)
DDLIB_CLONE(CDDMethodClass)
DDLIB_CLONE(CDDEnumerator)
DDLIB_CLONE(CDDBitEnumerator)
DDLIB_CLONE(CDDDedicatedValue)
DDLIB_CLONE(CDDEnumeratorSet)
DDLIB_CLONE(CDDBitEnumeratorSet)
DDLIB_CLONE(CDDDedicatedValueSet)
DDLIB_CLONE(CDDType)
DDLIB_CLONE(CDDVariable)
DDLIB_CLONE(CDDReference)
DDLIB_CLONE(CDDDataItem)
DDLIB_CLONE(CDDDataItemList)
DDLIB_CLONE(CDDTransaction)
DDLIB_CLONE(CDDTransactionSet)
DDLIB_CLONE(CDDIndex)
DDLIB_CLONE(CDDTransactionRef)
DDLIB_CLONE(CDDCommand)
DDLIB_CLONE(CDDMenuItem)
DDLIB_CLONE(CDDMenuItemList)
DDLIB_CLONE(CDDMenu)
DDLIB_CLONE(CDDMethod)
DDLIB_CLONE(CDDUnit)
DDLIB_CLONE(CDDRefresh)
DDLIB_CLONE(CDDMember)
DDLIB_CLONE(CDDMemberSet)
DDLIB_CLONE(CDDCollection)
DDLIB_CLONE(CDDBlock)

#define DDLIB_PLAIN_OBJECT(Class) \
    Class::Class(const CDDDefinition& d) : CDDObject(d) {} \
    DDLIB_CLONE(Class)
DDLIB_PLAIN_OBJECT(CDDEditDisplay)
DDLIB_PLAIN_OBJECT(CDDWriteAsOne)
DDLIB_PLAIN_OBJECT(CDDArray)
DDLIB_PLAIN_OBJECT(CDDItemArray)
DDLIB_PLAIN_OBJECT(CDDConnection)
DDLIB_PLAIN_OBJECT(CDDRecord)
DDLIB_PLAIN_OBJECT(CDDVariableList)
DDLIB_PLAIN_OBJECT(CDDResponseCodes)
#undef DDLIB_PLAIN_OBJECT
#undef DDLIB_CLONE
