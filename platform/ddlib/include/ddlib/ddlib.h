// Device-description object model.
//
// The classes that describe device-description objects (variables, commands,
// menus, methods, relations, collections, blocks), their parts (types,
// enumerators, transactions, data items, menu items, members), texts and
// values.  The library is a shared module of its own; the attribute
// calculation module fills its objects and a host reads them.
//
// Ownership rules that callers rely on:
//  - an object passed to Add, Insert or a put... operation is copied;
//  - an object passed to a set... operation is adopted: it replaces (and
//    frees) what the receiver held and becomes the receiver's;
//  - a getter returns a part that its owner keeps.
// Every class derives from CDDBase and is deleted through its virtual
// destructor.
//
// Every class defines its first virtual operation (cloneBase) in the
// library, so that the library alone holds the classes' virtual tables:
// objects that a module creates stay valid after the module is unloaded.
//
// Every attribute remembers whether it was ever written: a label set to the
// empty text differs from a label never set (has...() answers which).
//
// A `long` of this library has 32-bit meaning on every platform: a value
// passed as long is cut to its low 32 bits and read back sign-extended, so
// bit 31 passed as a long reads back as -2147483648.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The library's classes are visible to every module that uses them, also to
// one compiled with hidden visibility.
#define DDLIB_API __attribute__((visibility("default")))

// ---------------------------------------------------------------------------
// Enumerations
// ---------------------------------------------------------------------------
enum enumDDObjectKind {
    DD_KIND_VARIABLE = 0,
    DD_KIND_COMMAND = 1,
    DD_KIND_MENU = 2,
    DD_KIND_EDIT_DISPLAY = 3,
    DD_KIND_METHOD = 4,
    DD_KIND_REFRESH = 5,
    DD_KIND_UNIT = 6,
    DD_KIND_WRITE_AS_ONE = 7,
    DD_KIND_ARRAY = 8,
    DD_KIND_COLLECTION = 9,
    DD_KIND_ITEM_ARRAY = 10,
    DD_KIND_CONNECTION = 11,
    DD_KIND_BLOCK = 12,
    DD_KIND_RECORD = 13,
    DD_KIND_VARIABLE_LIST = 15,
    DD_KIND_RESPONSE_CODES = 18,
};

enum enumDDVariableType {
    DD_TYPE_FLOAT = 0,
    DD_TYPE_INTEGER = 2,
    DD_TYPE_UNSIGNED = 3,
    DD_TYPE_ENUMERATED = 4,
    DD_TYPE_BIT_ENUMERATED = 5,
    DD_TYPE_STRING = 7,
    DD_TYPE_TIME_STAMP = 18,
};

// Class flag indexes 0 to 18; the named ones are those the module sets.
enum enumDDVariableClassType {
    DD_CLASS_2 = 2,
    DD_CLASS_DYNAMIC = 9,
    DD_CLASS_DIAGNOSTIC = 10,
    DD_CLASS_11 = 11,
    DD_CLASS_LOCAL = 12,
    DD_CLASS_13 = 13,
    DD_CLASS_CONTAINED = 14,
    DD_CLASS_15 = 15,
    DD_CLASS_16 = 16,
    DD_CLASS_18 = 18,
};
constexpr int DD_CLASS_FLAG_COUNT = 19;

enum enumDDMethodClass {
    DD_METHOD_CLASS_2 = 2,
    DD_METHOD_CLASS_14 = 14,
};

enum enumDDVariableHandlingType {
    DD_HANDLING_WRITE = 0,
    DD_HANDLING_READ = 1,
};

enum enumDDCommandOperationType {
    DD_OPERATION_READ = 2,
    DD_OPERATION_WRITE = 3,
};

enum enumDDDataItemType {
    DD_ITEM_CONSTANT = 0,
    DD_ITEM_REFERENCE = 1,
};

enum enumDDBlockKind {
    DD_BLOCK_KIND_0 = 0,
};

enum enumDDBlockType {
    DD_BLOCK_PHYSICAL = 0,
    DD_BLOCK_TRANSDUCER = 1,
    DD_BLOCK_FUNCTION = 2,
};

enum enumDDAccessType {
    DD_ACCESS_ONLINE = 0,
    DD_ACCESS_OFFLINE = 1,
};

enum enumDDMenuItemQualificationType {
    DD_QUALIFICATION_READ_ONLY = 1,
    DD_QUALIFICATION_HIDDEN = 3,
};

