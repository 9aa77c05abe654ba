// The variable builder with small records: the steps and their order, the
// orders that depart from it, and every value-dependent form.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "VariableTestHost.h"
#include "ddhost/Render.h"
#include "variables/ObjectIds.h"
#include "variables/VariableBuilder.h"

using vartest::Defined;
using vartest::Recorder;
using vartest::steps;
using Lines = std::vector<std::string>;

namespace {

// Any registered variable serves as the object to build; its own record is
// not used here.
constexpr long kObject = ID_local_abort;

class VariableBuilderTest : public ::testing::Test {
protected:
    // Builds `record` on a fresh copy of the registered variable.
    std::unique_ptr<CDDVariable> build(const DDVariableRecord& record, int hostContext = 7) {
        auto variable = d.variable(kObject);
        CDDObject* result = buildVariable(d.calc, hostContext, variable.get(), record);
        EXPECT_EQ(result, variable.get());
        return variable;
    }
    // The same, with the library trace and the host calls recorded.
    std::unique_ptr<CDDVariable> build(const DDVariableRecord& record, Recorder& recorder) {
        auto variable = d.variable(kObject);
        recorder.lines.clear();
        buildVariable(d.calc, 7, variable.get(), record);
        return variable;
    }

    Defined d;
};

Lines resetFlags() {
    Lines out{"CDDVariable::getClass()"};
    for (int flag : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
        out.push_back("CDDVariableClass::putClassInfo(" + std::to_string(flag) + ",false)");
    return out;
}

Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// ---------------------------------------------------------------------------
// The common order
// ---------------------------------------------------------------------------
constexpr DDAction kOneMethod[] = {{ID_set_online_flag}};
constexpr DDAction kTwoMethods[] = {{ID_set_unit_to_bus_offline_post_edit}, {ID_set_unit_to_bus_online_post_edit}};
constexpr DDActionList kPreReadAndPreWrite[] = {{DD_PRE_READ, kOneMethod, ddCount(kOneMethod)},
                                                {DD_PRE_WRITE, kTwoMethods, ddCount(kTwoMethods)}};

constexpr DDVariableRecord kEverything = {
    .type = DD_TYPE_UNSIGNED,
    .size = 2,
    .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .label = "Label  |de|Beschriftung",
    .help = "Help",
    .defaultValue = ddInt(3),
    .minimum = ddInt(-5),
    .maximum = ddDouble(10.5),
    .unit = "m³",
    .actions = kPreReadAndPreWrite,
    .actionListCount = ddCount(kPreReadAndPreWrite),
};

// Exact trace of a build in the common order: labels and help are cleared with an empty text
// before the record's text is put, the class reset comes next, and then the mask's flags. In this
// trace the dynamic and contained bits appear as flags 9 and 14. Every put on the type is preceded
// by its own getTypeInfo() call, and attributes are marked available only as the very last call.
TEST_F(VariableBuilderTest, CommonOrderMakesEveryCallOfTheRecordInTurn) {
    Recorder recorder(d.host);
    auto variable = build(kEverything, recorder);
    // The type is created with the record's type code, checked below as DD_TYPE_UNSIGNED. Both
    // bounds land on range 0, so putMaxRangeNo(0) is set. The minimum keeps its int kind and the
    // maximum its double kind. Handling clears flags 0 and 1, then sets 1 (read) before 0 (write).
    // Each action list is new, gets one Add per method in record order, and is handed over with
    // its count: 1 for pre-read, 2 for pre-write.
    const Lines expected = concat({
        {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"Label  |de|Beschriftung\")",
         "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"Help\")"},
        resetFlags(),
        {"CDDVariable::getClass()",
         "CDDVariableClass::putClassInfo(9,true)",
         "CDDVariable::getClass()",
         "CDDVariableClass::putClassInfo(14,true)",
         "new CDDType(3)",
         "CDDVariable::setTypeInfo(3)",
         "CDDVariable::getTypeInfo()",
         "CDDType::putSize(2)",
         "CDDVariable::getTypeInfo()",
         "CDDType::putScalingFactor(1)",
         "CDDVariable::getTypeInfo()",
         "CDDType::putDisplayFormat(\"%u\")",
         "CDDVariable::getTypeInfo()",
         "CDDType::putEditFormat(\"%u\")",
         "CDDVariable::getTypeInfo()",
         "CDDType::putMaxRangeNo(0)",
         "CDDVariable::getTypeInfo()",
         "CDDType::putDefaultValue(int 3)",
         "CDDVariable::getTypeInfo()",
         "CDDType::putMinValues(0,int -5)",
         "CDDVariable::getTypeInfo()",
         "CDDType::putMaxValues(0,double 10.5)",
         "CDDVariable::putConstantUnit(\"\")",
         "CDDVariable::putConstantUnit(\"m\xB3\")",
         "CDDVariable::putHandling(0,false)",
         "CDDVariable::putHandling(1,false)",
         "CDDVariable::putHandling(1,true)",
         "CDDVariable::putHandling(0,true)",
         "new CDDDefinitionList()",
         "CDDDefinitionList::Add(def(864),-1,-1)",
         "CDDVariable::setPreReadActions(1)",
         "new CDDDefinitionList()",
         "CDDDefinitionList::Add(def(142),-1,-1)",
         "CDDDefinitionList::Add(def(144),-1,-1)",
         "CDDVariable::setPreWriteActions(2)",
         "CDDObject::putAttributesAvailable(true)"},
    });
    // The unit's expected bytes are written as an escape, not copied from the record's literal, so
    // this comparison also checks the bytes the builder passes to the object.
    EXPECT_EQ(recorder.lines, expected);
    EXPECT_TRUE(variable->getAttributesAvailable());
    EXPECT_EQ(variable->typeInfo()->getType(), DD_TYPE_UNSIGNED);
}

// The type decides which attributes appear. Float and time stamp get no size. Only float, integer
// and unsigned get a scaling factor, display and edit formats, and a range number. Enumerated and
// string types take the step that lists values or the default instead.
TEST_F(VariableBuilderTest, TypeAttributesFollowTheType) {
    struct Case {
        DDVariableRecord record;
        const char* steps;
        const char* format;
    };
    // Each step string is compared with steps() of the trace. The strings differ only in the
    // letters that appear after "lct", so the cases line up with the sizes and formats they
    // expect.
    const Case cases[] = {
        {{.type = DD_TYPE_FLOAT, .classMask = DD_MASK_LOCAL}, "lctn.", "%G"},
        {{.type = DD_TYPE_INTEGER, .size = 1, .classMask = DD_MASK_LOCAL}, "lctsn.", "%d"},
        {{.type = DD_TYPE_UNSIGNED, .size = 4, .classMask = DD_MASK_LOCAL}, "lctsn.", "%u"},
        {{.type = DD_TYPE_ENUMERATED, .size = 1, .classMask = DD_MASK_LOCAL}, "lctsi.", nullptr},
        {{.type = DD_TYPE_BIT_ENUMERATED, .size = 2, .classMask = DD_MASK_LOCAL}, "lctsi.", nullptr},
        {{.type = DD_TYPE_STRING, .size = 32, .classMask = DD_MASK_LOCAL, .defaultValue = ddText("")},
         "lctsd.",
         nullptr},
        {{.type = DD_TYPE_TIME_STAMP, .classMask = DD_MASK_LOCAL}, "lct.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Recorder recorder(d.host);
        auto variable = build(c.record, recorder);
        EXPECT_EQ(steps(recorder.lines), c.steps);
        const CDDType* type = variable->typeInfo();
        EXPECT_EQ(type->getType(), c.record.type);
        // Size is present for every case except float and time stamp, even though the integer,
        // unsigned, enumerated and string records all give one.
        EXPECT_EQ(type->size().has_value(), c.record.type != DD_TYPE_FLOAT && c.record.type != DD_TYPE_TIME_STAMP);
        if (c.format) {
            EXPECT_EQ(type->scalingFactor(), 1.0);
            EXPECT_EQ(type->displayFormat()->str(), c.format);
            EXPECT_EQ(type->editFormat()->str(), c.format);
            // With no bounds in the record, a numeric type still gets a range number, but it is
            // -1. Compare 0 in the test that sets bounds.
            EXPECT_EQ(type->maxRangeNo(), -1);
        } else {
            EXPECT_FALSE(type->displayFormat().has_value());
            // Non-numeric types get neither a display format nor a range number, not even -1.
            EXPECT_FALSE(type->maxRangeNo().has_value());
        }
    }
    // A text default is made from the text: the empty text is a default.
    auto text = build({.type = DD_TYPE_STRING, .size = 6, .classMask = DD_MASK_LOCAL, .defaultValue = ddText("")});
    ASSERT_TRUE(text->typeInfo()->defaultValue().has_value());
    EXPECT_EQ(text->typeInfo()->defaultValue()->kind(), CDDCommonVariant::STRING);
}

// The bounds and defaults are built from constants and keep the kind of the constant, not of the
// variable's type. A float can carry int 100 as default, int -19999 as minimum and double 0.5 as
// maximum.
TEST_F(VariableBuilderTest, DefaultsAndBoundsKeepTheKindOfTheirConstant) {
    // A float may have an int default and an int bound on one side, a
    // double on the other; a negative bound keeps its sign; the range
    // index is 0 for both bounds; one bound alone is a range.
    auto both = build({.type = DD_TYPE_FLOAT,
                       .classMask = DD_MASK_CONTAINED,
                       .defaultValue = ddInt(100),
                       .minimum = ddInt(-19999),
                       .maximum = ddDouble(0.5)});
    const CDDType* type = both->typeInfo();
    // Both bounds share range index 0, and only that index is filled.
    EXPECT_EQ(type->maxRangeNo(), 0);
    EXPECT_EQ(type->defaultValue()->kind(), CDDCommonVariant::INT);
    EXPECT_EQ(type->defaultValue()->getInt(), 100);
    ASSERT_EQ(type->minValues().count(0), 1u);
    EXPECT_EQ(type->minValues().at(0).kind(), CDDCommonVariant::INT);
    EXPECT_EQ(type->minValues().at(0).getInt(), -19999);
    EXPECT_EQ(type->maxValues().at(0).kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(type->maxValues().at(0).getDouble(), 0.5);

    // An upper bound alone still makes range 0 exist. The minimum map stays empty instead of
    // gaining a placeholder.
    auto upperOnly = build({.type = DD_TYPE_UNSIGNED,
                            .size = 1,
                            .classMask = DD_MASK_CONTAINED,
                            .defaultValue = ddInt(1),
                            .maximum = ddInt(3)});
    EXPECT_EQ(upperOnly->typeInfo()->maxRangeNo(), 0);
    EXPECT_TRUE(upperOnly->typeInfo()->minValues().empty());
    EXPECT_EQ(upperOnly->typeInfo()->maxValues().at(0).getInt(), 3);

    // Doubles keep their sign and magnitude at both ends: -3.4e38 as default and -0.25 as minimum.
    auto negativeDouble = build({.type = DD_TYPE_FLOAT,
                                 .classMask = DD_MASK_CONTAINED,
                                 .defaultValue = ddDouble(-3.4e38),
                                 .minimum = ddDouble(-0.25)});
    EXPECT_EQ(negativeDouble->typeInfo()->defaultValue()->getDouble(), -3.4e38);
    EXPECT_EQ(negativeDouble->typeInfo()->minValues().at(0).kind(), CDDCommonVariant::DOUBLE);
    EXPECT_EQ(negativeDouble->typeInfo()->minValues().at(0).getDouble(), -0.25);
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------
TEST_F(VariableBuilderTest, OnlyTheTextsThatTheRecordHasAreCalled) {
    struct Case {
        const char* label;
        const char* help;
        Lines calls;
    };
    // The label is always cleared, even when the record has none, as the null/null case shows.
    // Help is touched only when the record has it. An empty help still produces both the clearing
    // put and an empty put, and is then present on the object.
    const Case cases[] = {
        {nullptr, nullptr, {"CDDVariable::putLabel(\"\")"}},
        {"L", nullptr, {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"L\")"}},
        {nullptr, "", {"CDDVariable::putLabel(\"\")", "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")"}},
        {"",
         "H",
         {"CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"\")", "CDDVariable::putHelp(\"\")",
          "CDDVariable::putHelp(\"H\")"}},
    };
    for (const Case& c : cases) {
        Recorder recorder(d.host);
        auto variable =
            build({.type = DD_TYPE_FLOAT, .classMask = DD_MASK_LOCAL, .label = c.label, .help = c.help}, recorder);
        // Handling lines share the "CDDVariable::put" prefix, so they are removed to leave only
        // the text calls.
        Lines texts = recorder.only("CDDVariable::put");
        std::erase_if(texts, [](const std::string& s) { return s.rfind("CDDVariable::putHandling", 0) == 0; });
        EXPECT_EQ(texts, c.calls);
        // A missing label leaves the cleared empty label, while a missing help leaves no help at
        // all.
        EXPECT_EQ(variable->label()->str(), c.label ? c.label : "");
        EXPECT_EQ(variable->help().has_value(), c.help != nullptr);
        EXPECT_FALSE(variable->constantUnit().has_value());
    }
}

// ---------------------------------------------------------------------------
// Class flags and handling
// ---------------------------------------------------------------------------
TEST_F(VariableBuilderTest, ClassFlagsAreExactlyThoseOfTheMask) {
    // Every class flag is set first, so the assertions can tell flags the builder cleared from
    // flags it left alone.
    auto variable = d.variable(kObject);
    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag) variable->getClass()->putClassInfo(flag, true);
    buildVariable(d.calc, 0, variable.get(), {.type = DD_TYPE_FLOAT, .classMask = DD_MASK_11 | DD_MASK_CONTAINED});
    // The ten flags that the builder clears are cleared and 11 and 14 set
    // again; the others keep what the object had.
    for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag) {
        // Expected clear set, as a worked example: the ten reset flags (2, 15, 14, 9, 10, 11, 16,
        // 13, 18, 12) minus 11 and 14, which this mask sets again. That leaves eight cleared
        // flags. All others outside the reset keep true.
        const bool cleared =
            flag == 2 || flag == 9 || flag == 10 || flag == 12 || flag == 13 || flag == 15 || flag == 16 || flag == 18;
        EXPECT_EQ(variable->classInfo().getClassInfo(flag), !cleared) << flag;
    }
}

TEST_F(VariableBuilderTest, HandlingIsSetOnlyWhereTheRecordHasIt) {
    // One comparison in one group. It holds while the linearisation variable equals 240, which
    // decides whether a CHOSEN handling includes write.
    static constexpr DDCondition kManual = {{{{ddEq(ID_trans1_lin_type, 240)}, 1}}, 1, false};
    struct Case {
        DDHandling handling;
        int linearisation;
        Lines calls;
        bool read, write;
    };
    // NONE makes no handling calls and no reads, so the write flag preset below survives. READ
    // clears both flags and sets read only. CHOSEN reads the host value after clearing. With 240
    // it sets write (0) before read (1). With 241 only read is set.
    const Case cases[] = {
        // No handling: not even the clearing; the flags stay as passed in.
        {DDHandling::NONE, 0, {}, false, true},
        {DDHandling::READ,
         0,
         {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)"},
         true,
         false},
        {DDHandling::READ_WRITE,
         0,
         {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)", "CDDVariable::putHandling(1,true)",
          "CDDVariable::putHandling(0,true)"},
         true,
         true},
        // Chosen: write before read while the test holds.
        {DDHandling::CHOSEN,
         240,
         {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)", "host getObjectRegistry",
          "host getCurrentValue 360", "CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"},
         true,
         true},
        {DDHandling::CHOSEN,
         241,
         {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)", "host getObjectRegistry",
          "host getCurrentValue 360", "CDDVariable::putHandling(1,true)"},
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.handling));
        // The host value is set before the object is fetched, so the build's single read sees this
        // case's value.
        d.set(ID_trans1_lin_type, CDDCommonVariant(c.linearisation));
        auto variable = d.variable(kObject);
        // Write is preset to true so each case shows whether the builder cleared it. Only the NONE
        // case keeps it.
        variable->putHandling(DD_HANDLING_WRITE, true);
        Recorder recorder(d.host);
        buildVariable(
            d.calc, 7, variable.get(),
            {.type = DD_TYPE_FLOAT, .classMask = DD_MASK_LOCAL, .handling = c.handling, .writableWhen = &kManual});
        Lines calls;
        // Only handling calls and host requests are kept, so the comparison shows where the read
        // falls between the clearing and the setting.
        for (const std::string& line : recorder.lines)
            if (line.rfind("CDDVariable::putHandling", 0) == 0 || line.rfind("host ", 0) == 0) calls.push_back(line);
        EXPECT_EQ(calls, c.calls);
        // value_or(false) treats an unset flag like a cleared one, for the NONE case where read
        // was never touched.
        EXPECT_EQ(variable->handling(DD_HANDLING_READ).value_or(false), c.read);
        EXPECT_EQ(variable->handling(DD_HANDLING_WRITE).value_or(false), c.write);
    }
}