// ---------------------------------------------------------------------------
// Call trace: lets a test see the order of library calls that the end state
// cannot show.  While a trace is installed, every operation that configures
// an object appends one line "Class::operation(arg,...)"; construction of an
// object by its own constructor (not a copy) appends "new Class(args)" and
// its deletion "delete Class".  Copies made inside the library are silent.
// ---------------------------------------------------------------------------
namespace ddlib {
DDLIB_API void setTrace(std::vector<std::string>* sink);
DDLIB_API std::vector<std::string>* trace();
// Cuts a long to its 32-bit meaning.
inline long to32(long v) { return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v))); }
// Narrows a double to a float as IEEE round-to-nearest does, without the
// undefined behaviour of a plain conversion beyond the float range: a value
// from halfway between the largest float and 2^128 on becomes an infinity,
// a smaller one beyond the largest float that float; NaN stays NaN.
inline float toFloat(double v) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1.ffffffp127;  // halfway between the largest float and 2^128
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
    if (v >= kOverflow) return kInfinity;
    if (v <= -kOverflow) return -kInfinity;
    if (v > kLargest) return std::numeric_limits<float>::max();
    if (v < -kLargest) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}
}  // namespace ddlib

// ---------------------------------------------------------------------------
// CDDBase: the one polymorphic base of every library object.
// ---------------------------------------------------------------------------
class DDLIB_API CDDBase {
public:
    CDDBase() = default;
    // Copies and moves are silent: the new object is not traced.
    CDDBase(const CDDBase&) : m_traceName(nullptr) {}
    CDDBase(CDDBase&&) noexcept : m_traceName(nullptr) {}
    CDDBase& operator=(const CDDBase&) { return *this; }
    CDDBase& operator=(CDDBase&&) noexcept { return *this; }
    virtual ~CDDBase();
    virtual CDDBase* cloneBase() const = 0;

protected:
    // Set by a constructor that records its object in the trace.
    void traced(const char* className, const std::string& args = "");

private:
    const char* m_traceName = nullptr;
};

// Copies and moves of a class whose parts copy and move as they should.  A
// move takes the parts over without copying them and cannot fail, so that
// containers grow by moving; what it leaves behind is valid and empty.
// Classes with optional parts or numbers to clear write their moves out.
#define DDLIB_COPY_AND_MOVE(Class)               \
    Class(const Class&) = default;               \
    Class(Class&&) noexcept = default;           \
    Class& operator=(const Class&) = default;    \
    Class& operator=(Class&&) noexcept = default;

// The moves that a class writes out in the library, with the default copies.
#define DDLIB_COPY_AND_OWN_MOVE(Class)           \
    Class(const Class&) = default;               \
    Class(Class&& other) noexcept;               \
    Class& operator=(const Class&) = default;    \
    Class& operator=(Class&& other) noexcept;

// ---------------------------------------------------------------------------
// CStrPP: single-byte text, held unchanged (no re-encoding).
// ---------------------------------------------------------------------------
class DDLIB_API CStrPP : public CDDBase {
public:
    CStrPP();
    CStrPP(const char* text);
    CStrPP(const char* text, std::size_t length);
    CStrPP(const CStrPP& other);
    CStrPP(CStrPP&& other) noexcept;
    ~CStrPP() override;
    CStrPP* cloneBase() const override;

    CStrPP& operator=(const char* text);
    CStrPP& operator=(const CStrPP& other);
    CStrPP& operator=(CStrPP&& other) noexcept;

    void AddStr(const CStrPP& text);
    void AddStr(const char* text);
    int Length() const;
    const char* ptr() const;
    // The first n characters (all of them when n is beyond the end, none
    // when n is negative).
    CStrPP Left(int n) const;
    // Position of the last occurrence of text, or -1.
    int FindLast(const CStrPP& text) const;
    // 0 when the two C texts are equal (a null text counts as empty).
    static int strCompare(const char* a, const char* b);

    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};

// ---------------------------------------------------------------------------
// CDDCommonVariant: a value that keeps the kind it was made from.
// ---------------------------------------------------------------------------
class DDLIB_API CDDCommonVariant : public CDDBase {
public:
    enum Kind { EMPTY, INT, LONG, FLOAT, DOUBLE, BOOL, STRING, LONG_ARRAY };

    CDDCommonVariant();
    CDDCommonVariant(int v);
    CDDCommonVariant(long v);  // 32-bit meaning
    CDDCommonVariant(float v);
    CDDCommonVariant(double v);
    CDDCommonVariant(bool v);
    CDDCommonVariant(const char* text);
    CDDCommonVariant(const CStrPP& text);
    // An array of longs with an explicit count (a null pointer gives an
    // empty array).
    CDDCommonVariant(const long* values, int count);
    CDDCommonVariant(const CDDCommonVariant& other);
    // A moved-from value is empty.
    CDDCommonVariant(CDDCommonVariant&& other) noexcept;
    ~CDDCommonVariant() override;
    CDDCommonVariant* cloneBase() const override;
    CDDCommonVariant& operator=(const CDDCommonVariant& other);
    CDDCommonVariant& operator=(CDDCommonVariant&& other) noexcept;

    Kind kind() const { return m_kind; }
    bool isNumeric() const;

    // Conversions between numeric kinds; a text converts by its leading
    // number, an empty value or an array gives 0.
    int getInt() const;
    long getLong() const;
    float getFloat() const;
    double getDouble() const;
    bool getBool() const;
    // A text as it is; a number in decimal; an empty value the empty text.
    CStrPP getString() const;
    const std::vector<long>& getLongArray() const { return m_array; }

private:
    Kind m_kind = EMPTY;
    long m_long = 0;  // INT, LONG, BOOL
    double m_double = 0;  // FLOAT, DOUBLE
    std::string m_text;
    std::vector<long> m_array;
};

// Numbers compare numerically across numeric kinds, texts by their bytes; a
// text never equals a number, and ordering between a text and a number is
// false both ways.  Two empty values are equal.
DDLIB_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDLIB_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);

// ---------------------------------------------------------------------------
// Named values
// ---------------------------------------------------------------------------
class DDLIB_API CDDNamedVariant : public CDDCommonVariant {
public:
    CDDNamedVariant();
    CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value);
    DDLIB_COPY_AND_MOVE(CDDNamedVariant)
    CDDNamedVariant* cloneBase() const override;
    CStrPP getName() const { return m_name; }

private:
    CStrPP m_name;
};

class DDLIB_API CDDNamedVariantList : public CDDBase {
public:
    CDDNamedVariantList* cloneBase() const override;
    void Add(const CDDNamedVariant& value);
    // The first entry, or null when the list is empty.
    CDDNamedVariant* getBegin();
    int count() const { return static_cast<int>(m_items.size()); }
    const CDDNamedVariant& at(int i) const { return m_items.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDNamedVariant> m_items;
};

// ---------------------------------------------------------------------------
// CVBCollection: keyed values (a method's locals before a prompt).
// ---------------------------------------------------------------------------
class DDLIB_API CVBCollection : public CDDBase {
public:
    CVBCollection();
    CVBCollection* cloneBase() const override;
    void Add(const CStrPP& key, const CDDCommonVariant& value);
    int count() const { return static_cast<int>(m_entries.size()); }
    const CStrPP& keyAt(int i) const { return m_entries.at(static_cast<std::size_t>(i)).first; }
    const CDDCommonVariant& valueAt(int i) const { return m_entries.at(static_cast<std::size_t>(i)).second; }

private:
    std::vector<std::pair<CStrPP, CDDCommonVariant>> m_entries;
};

// ---------------------------------------------------------------------------
// CDDDefinition: identifier, name and kind of one object.
// ---------------------------------------------------------------------------
class DDLIB_API CDDDefinition : public CDDBase {
public:
    CDDDefinition();  // an empty definition: identifier 0, empty name
    CDDDefinition(long id, const CStrPP& name, enumDDObjectKind kind);
    CDDDefinition(const CDDDefinition& other);
    // A moved-from definition is the empty definition.
    CDDDefinition(CDDDefinition&& other) noexcept;
    ~CDDDefinition() override;
    CDDDefinition* cloneBase() const override;
    CDDDefinition& operator=(const CDDDefinition& other);
    CDDDefinition& operator=(CDDDefinition&& other) noexcept;