// ---------------------------------------------------------------------------
// Value sets
// ---------------------------------------------------------------------------
constexpr DDEnumEntry kTwoEntries[] = {{20, "twenty"}, {1, "one", "the one"}};
// Bit 31 and bit 7 are given out of order after a zero entry, to show that entries are not sorted.
// Bit 31 as a signed 32-bit value is -2147483648.
constexpr DDEnumEntry kBits[] = {{0, "none"}, {DD_BIT31, "bit 31", "top"}, {0x00000080, "bit 7"}};

// Enumerators keep the record's order (20 before 1) instead of being sorted by value. An entry
// without help still gets putHelp(""). Each enumerator is created, filled, added through a fresh
// getTypeInfo()/getEnumeratorSet() pair, and deleted in the trace right after its Add.
TEST_F(VariableBuilderTest, EnumeratorsAreAddedInTheRecordsOrderWithTheirHelp) {
    Recorder recorder(d.host);
    auto variable = build({.type = DD_TYPE_ENUMERATED,
                           .size = 1,
                           .classMask = DD_MASK_CONTAINED,
                           .maxIndex = 20,
                           .entries = kTwoEntries,
                           .entryCount = ddCount(kTwoEntries)},
                          recorder);
    const Lines expected{"new CDDEnumerator()",
                         "CDDEnumerator::putValue(20)",
                         "CDDEnumerator::putDescription(\"twenty\")",
                         "CDDEnumerator::putHelp(\"\")",
                         "CDDVariable::getTypeInfo()",
                         "CDDType::getEnumeratorSet()",
                         "CDDEnumeratorSet::Add(20)",
                         "delete CDDEnumerator",
                         "new CDDEnumerator()",
                         "CDDEnumerator::putValue(1)",
                         "CDDEnumerator::putDescription(\"one\")",
                         "CDDEnumerator::putHelp(\"the one\")",
                         "CDDVariable::getTypeInfo()",
                         "CDDType::getEnumeratorSet()",
                         "CDDEnumeratorSet::Add(1)",
                         "delete CDDEnumerator"};
    const auto first = std::find(recorder.lines.begin(), recorder.lines.end(), "new CDDEnumerator()");
    ASSERT_NE(first, recorder.lines.end());
    EXPECT_EQ(Lines(first, first + static_cast<long>(expected.size())), expected);
    // The maximum index is put immediately before the first enumerator is created.
    EXPECT_EQ(*std::prev(first, 1), "CDDType::putMaxEnumIndex(20)");
    const CDDEnumeratorSet& set = variable->typeInfo()->enumerators();
    ASSERT_EQ(set.count(), 2);
    EXPECT_EQ(set.at(1).getHelp().str(), "the one");
    // The help put as an empty text for the entry without help still counts as help.
    EXPECT_TRUE(set.at(0).hasHelp());
}