    long getID() const { return m_id; }
    CStrPP getName() const { return m_name; }
    // The name without a copy.
    const CStrPP& name() const { return m_name; }
    enumDDObjectKind getKind() const { return m_kind; }
    // The method arguments that a host hands with a method object.
    CDDNamedVariantList* getNamedParameters() { return &m_parameters; }
    const CDDNamedVariantList& namedParameters() const { return m_parameters; }

private:
    long m_id = 0;
    CStrPP m_name;
    enumDDObjectKind m_kind = DD_KIND_VARIABLE;
    CDDNamedVariantList m_parameters;
};

// ---------------------------------------------------------------------------
// Containers of definitions
// ---------------------------------------------------------------------------
class DDLIB_API CDDDefinitionList : public CDDBase {
public:
    CDDDefinitionList();
    DDLIB_COPY_AND_MOVE(CDDDefinitionList)
    CDDDefinitionList* cloneBase() const override;
    // Appends a copy when position is -1 (or past the end); otherwise
    // inserts it before that position.  The second number is kept unused.
    void Add(const CDDDefinition& definition, long position, long reserved);
    int count() const { return static_cast<int>(m_items.size()); }
    const CDDDefinition& at(int i) const { return m_items.at(static_cast<std::size_t>(i)); }

private:
    std::vector<CDDDefinition> m_items;
};

// An ordered set that keeps insertion order and repeats.
class DDLIB_API CDDDefinitionSet : public CDDBase {
public:
    CDDDefinitionSet();
    DDLIB_COPY_AND_MOVE(CDDDefinitionSet)
    CDDDefinitionSet* cloneBase() const override;
    void Insert(const CDDDefinition& definition);
    int count() const { return static_cast<int>(m_items.size()); }
    const CDDDefinition& at(int i) const { return m_items.at(static_cast<std::size_t>(i)); }

protected:
    explicit CDDDefinitionSet(const char* traceName);

private:
    std::vector<CDDDefinition> m_items;
};

class DDLIB_API CDDVariableDefinitionSet : public CDDDefinitionSet {
public:
    CDDVariableDefinitionSet();
    DDLIB_COPY_AND_MOVE(CDDVariableDefinitionSet)
    CDDVariableDefinitionSet* cloneBase() const override;
};

// ---------------------------------------------------------------------------
// Small value holder for adopted parts: deep-copied with its owner.
// ---------------------------------------------------------------------------
namespace ddlib {
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(T* p) : m_p(p) {}
    Owned(const Owned& o) : m_p(o.m_p ? static_cast<T*>(o.m_p->cloneBase()) : nullptr) {}
    Owned& operator=(const Owned& o) {
        if (this != &o) m_p.reset(o.m_p ? static_cast<T*>(o.m_p->cloneBase()) : nullptr);
        return *this;
    }
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;
    void reset(T* p) { m_p.reset(p); }
    T* get() const { return m_p.get(); }
    explicit operator bool() const { return m_p != nullptr; }

private:
    std::unique_ptr<T> m_p;
};
}  // namespace ddlib

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------
class DDLIB_API CDDObject : public CDDBase {
public:
    explicit CDDObject(const CDDDefinition& definition);
    CDDObject(const CDDObject&) = default;
    ~CDDObject() override;
    CDDObject* cloneBase() const override = 0;
    CDDObject* clone() const { return cloneBase(); }

    // The kind that the object's class stands for.
    virtual enumDDObjectKind classKind() const = 0;

    const CDDDefinition& getcDefinition() const { return m_definition; }
    virtual CDDDefinition* getDefinition() { return &m_definition; }

    void putAttributesAvailable(bool available);
    bool getAttributesAvailable() const { return m_available.value_or(false); }
    bool hasAttributesAvailable() const { return m_available.has_value(); }

private:
    CDDDefinition m_definition;
    std::optional<bool> m_available;
};

// Flags 0 to 18 of a variable's or a method's class.
class DDLIB_API CDDClassInfo : public CDDBase {
public:
    CDDClassInfo* cloneBase() const override = 0;
    bool getClassInfo(int flag) const;
    bool hasClassInfo(int flag) const;

protected:
    void setFlag(const char* traceName, int flag, bool value);

private:
    std::optional<bool> m_flags[DD_CLASS_FLAG_COUNT];
};

class DDLIB_API CDDVariableClass : public CDDClassInfo {
public:
    CDDVariableClass* cloneBase() const override;
    void putClassInfo(int flag, bool value) { setFlag("CDDVariableClass::putClassInfo", flag, value); }
};

class DDLIB_API CDDMethodClass : public CDDClassInfo {
public:
    CDDMethodClass* cloneBase() const override;
    void putClassInfo(int flag, bool value) { setFlag("CDDMethodClass::putClassInfo", flag, value); }
};

// Enumerators, bit enumerators, dedicated values -----------------------------
class DDLIB_API CDDEnumerator : public CDDBase {
public:
    CDDEnumerator();
    DDLIB_COPY_AND_OWN_MOVE(CDDEnumerator)
    CDDEnumerator* cloneBase() const override;
    void putValue(long value);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    long getValue() const { return m_value.value_or(0); }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }
    bool hasHelp() const { return m_hasHelp; }

private:
    std::optional<long> m_value;
    CStrPP m_description, m_help;
    bool m_hasHelp = false;
};

class DDLIB_API CDDBitEnumerator : public CDDBase {
public:
    explicit CDDBitEnumerator(long bit);
    DDLIB_COPY_AND_OWN_MOVE(CDDBitEnumerator)
    CDDBitEnumerator* cloneBase() const override;
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    // Keeps its own copy of the definition.
    void putMethod(const CDDDefinition& method);
    long getBit() const { return m_bit; }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }
    bool hasHelp() const { return m_hasHelp; }
    const CDDDefinition* getMethod() const { return m_method ? &*m_method : nullptr; }

private:
    long m_bit;
    CStrPP m_description, m_help;
    bool m_hasHelp = false;
    std::optional<CDDDefinition> m_method;
};

class DDLIB_API CDDDedicatedValue : public CDDBase {
public:
    explicit CDDDedicatedValue(const CDDCommonVariant& value);
    DDLIB_COPY_AND_MOVE(CDDDedicatedValue)
    CDDDedicatedValue* cloneBase() const override;
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    const CDDCommonVariant& getValue() const { return m_value; }
    const CStrPP& getDescription() const { return m_description; }
    const CStrPP& getHelp() const { return m_help; }

private:
    CDDCommonVariant m_value;
    CStrPP m_description, m_help;
};

template <class T>
class CDDCopySet : public CDDBase {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    const T& at(int i) const { return m_items.at(static_cast<std::size_t>(i)); }

protected:
    std::vector<T> m_items;
};

class DDLIB_API CDDEnumeratorSet : public CDDCopySet<CDDEnumerator> {
public:
    CDDEnumeratorSet* cloneBase() const override;
    void Add(const CDDEnumerator& e);
};

class DDLIB_API CDDBitEnumeratorSet : public CDDCopySet<CDDBitEnumerator> {
public:
    CDDBitEnumeratorSet* cloneBase() const override;
    void Add(const CDDBitEnumerator& e);
};

class DDLIB_API CDDDedicatedValueSet : public CDDCopySet<CDDDedicatedValue> {
public:
    CDDDedicatedValueSet* cloneBase() const override;
    void Add(const CDDDedicatedValue& v);
};

// Type of a variable ------------------------------------------------------------
class DDLIB_API CDDType : public CDDBase {
public:
    explicit CDDType(enumDDVariableType type);
    CDDType(const CDDType&) = default;
    CDDType* cloneBase() const override;

    enumDDVariableType getType() const { return m_type; }
    void putSize(int size);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    void putMaxRangeNo(int n);
    void putDefaultValue(const CDDCommonVariant& value);
    void putMinValues(int rangeIndex, const CDDCommonVariant& value);
    void putMaxValues(int rangeIndex, const CDDCommonVariant& value);
    void putMaxEnumIndex(long index);
    void putMaxBitEnumIndex(long index);
    CDDEnumeratorSet* getEnumeratorSet();
    CDDBitEnumeratorSet* getBitEnumeratorSet();
    CDDDedicatedValueSet* getDedicatedValues();

    const std::optional<int>& size() const { return m_size; }
    const std::optional<double>& scalingFactor() const { return m_scaling; }
    const std::optional<CStrPP>& displayFormat() const { return m_displayFormat; }
    const std::optional<CStrPP>& editFormat() const { return m_editFormat; }
    const std::optional<int>& maxRangeNo() const { return m_maxRangeNo; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return m_default; }
    const std::map<int, CDDCommonVariant>& minValues() const { return m_min; }
    const std::map<int, CDDCommonVariant>& maxValues() const { return m_max; }
    const std::optional<long>& maxEnumIndex() const { return m_maxEnumIndex; }
    const std::optional<long>& maxBitEnumIndex() const { return m_maxBitEnumIndex; }
    const CDDEnumeratorSet& enumerators() const { return m_enumerators; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return m_bitEnumerators; }
    const CDDDedicatedValueSet& dedicatedValues() const { return m_dedicated; }

private:
    enumDDVariableType m_type;
    std::optional<int> m_size;
    std::optional<double> m_scaling;
    std::optional<CStrPP> m_displayFormat, m_editFormat;
    std::optional<int> m_maxRangeNo;
    std::optional<CDDCommonVariant> m_default;
    std::map<int, CDDCommonVariant> m_min, m_max;
    std::optional<long> m_maxEnumIndex, m_maxBitEnumIndex;
    CDDEnumeratorSet m_enumerators;
    CDDBitEnumeratorSet m_bitEnumerators;
    CDDDedicatedValueSet m_dedicated;
};

// Variable ------------------------------------------------------------------------
enum enumDDActionList { DD_PRE_READ = 0, DD_POST_READ, DD_PRE_WRITE, DD_POST_WRITE, DD_POST_EDIT, DD_ACTION_LIST_COUNT };

class DDLIB_API CDDVariable : public CDDObject {
public:
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable&) = default;
    CDDVariable* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_VARIABLE; }

    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putConstantUnit(const CStrPP& text);
    CDDVariableClass* getClass();
    void setTypeInfo(CDDType* type);
    CDDType* getTypeInfo();
    void putHandling(enumDDVariableHandlingType handling, bool value);
    void setPreReadActions(CDDDefinitionList* list) { setActions(DD_PRE_READ, "setPreReadActions", list); }
    void setPostReadActions(CDDDefinitionList* list) { setActions(DD_POST_READ, "setPostReadActions", list); }
    void setPreWriteActions(CDDDefinitionList* list) { setActions(DD_PRE_WRITE, "setPreWriteActions", list); }
    void setPostWriteActions(CDDDefinitionList* list) { setActions(DD_POST_WRITE, "setPostWriteActions", list); }
    void setPostEditActions(CDDDefinitionList* list) { setActions(DD_POST_EDIT, "setPostEditActions", list); }

    const std::optional<CStrPP>& label() const { return m_label; }
    const std::optional<CStrPP>& help() const { return m_help; }
    const std::optional<CStrPP>& constantUnit() const { return m_unit; }
    const CDDVariableClass& classInfo() const { return *m_class.get(); }
    const CDDType* typeInfo() const { return m_type.get(); }
    const std::optional<bool>& handling(enumDDVariableHandlingType h) const { return m_handling[h]; }
    const CDDDefinitionList* actions(enumDDActionList which) const { return m_actions[which].get(); }