// Bit enumerators are constructed with their bit, get description and help like enumerators, and
// each also gets a method whose definition has ID 0. Bit 31 appears in the trace and on the object
// as -2147483648, and the maximum index is put the same way.
TEST_F(VariableBuilderTest, BitEnumeratorsCarryAnEmptyMethodAndBit31AsANegativeLong) {
    Recorder recorder(d.host);
    auto variable = build({.type = DD_TYPE_BIT_ENUMERATED,
                           .size = 4,
                           .classMask = DD_MASK_CONTAINED,
                           .maxIndex = DD_BIT31,
                           .entries = kBits,
                           .entryCount = ddCount(kBits)},
                          recorder);
    const auto first =
        std::find(recorder.lines.begin(), recorder.lines.end(), "CDDType::putMaxBitEnumIndex(-2147483648)");
    ASSERT_NE(first, recorder.lines.end());
    const Lines expected{"CDDType::putMaxBitEnumIndex(-2147483648)",
                         "new CDDBitEnumerator(0)",
                         "CDDBitEnumerator::putDescription(\"none\")",
                         "CDDBitEnumerator::putHelp(\"\")",
                         "CDDBitEnumerator::putMethod(def(0))",
                         "CDDVariable::getTypeInfo()",
                         "CDDType::getBitEnumeratorSet()",
                         "CDDBitEnumeratorSet::Add(0)",
                         "delete CDDBitEnumerator",
                         "new CDDBitEnumerator(-2147483648)",
                         "CDDBitEnumerator::putDescription(\"bit 31\")",
                         "CDDBitEnumerator::putHelp(\"top\")",
                         "CDDBitEnumerator::putMethod(def(0))",
                         "CDDVariable::getTypeInfo()",
                         "CDDType::getBitEnumeratorSet()",
                         "CDDBitEnumeratorSet::Add(-2147483648)",
                         "delete CDDBitEnumerator"};
    // Only the first two entries are traced. The third, bit 7, is checked on the resulting set
    // below.
    EXPECT_EQ(Lines(first, first + static_cast<long>(expected.size())), expected);
    const CDDBitEnumeratorSet& set = variable->typeInfo()->bitEnumerators();
    ASSERT_EQ(set.count(), 3);
    EXPECT_EQ(set.at(1).getBit(), -2147483648L);
    EXPECT_EQ(set.at(2).getBit(), 0x80);
    ASSERT_NE(set.at(2).getMethod(), nullptr);
    EXPECT_EQ(set.at(2).getMethod()->getID(), 0);
}