private:
    void setActions(enumDDActionList which, const char* op, CDDDefinitionList* list);

    std::optional<CStrPP> m_label, m_help, m_unit;
    ddlib::Owned<CDDVariableClass> m_class;
    ddlib::Owned<CDDType> m_type;
    std::optional<bool> m_handling[2];
    ddlib::Owned<CDDDefinitionList> m_actions[DD_ACTION_LIST_COUNT];
};

// Commands ------------------------------------------------------------------------
class DDLIB_API CDDReference : public CDDBase {
public:
    CDDReference() = default;
    DDLIB_COPY_AND_OWN_MOVE(CDDReference)
    CDDReference* cloneBase() const override;
    void putDefinition(const CDDDefinition& definition);
    const CDDDefinition* definition() const { return m_definition ? &*m_definition : nullptr; }

private:
    std::optional<CDDDefinition> m_definition;
};

class DDLIB_API CDDDataItem : public CDDBase {
public:
    CDDDataItem();
    DDLIB_COPY_AND_OWN_MOVE(CDDDataItem)
    CDDDataItem* cloneBase() const override;
    void putKind(enumDDDataItemType kind);
    CDDReference* getReference();
    void putMask(long mask);
    void putConstantValue(const CDDCommonVariant& value);

    const std::optional<enumDDDataItemType>& kind() const { return m_kind; }
    const CDDReference& reference() const { return m_reference; }
    const std::optional<long>& mask() const { return m_mask; }
    const std::optional<CDDCommonVariant>& constantValue() const { return m_constant; }

private:
    std::optional<enumDDDataItemType> m_kind;
    CDDReference m_reference;
    std::optional<long> m_mask;
    std::optional<CDDCommonVariant> m_constant;
};

class DDLIB_API CDDDataItemList : public CDDCopySet<CDDDataItem> {
public:
    CDDDataItemList();
    DDLIB_COPY_AND_MOVE(CDDDataItemList)
    CDDDataItemList* cloneBase() const override;
    void Add(const CDDDataItem& item, long position, long reserved);
};

class DDLIB_API CDDTransaction : public CDDBase {
public:
    explicit CDDTransaction(int number);
    DDLIB_COPY_AND_MOVE(CDDTransaction)
    CDDTransaction* cloneBase() const override;
    int getNumber() const { return m_number; }
    void setRequest(CDDDataItemList* list);
    void setReply(CDDDataItemList* list);
    CDDDataItemList* getRequest();
    CDDDataItemList* getReply();
    const CDDDataItemList* request() const { return m_request.get(); }
    const CDDDataItemList* reply() const { return m_reply.get(); }

private:
    int m_number;
    ddlib::Owned<CDDDataItemList> m_request, m_reply;
};

class DDLIB_API CDDTransactionSet : public CDDCopySet<CDDTransaction> {
public:
    CDDTransactionSet();
    DDLIB_COPY_AND_MOVE(CDDTransactionSet)
    CDDTransactionSet* cloneBase() const override;
    void Insert(const CDDTransaction& transaction);
};

class DDLIB_API CDDIndex : public CDDBase {
public:
    explicit CDDIndex(long index);
    DDLIB_COPY_AND_MOVE(CDDIndex)
    CDDIndex* cloneBase() const override;
    long getIndex() const { return m_index; }

private:
    long m_index;
};

// Names one transaction of one command.
class DDLIB_API CDDTransactionRef : public CDDBase {
public:
    CDDTransactionRef(int transaction, const CDDDefinition& command);
    DDLIB_COPY_AND_MOVE(CDDTransactionRef)
    CDDTransactionRef* cloneBase() const override;
    int getTransaction() const { return m_transaction; }
    const CDDDefinition& getCommand() const { return m_command; }

private:
    int m_transaction;
    CDDDefinition m_command;
};

class CDDBlock;

class DDLIB_API CDDCommand : public CDDObject {
public:
    explicit CDDCommand(const CDDDefinition& definition);
    CDDCommand(const CDDCommand&);
    ~CDDCommand() override;
    CDDCommand* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_COMMAND; }

    void putBlock(const CDDBlock& block);
    void setIndex(CDDIndex* index);
    void putOperation(enumDDCommandOperationType operation);
    void setTransactionSet(CDDTransactionSet* set);
    CDDTransactionSet* getTransactionSet();

    const CDDBlock* block() const { return m_block.get(); }
    const CDDIndex* index() const { return m_index.get(); }
    const std::optional<enumDDCommandOperationType>& operation() const { return m_operation; }
    const CDDTransactionSet* transactionSet() const { return m_transactions.get(); }

private:
    ddlib::Owned<CDDBlock> m_block;
    ddlib::Owned<CDDIndex> m_index;
    std::optional<enumDDCommandOperationType> m_operation;
    ddlib::Owned<CDDTransactionSet> m_transactions;
};

// Menus ---------------------------------------------------------------------------
class DDLIB_API CDDMenuItem : public CDDBase {
public:
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& definition);
    DDLIB_COPY_AND_OWN_MOVE(CDDMenuItem)
    CDDMenuItem* cloneBase() const override;
    void putDefinition(const CDDDefinition& definition);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putQualification(enumDDMenuItemQualificationType q, bool value);

    const CDDDefinition* definition() const { return m_definition ? &*m_definition : nullptr; }
    const std::optional<CStrPP>& description() const { return m_description; }
    const std::optional<CStrPP>& help() const { return m_help; }
    // Qualifications in the order they were first put, with their values.
    const std::vector<std::pair<enumDDMenuItemQualificationType, bool>>& qualifications() const { return m_qualifications; }

private:
    std::optional<CDDDefinition> m_definition;
    std::optional<CStrPP> m_description, m_help;
    std::vector<std::pair<enumDDMenuItemQualificationType, bool>> m_qualifications;
};

class DDLIB_API CDDMenuItemList : public CDDCopySet<CDDMenuItem> {
public:
    CDDMenuItemList();
    DDLIB_COPY_AND_MOVE(CDDMenuItemList)
    CDDMenuItemList* cloneBase() const override;
    void Add(const CDDMenuItem& item, long position, long reserved);
};

class DDLIB_API CDDMenu : public CDDObject {
public:
    explicit CDDMenu(const CDDDefinition& definition);
    CDDMenu(const CDDMenu&) = default;
    CDDMenu* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_MENU; }

    void putAccess(enumDDAccessType access);
    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void setMenuItems(CDDMenuItemList* items);
    CDDMenuItemList* getMenuItems();
    void setPreReadActions(CDDDefinitionList* list);
    void setPreWriteActions(CDDDefinitionList* list);
    void setPostWriteActions(CDDDefinitionList* list);

    const std::optional<enumDDAccessType>& access() const { return m_access; }
    const std::optional<CStrPP>& label() const { return m_label; }
    const std::optional<CStrPP>& help() const { return m_help; }
    const CDDMenuItemList* menuItems() const { return m_items.get(); }
    const CDDDefinitionList* preReadActions() const { return m_preRead.get(); }
    const CDDDefinitionList* preWriteActions() const { return m_preWrite.get(); }
    const CDDDefinitionList* postWriteActions() const { return m_postWrite.get(); }

private:
    std::optional<enumDDAccessType> m_access;
    std::optional<CStrPP> m_label, m_help;
    ddlib::Owned<CDDMenuItemList> m_items;
    ddlib::Owned<CDDDefinitionList> m_preRead, m_preWrite, m_postWrite;
};

// Methods -------------------------------------------------------------------------
class DDLIB_API CDDMethod : public CDDObject {
public:
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod&) = default;
    CDDMethod* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_METHOD; }

    CDDMethodClass* getClass();
    void putAccess(enumDDAccessType access);
    void putLabel(const CStrPP& text);
    void putHelp(const CStrPP& text);
    void putValidity(bool valid);

    const CDDMethodClass& classInfo() const { return *m_class.get(); }
    const std::optional<enumDDAccessType>& access() const { return m_access; }
    const std::optional<CStrPP>& label() const { return m_label; }
    const std::optional<CStrPP>& help() const { return m_help; }
    const std::optional<bool>& validity() const { return m_validity; }

private:
    ddlib::Owned<CDDMethodClass> m_class;
    std::optional<enumDDAccessType> m_access;
    std::optional<CStrPP> m_label, m_help;
    std::optional<bool> m_validity;
};

// Relations -----------------------------------------------------------------------
class DDLIB_API CDDUnit : public CDDObject {
public:
    explicit CDDUnit(const CDDDefinition& definition);
    CDDUnit(const CDDUnit&) = default;
    CDDUnit* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_UNIT; }

    void putUnit(const CDDDefinition& unit);
    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getReread();

    const CDDDefinition* unit() const { return m_unit ? &*m_unit : nullptr; }
    const CDDVariableDefinitionSet* reread() const { return m_reread.get(); }

private:
    std::optional<CDDDefinition> m_unit;
    ddlib::Owned<CDDVariableDefinitionSet> m_reread;
};