// An integer with entries gets them as dedicated values instead of enumerators. The steps gain
// letters after the numeric attributes, and the default is put before the first dedicated value.
TEST_F(VariableBuilderTest, AnIntegerTakesItsEntriesAsDedicatedValuesAfterTheDefault) {
    static constexpr DDEnumEntry kDigits[] = {{0, "0"}, {1, "1"}, {2, "2"}};
    Recorder recorder(d.host);
    auto variable = build({.type = DD_TYPE_INTEGER,
                           .size = 1,
                           .classMask = DD_MASK_CONTAINED,
                           .handling = DDHandling::READ_WRITE,
                           .defaultValue = ddInt(2),
                           .entries = kDigits,
                           .entryCount = ddCount(kDigits)},
                          recorder);
    EXPECT_EQ(steps(recorder.lines), "lctsndw.");
    const Lines added = recorder.only("CDDDedicatedValue::");
    // Six lines for three entries: each dedicated value gets one description and one help call.
    // Constructor lines start with "new", not with this prefix, so they are not counted.
    EXPECT_EQ(added.size(), 6u);  // description and help of each
    EXPECT_EQ(recorder.only("new CDDDedicatedValue").front(), "new CDDDedicatedValue(int 0)");
    const auto dflt = std::find(recorder.lines.begin(), recorder.lines.end(), "CDDType::putDefaultValue(int 2)");
    const auto firstValue = std::find(recorder.lines.begin(), recorder.lines.end(), "new CDDDedicatedValue(int 0)");
    // Iterator comparison inside one trace: the default's put precedes the first dedicated value's
    // construction.
    EXPECT_LT(dflt, firstValue);
    const CDDDedicatedValueSet& set = variable->typeInfo()->dedicatedValues();
    ASSERT_EQ(set.count(), 3);
    EXPECT_EQ(set.at(2).getValue().getInt(), 2);
    EXPECT_EQ(set.at(2).getDescription().str(), "2");
}