class DDLIB_API CDDRefresh : public CDDObject {
public:
    explicit CDDRefresh(const CDDDefinition& definition);
    CDDRefresh(const CDDRefresh&) = default;
    CDDRefresh* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_REFRESH; }

    void setReread(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getReread();
    void setChanged(CDDVariableDefinitionSet* set);
    CDDVariableDefinitionSet* getChanged();

    const CDDVariableDefinitionSet* reread() const { return m_reread.get(); }
    const CDDVariableDefinitionSet* changed() const { return m_changed.get(); }

private:
    ddlib::Owned<CDDVariableDefinitionSet> m_reread, m_changed;
};

// Collections ---------------------------------------------------------------------
class DDLIB_API CDDMember : public CDDBase {
public:
    explicit CDDMember(const CStrPP& name);
    DDLIB_COPY_AND_OWN_MOVE(CDDMember)
    CDDMember* cloneBase() const override;
    void putDefinition(const CDDDefinition& definition);
    void putDescription(const CStrPP& text);
    void putHelp(const CStrPP& text);
    CStrPP getName() const { return m_name; }
    const CStrPP& name() const { return m_name; }
    CStrPP getDescription() const { return m_description.value_or(CStrPP()); }
    CStrPP getHelp() const { return m_help.value_or(CStrPP()); }

    const CDDDefinition* definition() const { return m_definition ? &*m_definition : nullptr; }
    const std::optional<CStrPP>& description() const { return m_description; }
    const std::optional<CStrPP>& help() const { return m_help; }

private:
    CStrPP m_name;
    std::optional<CDDDefinition> m_definition;
    std::optional<CStrPP> m_description, m_help;
};

class DDLIB_API CDDMemberSet : public CDDCopySet<CDDMember> {
public:
    CDDMemberSet();
    DDLIB_COPY_AND_MOVE(CDDMemberSet)
    CDDMemberSet* cloneBase() const override;
    void Add(const CDDMember& member);
    // The member of that name (bytes compared exactly), or null.
    CDDMember* getItem(const CStrPP& name);
};

class DDLIB_API CDDCollection : public CDDObject {
public:
    explicit CDDCollection(const CDDDefinition& definition);
    CDDCollection(const CDDCollection&) = default;
    CDDCollection* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_COLLECTION; }

    void putLabel(const CStrPP& text);
    void setMemberSet(CDDMemberSet* set);
    CDDMemberSet* getMemberSet();

    const std::optional<CStrPP>& label() const { return m_label; }
    const CDDMemberSet* memberSet() const { return m_members.get(); }

private:
    std::optional<CStrPP> m_label;
    ddlib::Owned<CDDMemberSet> m_members;
};

// Blocks --------------------------------------------------------------------------
class DDLIB_API CDDBlock : public CDDObject {
public:
    CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind);
    CDDBlock(const CDDBlock&) = default;
    CDDBlock* cloneBase() const override;
    enumDDObjectKind classKind() const override { return DD_KIND_BLOCK; }

    void putType(enumDDBlockType type);
    void putNumber(int number);
    void putBlockKind(enumDDBlockKind kind);

    const std::optional<enumDDBlockType>& type() const { return m_type; }
    const std::optional<int>& number() const { return m_number; }
    enumDDBlockKind blockKind() const { return m_kind; }

private:
    std::optional<enumDDBlockType> m_type;
    std::optional<int> m_number;
    enumDDBlockKind m_kind;
};

// Kinds that this device description does not use; they carry only their
// definition.
#define DDLIB_PLAIN_OBJECT(Class, Kind)                                          \
    class DDLIB_API Class : public CDDObject {                                   \
    public:                                                                      \
        explicit Class(const CDDDefinition& d);                                  \
        Class* cloneBase() const override;                                       \
        enumDDObjectKind classKind() const override { return Kind; }             \
    };
DDLIB_PLAIN_OBJECT(CDDEditDisplay, DD_KIND_EDIT_DISPLAY)
DDLIB_PLAIN_OBJECT(CDDWriteAsOne, DD_KIND_WRITE_AS_ONE)
DDLIB_PLAIN_OBJECT(CDDArray, DD_KIND_ARRAY)
DDLIB_PLAIN_OBJECT(CDDItemArray, DD_KIND_ITEM_ARRAY)
DDLIB_PLAIN_OBJECT(CDDConnection, DD_KIND_CONNECTION)
DDLIB_PLAIN_OBJECT(CDDRecord, DD_KIND_RECORD)
DDLIB_PLAIN_OBJECT(CDDVariableList, DD_KIND_VARIABLE_LIST)
DDLIB_PLAIN_OBJECT(CDDResponseCodes, DD_KIND_RESPONSE_CODES)
#undef DDLIB_PLAIN_OBJECT
#undef DDLIB_COPY_AND_MOVE
#undef DDLIB_COPY_AND_OWN_MOVE