// ---------------------------------------------------------------------------
// Orders that depart from the common one
// ---------------------------------------------------------------------------
TEST_F(VariableBuilderTest, OrderVariantsMoveSingleSteps) {
    static constexpr DDAction kMethod[] = {{ID_set_online_flag}};
    static constexpr DDActionList kPostEdit[] = {{DD_POST_EDIT, kMethod, 1}};
    struct Case {
        std::uint8_t order;
        const char* steps;
    };
    // A float with label, class, type, numeric attributes, default, range,
    // unit, handling and an action list; alarm sums show the prelude.
    const Case cases[] = {
        {DD_ORDER_COMMON, "lctndruwa."},
        {DD_ORDER_CLASS_BEFORE_LABEL, "cltndruwa."},
        {DD_ORDER_ALARM_SUM_PRELUDE, "lclctndruwa."},
        {DD_ORDER_ACTIONS_BEFORE_HANDLING, "lctndruaw."},
        {DD_ORDER_UNIT_AFTER_HANDLING, "lctndrwua."},
        {DD_ORDER_RANGE_BEFORE_DEFAULT, "lctnrduwa."},
        {DD_ORDER_HANDLING_AFTER_CLASS, "lcwtndrua."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Recorder recorder(d.host);
        build({.type = DD_TYPE_FLOAT,
               .classMask = DD_MASK_CONTAINED,
               .handling = DDHandling::READ,
               .order = c.order,
               .label = "L",
               .defaultValue = ddInt(1),
               .minimum = ddInt(0),
               .maximum = ddInt(9),
               .unit = "s",
               .actions = kPostEdit,
               .actionListCount = 1},
              recorder);
        std::string got = steps(recorder.lines);
        EXPECT_EQ(got, c.steps);
    }
}

// With the class first, the whole reset and the local flag (12 here) come before the label is
// cleared and put. Only that prefix of the trace is compared.
TEST_F(VariableBuilderTest, ClassBeforeLabelSetsTheFlagsBeforeAnyLabelCall) {
    Recorder recorder(d.host);
    build({.type = DD_TYPE_INTEGER,
           .size = 1,
           .classMask = DD_MASK_LOCAL,
           .order = DD_ORDER_CLASS_BEFORE_LABEL,
           .label = "ABORT"},
          recorder);
    const Lines expected = concat({resetFlags(),
                                   {"CDDVariable::getClass()", "CDDVariableClass::putClassInfo(12,true)",
                                    "CDDVariable::putLabel(\"\")", "CDDVariable::putLabel(\"ABORT\")"}});
    EXPECT_EQ(Lines(recorder.lines.begin(), recorder.lines.begin() + static_cast<long>(expected.size())), expected);
}

// The prelude clears the label, runs one reset and sets only flag 14, then puts label and help.
// After that it runs the common class step again: a second reset, then flags 9 and 14.
TEST_F(VariableBuilderTest, AlarmSumPreludeClearsAndSetsTheContainedFlagBeforeTheCommonSteps) {
    Recorder recorder(d.host);
    auto variable = build({.type = DD_TYPE_BIT_ENUMERATED,
                           .size = 2,
                           .classMask = DD_MASK_DYNAMIC | DD_MASK_CONTAINED,
                           .handling = DDHandling::READ,
                           .order = DD_ORDER_ALARM_SUM_PRELUDE,
                           .label = "Sum",
                           .help = "H",
                           .maxIndex = 32768},
                          recorder);
    const Lines expected =
        concat({{"CDDVariable::putLabel(\"\")"},
                resetFlags(),
                {"CDDVariable::getClass()", "CDDVariableClass::putClassInfo(14,true)", "CDDVariable::putLabel(\"\")",
                 "CDDVariable::putLabel(\"Sum\")", "CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"H\")"},
                resetFlags(),
                {"CDDVariable::getClass()", "CDDVariableClass::putClassInfo(9,true)", "CDDVariable::getClass()",
                 "CDDVariableClass::putClassInfo(14,true)"}});
    // Only the prefix is compared, so the later type, value and handling steps are not pinned
    // here.
    EXPECT_EQ(Lines(recorder.lines.begin(), recorder.lines.begin() + static_cast<long>(expected.size())), expected);
    // The end state is that of the common steps.
    EXPECT_EQ(variable->label()->str(), "Sum");
    EXPECT_TRUE(variable->classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_TRUE(variable->classInfo().getClassInfo(DD_CLASS_CONTAINED));
}

// ---------------------------------------------------------------------------
// Value-dependent forms
// ---------------------------------------------------------------------------
constexpr DDCase kDecimalFormats[] = {{0, ddText(".0e")}, {1, ddText(".1e")}, {7, ddText(".7e")}};

// The display format is first put as "%G" like any float, and then put a second time with the
// chosen text. The selector is read exactly once. The edit format keeps "%G".
TEST_F(VariableBuilderTest, ChosenDisplayFormatReadsOnceAndSetsTheFormatASecondTime) {
    static constexpr DDChoice kWithDefault = {
        .whenHolds = {ID_func1_AI_out_decimal_point, kDecimalFormats, 3, ddText(".4e")}};
    static constexpr DDChoice kWithoutDefault = {.whenHolds = {ID_func1_AI_out_decimal_point, kDecimalFormats, 3}};
    struct Case {
        const DDChoice* choice;
        CDDCommonVariant decimals;
        const char* format;
    };
    // Worked cases: 0 and 7 match their entries. 8 and -1 fall to the default ".4e". A double 1.0
    // matches case 1, giving ".1e". Without a default, an unmatched 8 or the text "1" still gets a
    // second put, which repeats "%G".
    const Case cases[] = {
        {&kWithDefault, CDDCommonVariant(0), ".0e"},     {&kWithDefault, CDDCommonVariant(7), ".7e"},
        {&kWithDefault, CDDCommonVariant(8), ".4e"},     {&kWithDefault, CDDCommonVariant(-1), ".4e"},
        {&kWithDefault, CDDCommonVariant(1.0), ".1e"},   {&kWithoutDefault, CDDCommonVariant(8), "%G"},
        {&kWithoutDefault, CDDCommonVariant("1"), "%G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        d.set(ID_func1_AI_out_decimal_point, c.decimals);
        Recorder recorder(d.host);
        auto variable = build({.type = DD_TYPE_FLOAT,
                               .classMask = DD_MASK_CONTAINED,
                               .defaultValue = ddDouble(0.5),
                               .displayFormat = c.choice},
                              recorder);
        EXPECT_EQ(recorder.only("CDDType::putDisplayFormat"),
                  (Lines{"CDDType::putDisplayFormat(\"%G\")",
                         std::string("CDDType::putDisplayFormat(\"") + c.format + "\")"}));
        EXPECT_EQ(recorder.reads(), Lines{"231"});
        EXPECT_EQ(variable->typeInfo()->displayFormat()->str(), c.format);
        EXPECT_EQ(variable->typeInfo()->editFormat()->str(), "%G");
        // The choice comes after the default.
        EXPECT_EQ(steps(recorder.lines), "lctndn.");
    }
}

TEST_F(VariableBuilderTest, ATestChoosesBetweenTwoSelectionsAndStopsAtTheFirstTrueComparison) {
    // Two comparisons in one group, greater than 999999999 and less than -999999999. The read
    // counts show that evaluation stops at the first one that is true.
    static constexpr DDCondition kLarge = {
        {{{ddGt(ID_func1_AI_out_value, 999999999), ddLt(ID_func1_AI_out_value, -999999999)}, 2}}, 1, false};
    static constexpr DDCase kLargeFormats[] = {{2, ddText(".3g")}};
    static constexpr DDCase kSmallFormats[] = {{2, ddText(".2f")}};
    static constexpr DDChoice kChoice = {&kLarge,
                                         {ID_func1_AI_out_decimal_point, kLargeFormats, 1, ddText("8.4g")},
                                         {ID_func1_AI_out_decimal_point, kSmallFormats, 1, ddText("7.4f")}};
    struct Case {
        int value, decimals;
        Lines reads;
        const char* format;
    };
    // 1e9 passes the first comparison after one read, then the selector read gives ".3g". -1e9
    // needs both reads. 999999999 fails both and takes the second selection, where 2 gives ".2f".
    // -999999999 with 9 matches nothing and falls to "7.4f". 1e9 with 9 falls to "8.4g".
    const Case cases[] = {
        {1000000000, 2, {"222", "231"}, ".3g"},       {-1000000000, 2, {"222", "222", "231"}, ".3g"},
        {999999999, 2, {"222", "222", "231"}, ".2f"}, {-999999999, 9, {"222", "222", "231"}, "7.4f"},
        {1000000000, 9, {"222", "231"}, "8.4g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        d.set(ID_func1_AI_out_value, CDDCommonVariant(c.value));
        d.set(ID_func1_AI_out_decimal_point, CDDCommonVariant(c.decimals));
        Recorder recorder(d.host);
        auto variable =
            build({.type = DD_TYPE_FLOAT, .classMask = DD_MASK_CONTAINED, .displayFormat = &kChoice}, recorder);
        EXPECT_EQ(recorder.reads(), c.reads);
        EXPECT_EQ(variable->typeInfo()->displayFormat()->str(), c.format);
    }
}

// The pair of tests for the offset record: not-level gates the scaling factor, and level picks
// between the level-unit cases and the dry-unit cases.
constexpr DDCondition kNotLevel = {{{{ddNe(ID_trans1_calibration_type, 1)}, 1}}, 1, false};
constexpr DDCondition kLevel = {{{{ddEq(ID_trans1_calibration_type, 1)}, 1}}, 1, false};
// The factor choice has no else selection. When the calibration is level, or the dry unit matches
// no case, the factor stays at the numeric default of 1.
constexpr DDCase kFactors[] = {{1010, ddInt(1)}, {1012, ddInt(100)}, {1018, ddDouble(3.28084)}};
constexpr DDCase kDryUnits[] = {{1010, ddText("m")}, {1012, ddText("cm")}, {1018, ddText("ft")}};
constexpr DDCase kLevelUnits[] = {{1342, ddText("%")}, {1012, ddText("cm")}};
constexpr DDChoice kFactorChoice = {&kNotLevel, {ID_trans1_dry_calibration_unit_V3H1, kFactors, 3}};
constexpr DDChoice kUnitChoice = {
    &kLevel, {ID_trans1_level_unit, kLevelUnits, 2}, {ID_trans1_dry_calibration_unit_V3H1, kDryUnits, 3}};
constexpr DDVariableRecord kOffset = {
    .type = DD_TYPE_FLOAT,
    .classMask = DD_MASK_CONTAINED,
    .handling = DDHandling::READ_WRITE,
    .order = DD_ORDER_UNIT_AFTER_HANDLING,
    .label = "Offset",
    .defaultValue = ddDouble(0.0),
    .scalingFactor = &kFactorChoice,
    .unitChoice = &kUnitChoice,
};

// The factor and the unit each evaluate their own test, so the calibration value is read twice.
// With calibration 1 the factor needs no further read, while the unit reads the level unit.
// Otherwise both read the dry unit.
TEST_F(VariableBuilderTest, ChosenScalingFactorAndUnitFollowTheirOwnReads) {
    struct Case {
        int calibration, levelUnit, dryUnit;
        double factor;
        const char* unit;
        Lines reads;
    };
    // Worked cases: calibration 1 with level unit 1012 gives "cm"; level unit 7 matches nothing,
    // leaving no unit text. Calibration 0 with dry 1018 gives factor 3.28084 and "ft". Calibration
    // 2 with 1012 gives 100 and "cm". Dry 1524 matches neither list, leaving factor 1 and no unit.
    const Case cases[] = {
        {1, 1012, 1018, 1.0, "cm", {"353", "353", "341"}},
        {1, 7, 1018, 1.0, "", {"353", "353", "341"}},
        {0, 1342, 1018, 3.28084, "ft", {"353", "476", "353", "476"}},
        {2, 1342, 1012, 100.0, "cm", {"353", "476", "353", "476"}},
        {3, 1342, 1524, 1.0, "", {"353", "476", "353", "476"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calibration);
        d.set(ID_trans1_calibration_type, CDDCommonVariant(c.calibration));
        d.set(ID_trans1_level_unit, CDDCommonVariant(c.levelUnit));
        d.set(ID_trans1_dry_calibration_unit_V3H1, CDDCommonVariant(c.dryUnit));
        Recorder recorder(d.host);
        auto variable = build(kOffset, recorder);
        EXPECT_EQ(recorder.reads(), c.reads);
        // The scaling factor is put twice in every case, even when the choice selects nothing and
        // the value stays 1.
        ASSERT_EQ(recorder.only("CDDType::putScalingFactor").size(), 2u);
        EXPECT_DOUBLE_EQ(*variable->typeInfo()->scalingFactor(), c.factor);
        EXPECT_EQ(variable->constantUnit()->str(), c.unit);
        // The empty unit comes first and after the handling.
        const Lines units = recorder.only("CDDVariable::putConstantUnit");
        EXPECT_EQ(units.front(), "CDDVariable::putConstantUnit(\"\")");
        // The unit is cleared once, after the handling, and put a second time only when a case
        // matched.
        EXPECT_EQ(units.size(), *c.unit ? 2u : 1u);
        EXPECT_EQ(steps(recorder.lines), "lctndnwu.");
    }
}

// The hook changes the value between the two reads, so the factor and the unit see different
// calibrations. This shows that neither choice reuses the other's result.
TEST_F(VariableBuilderTest, ScalingFactorAndUnitFollowEachReadWhenTheValueChangesBetweenThem) {
    // The first read of the calibration type says level, the second not:
    // no conversion, and the unit from the dry-calibration unit.
    d.set(ID_trans1_dry_calibration_unit_V3H1, CDDCommonVariant(1012));
    int readsOfType = 0;
    // The hook runs on the host call for that read and sets 1 on the first call and 0 on every
    // later one. The factor's not-level test therefore fails, and the unit's level test then fails
    // too, taking the dry-unit case for 1012.
    d.host.setCallHook([&](const std::string& call) {
        if (call == "getCurrentValue 353")
            d.set(ID_trans1_calibration_type, CDDCommonVariant(readsOfType++ == 0 ? 1 : 0));
    });
    auto variable = build(kOffset);
    // The hook is removed before the assertions, so only the build's reads were affected.
    d.host.setCallHook(nullptr);
    EXPECT_EQ(readsOfType, 2);
    EXPECT_DOUBLE_EQ(*variable->typeInfo()->scalingFactor(), 1.0);
    EXPECT_EQ(variable->constantUnit()->str(), "cm");
}

constexpr DDEnumEntry kLimits[] = {{0, "OK"}, {1, "under"}, {2, "over"}, {3, "constant"}};
constexpr DDEnumEntry kSimulation[] = {{0, "Off"}, {1, "Pressure"}, {2, "Level"}, {3, "Volume"}};

// Each run pairs a slice of entries with a count and a marker. The first two runs belong to the
// test's true side and the third to its false side. At most two reads for a two-comparison test
// show that one evaluation serves every run.
TEST_F(VariableBuilderTest, EnumeratorsOfABranchAreAddedOnlyWhenTheBranchRuns) {
    // Codes 0 and 3 while the quality is 32 or 48, all four otherwise: the
    // runs of the if and of the else share one evaluation.
    static constexpr DDCondition kGoodQuality[] = {
        {{{{ddEq(ID_func1_AI_simulate_status_quality, 32), ddEq(ID_func1_AI_simulate_status_quality, 48)}, 2}},
         1,
         false}};
    static constexpr DDValueRun kLimitRuns[] = {{kLimits, 1, 1}, {kLimits + 3, 1, 1}, {kLimits, 4, -1}};
    const DDVariableRecord limit = {.type = DD_TYPE_ENUMERATED,
                                    .size = 1,
                                    .classMask = DD_MASK_CONTAINED,
                                    .maxIndex = 3,
                                    .runs = kLimitRuns,
                                    .runCount = 3,
                                    .valueTests = kGoodQuality};
    struct Case {
        int quality;
        Lines reads;
        std::vector<long> values;
    };
    // Quality 32 matches the first comparison after one read and adds codes 0 and 3. Quality 48
    // needs both comparisons. Quality 16 matches neither and adds all four.
    const Case cases[] = {
        {32, {"256"}, {0, 3}},
        {48, {"256", "256"}, {0, 3}},
        {16, {"256", "256"}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        d.set(ID_func1_AI_simulate_status_quality, CDDCommonVariant(c.quality));
        Recorder recorder(d.host);
        auto variable = build(limit, recorder);
        EXPECT_EQ(recorder.reads(), c.reads);
        std::vector<long> values;
        const CDDEnumeratorSet& set = variable->typeInfo()->enumerators();
        for (int i = 0; i < set.count(); ++i) values.push_back(set.at(i).getValue());
        EXPECT_EQ(values, c.values);
        // The maximum index and the absent default do not depend on which branch ran.
        EXPECT_EQ(variable->typeInfo()->maxEnumIndex(), 3);
        EXPECT_FALSE(variable->typeInfo()->defaultValue().has_value());
    }

    // Entries outside any branch are always added; the test is read when
    // the branch is reached, after the entries before it.
    static constexpr DDCondition kNotPressure[] = {{{{{ddNe(ID_trans1_calibration_type, 3)}, 1}}, 1, false}};
    // Off and Pressure are outside any branch and are always added. The last two are added only
    // while the calibration is not 3.
    static constexpr DDValueRun kModeRuns[] = {{kSimulation, 2}, {kSimulation + 2, 2, 1}};
    const DDVariableRecord mode = {.type = DD_TYPE_ENUMERATED,
                                   .size = 1,
                                   .classMask = DD_MASK_CONTAINED,
                                   .defaultValue = ddInt(0),
                                   .runs = kModeRuns,
                                   .runCount = 2,
                                   .valueTests = kNotPressure};
    for (int calibration : {3, 1}) {
        d.set(ID_trans1_calibration_type, CDDCommonVariant(calibration));
        Recorder recorder(d.host);
        auto variable = build(mode, recorder);
        EXPECT_EQ(variable->typeInfo()->enumerators().count(), calibration == 3 ? 2 : 4);
        const auto read = std::find(recorder.lines.begin(), recorder.lines.end(), "host getCurrentValue 353");
        const auto secondAdd = std::find(recorder.lines.begin(), recorder.lines.end(), "CDDEnumeratorSet::Add(1)");
        // The first two entries are added before the test is read, so the read happens when the
        // branch is reached, not before the value step.
        EXPECT_LT(secondAdd, read);
    }
}

// An action entry with a test is placed in a list that is created first. Its test is read
// afterwards, and the list is handed to the object even when it ends up empty. The CHOSEN handling
// evaluates the same test with a second read.
TEST_F(VariableBuilderTest, AnActionEntryUnderATestLeavesAnEmptyListWhenTheTestFails) {
    static constexpr DDCondition kManual = {{{{ddEq(ID_func1_AI_target_mode, 16)}, 1}}, 1, false};
    static constexpr DDAction kWhileManual[] = {{ID_method_set_status_limit_1, &kManual}};
    static constexpr DDActionList kPostEdit[] = {{DD_POST_EDIT, kWhileManual, 1}};
    const DDVariableRecord record = {.type = DD_TYPE_ENUMERATED,
                                     .size = 1,
                                     .classMask = DD_MASK_CONTAINED,
                                     .handling = DDHandling::CHOSEN,
                                     .writableWhen = &kManual,
                                     .order = DD_ORDER_ACTIONS_BEFORE_HANDLING,
                                     .actions = kPostEdit,
                                     .actionListCount = 1};
    for (int mode : {16, 8}) {
        SCOPED_TRACE(mode);
        d.set(ID_func1_AI_target_mode, CDDCommonVariant(mode));
        Recorder recorder(d.host);
        auto variable = build(record, recorder);
        // The list is made before its test is read, and handed over in
        // either case; the handling reads the mode again.
        const auto made = std::find(recorder.lines.begin(), recorder.lines.end(), "new CDDDefinitionList()");
        const auto read = std::find(recorder.lines.begin(), recorder.lines.end(), "host getCurrentValue 210");
        EXPECT_LT(made, read);
        // Two reads: one for the action entry and one for the handling. The shared test is not
        // cached between the two steps.
        EXPECT_EQ(recorder.reads(), (Lines{"210", "210"}));
        const CDDDefinitionList* list = variable->actions(DD_POST_EDIT);
        ASSERT_NE(list, nullptr);
        // Mode 16 passes the test and keeps the one method. Mode 8 leaves an empty but present
        // list.
        ASSERT_EQ(list->count(), mode == 16 ? 1 : 0);
        if (mode == 16) {
            EXPECT_EQ(list->at(0).getID(), ID_method_set_status_limit_1);
        }
        EXPECT_EQ(variable->handling(DD_HANDLING_WRITE).value_or(false), mode == 16);
    }
}

// An entry with no description text names another variable. Its current value becomes the
// description verbatim, trailing spaces included, and an empty value gives an empty description.
// The help given as "" stays empty.
TEST_F(VariableBuilderTest, AnEnumeratorDescriptionCanBeAnotherVariablesText) {
    static constexpr DDEnumEntry kUnits[] = {{1000, "K"}, {1995, nullptr, "", ID_func1_AI_out_unit_text}};
    const DDVariableRecord record = {.type = DD_TYPE_ENUMERATED,
                                     .size = 2,
                                     .classMask = DD_MASK_CONTAINED,
                                     .maxIndex = 1999,
                                     .entries = kUnits,
                                     .entryCount = 2};
    for (const char* text : {"mm H2O  ", ""}) {
        d.set(ID_func1_AI_out_unit_text, CDDCommonVariant(text));
        Recorder recorder(d.host);
        auto variable = build(record, recorder);
        const CDDEnumeratorSet& set = variable->typeInfo()->enumerators();
        ASSERT_EQ(set.count(), 2);
        EXPECT_EQ(set.at(1).getDescription().str(), text);
        EXPECT_EQ(set.at(1).getHelp().str(), "");
        // The value is read after the enumerator's value is put.
        const auto put = std::find(recorder.lines.begin(), recorder.lines.end(), "CDDEnumerator::putValue(1995)");
        ASSERT_NE(put, recorder.lines.end());
        // One line separates the value put from the read; only the read and the following
        // description put are pinned.
        EXPECT_EQ(*std::next(put, 2), "host getCurrentValue 259");
        EXPECT_EQ(*std::next(put, 3), std::string("CDDEnumerator::putDescription(\"") + text + "\")");
    }
}

// ---------------------------------------------------------------------------
// Requests
// ---------------------------------------------------------------------------
TEST_F(VariableBuilderTest, EveryReadPassesTheRequestsHostContextAndTheDefinitionTableEntry) {
    d.host.contexts.clear();
    std::vector<std::string> log;
    d.host.setCallLog(&log);
    build(kOffset, 4711);
    d.host.setCallLog(nullptr);
    ASSERT_EQ(d.host.contexts.size(), 4u);
    for (int context : d.host.contexts) {
        EXPECT_EQ(context, 4711);
    }
    // The registry is asked anew before every read.
    EXPECT_EQ(log, (Lines{"getObjectRegistry", "getCurrentValue 353", "getObjectRegistry", "getCurrentValue 476",
                          "getObjectRegistry", "getCurrentValue 353", "getObjectRegistry", "getCurrentValue 476"}));
}

// Building the same object twice yields identical JSON. Enumerators and action methods are
// replaced, not appended, so a second request does not accumulate entries.
TEST_F(VariableBuilderTest, ASecondRequestBuildsEverythingAfresh) {
    static constexpr DDEnumEntry kOne[] = {{1, "confirm|de|Bestätigen"}};
    static constexpr DDAction kMethod[] = {{ID_set_unit_to_bus_online_post_edit}};
    static constexpr DDActionList kPostEdit[] = {{DD_POST_EDIT, kMethod, 1}};
    const DDVariableRecord record = {.type = DD_TYPE_ENUMERATED,
                                     .size = 1,
                                     .classMask = DD_MASK_LOCAL,
                                     .handling = DDHandling::READ_WRITE,
                                     .label = "L",
                                     .help = "",
                                     .maxIndex = 1,
                                     .entries = kOne,
                                     .entryCount = 1,
                                     .actions = kPostEdit,
                                     .actionListCount = 1};
    auto variable = d.variable(kObject);
    buildVariable(d.calc, 0, variable.get(), record);
    const auto first = ddhost::objectJson(*variable);
    buildVariable(d.calc, 0, variable.get(), record);
    EXPECT_EQ(ddhost::objectJson(*variable), first);
    EXPECT_EQ(variable->typeInfo()->enumerators().count(), 1);
    EXPECT_EQ(variable->actions(DD_POST_EDIT)->count(), 1);
}

// The hook throws on the second value read. The exception leaves the builder unchanged for the
// caller to catch, and the final step that marks attributes available is never reached.
TEST_F(VariableBuilderTest, AHostFailurePassesToTheCallerAndTheValuesReadAreDeleted) {
    // The second read fails: the first value is deleted all the same (the
    // sanitizer build sees a leak otherwise) and the attributes are not
    // marked available.
    int reads = 0;
    d.host.setCallHook([&](const std::string& call) {
        // Only value reads are counted; registry requests do not advance the count.
        if (call.rfind("getCurrentValue", 0) == 0 && ++reads == 2) throw std::runtime_error("host down");
    });
    auto variable = d.variable(kObject);
    EXPECT_THROW(buildVariable(d.calc, 0, variable.get(), kOffset), std::runtime_error);
    d.host.setCallHook(nullptr);
    EXPECT_FALSE(variable->hasAttributesAvailable());
}

}  // namespace
