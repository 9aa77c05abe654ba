// The transducer block's variables, built through the calculation object as
// the host asks for them: every decision on another variable's current value
// with the reads that it makes and where they come among the library calls,
// the generated table points, and the data that is easy to get wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VariableTestHost.h"
#include "ddhost/Render.h"
#include "variables/ObjectIds.h"

using vartest::Recorder;
using vartest::values;
using Lines = std::vector<std::string>;

namespace {

// A host whose answers for a variable can change from one read to the
// next: a scripted value is used by the next read of its variable, then the
// value set stays.
class ScriptedHost : public vartest::ContextHost {
public:
    // Each read first checks for a scripted answer under the variable's id. If one is left, it is
    // stored with setValue before the base read, so this read returns it. When the queue is empty,
    // nothing is stored and the last value set keeps being answered.
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        auto script = scripts.find(variable->getID());
        if (script != scripts.end() && !script->second.empty()) {
            setValue(variable->getID(), script->second.front());
            script->second.pop_front();
        }
        return ContextHost::getCurrentValue(hostContext, variable);
    }
    // Answers keyed by variable id, one taken from the front of the deque per read. A deque with
    // two entries covers two reads; a third read gets the second answer again, because it stays
    // stored.
    std::map<long, std::deque<CDDCommonVariant>> scripts;
};

// One attribute request: the variable as built and what the library and
// the host saw meanwhile.
struct Request {
    // A fresh copy of the definition, filled in by CalculateAttributes and then inspected by the
    // test.
    std::unique_ptr<CDDVariable> variable;
    // Everything the recorder captured during the calculation, library calls and host reads
    // interleaved in the order they happened.
    Lines lines;

    // The lines that start with one of the prefixes, in order.
    Lines only(std::initializer_list<const char*> prefixes) const {
        // A line that matches several prefixes is kept once, because of the break below. Lines
        // matching none are dropped, and the order of the full trace is kept.
        Lines out;
        for (const std::string& line : lines)
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) {
                    out.push_back(line);
                    break;
                }
        return out;
    }
    Lines reads() const {
        Lines out;
        // The prefix is 21 characters long, so only the read variable's id is left, e.g. "host
        // getCurrentValue 353" becomes "353".
        for (const std::string& line : only({"host getCurrentValue "})) out.push_back(line.substr(21));
        return out;
    }
    // Writable only when the write handling is present and true. An absent handling counts as not
    // writable, which is how the variables without any handling are tested.
    bool writable() const { return variable->handling(DD_HANDLING_WRITE) == std::optional<bool>(true); }
};

class TransducerVariablesTest : public ::testing::Test {
protected:
    // Records the calculation under host context 5 and expects it to return the same object it was
    // given. The recorder lives only inside the inner block, so the availability check below is
    // not part of the captured lines.
    Request request(long id) {
        // Each request starts from a new copy, so attributes filled in by an earlier request never
        // carry over.
        Request r{copy(id), {}};
        {
            Recorder recorder(d.host);
            EXPECT_EQ(d.calc.CalculateAttributes(5, r.variable.get()), r.variable.get());
            r.lines = recorder.lines;
        }
        EXPECT_TRUE(r.variable->getAttributesAvailable());
        return r;
    }
    // Same as request, but the trace is thrown away when only the resulting attributes matter.
    std::unique_ptr<CDDVariable> build(long id) { return request(id).variable; }
    std::unique_ptr<CDDVariable> copy(long id) const { return d.copyOf<CDDVariable>(id); }

    // A value that stays for every later read of `id` until it is set again or the host's values
    // are cleared.
    void set(long id, const CDDCommonVariant& value) { d.host.setValue(id, value); }
    // The next reads of `id` answer these values in turn.
    void script(long id, std::initializer_list<CDDCommonVariant> values) { d.host.scripts[id] = values; }

    // The module fixture that owns the scripted host and the calculation object used by every
    // request.
    DefinedModule<ScriptedHost> d;
};

// How the library trace writes a double.
std::string traced(double value) {
    // %.17g prints enough digits to round-trip a double, so the expected trace text matches the
    // library's exactly. For example, 1.0 becomes "1", as in "putScalingFactor(1)".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// Both handlings cleared. Every variable that gets a handling starts with this pair before its
// decision.
const Lines kResetHandling = {"CDDVariable::putHandling(0,false)", "CDDVariable::putHandling(1,false)"};
// Index 0 and then index 1 set to true. The expectations pair this order with the writable cases.
const Lines kWriteThenRead = {"CDDVariable::putHandling(0,true)", "CDDVariable::putHandling(1,true)"};
// Only index 1 set, the form used for the read-only cases.
const Lines kReadOnly = {"CDDVariable::putHandling(1,true)"};
// The last line of a request's trace, once the attributes are complete.
const std::string kAvailable = "CDDObject::putAttributesAvailable(true)";

// Joins trace fragments in the given order, so expected traces are written as separate blocks.
Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Turns plain ids into the host read lines the recorder writes.
Lines readsOf(const Lines& ids) {
    Lines out;
    for (const std::string& id : ids) out.push_back("host getCurrentValue " + id);
    return out;
}

// ---------------------------------------------------------------------------
// Level offset: factor from the first read of the calibration type, unit
// from the second, which comes after the handling.
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, LevelOffsetTakesItsFactorAndItsUnitFromTwoReadsOfTheCalibrationType) {
    // One case per scripted pair of calibration-type answers. The first answer decides the factor
    // and the second the unit, and each has its own list of expected reads.
    struct Case {
        CDDCommonVariant first, second;  // the two answers for the calibration type
        int levelUnit, dryUnit;
        Lines factorReads;
        double factor;
        Lines unitReads;
        const char* unit;  // null: the empty unit stays
    };
    // Level is the integer 1 and dry the integer 0. The cases below show that the double 1.0 also
    // counts as level, while the text "1" does not.
    const CDDCommonVariant level(1), dry(0);
    // Example, the second-to-last case: the first answer is level, so one read gives factor 1. The
    // second answer is dry, so the unit path reads twice and uses the dry unit 1012, giving "cm"
    // instead of the level unit's "%".
    const Case cases[] = {
        // Level calibration: no conversion, the level unit's symbol.
        {level, level, 1342, 1018, {"353"}, 1.0, {"353", "341"}, "%"},
        {level, level, 1012, 1018, {"353"}, 1.0, {"353", "341"}, "cm"},
        {level, level, 1524, 1018, {"353"}, 1.0, {"353", "341"}, "dm"},
        {level, level, 1038, 1018, {"353"}, 1.0, {"353", "341"}, "l  |fr|Litre  |it|Litro  |es|L"},
        {level, level, 1034, 1018, {"353"}, 1.0, {"353", "341"}, "m\xB3"},
        {level,
         level,
         1997,
         1018,
         {"353"},
         1.0,
         {"353", "341"},
         "Special  |de|Sonder  |fr|Sp\xE9"
         "cial  |it|Speciale  |es|Especial"},
        {level, level, 1013, 1018, {"353"}, 1.0, {"353", "341"}, nullptr},
        // Dry calibrations (and any other type): metres in the dry unit.
        {dry, dry, 1342, 1010, {"353", "476"}, 1.0, {"353", "476"}, "m"},
        {dry, dry, 1342, 1012, {"353", "476"}, 100.0, {"353", "476"}, "cm"},
        {CDDCommonVariant(2), CDDCommonVariant(2), 1342, 1018, {"353", "476"}, 3.28084, {"353", "476"}, "ft"},
        {CDDCommonVariant(3), CDDCommonVariant(3), 1342, 1019, {"353", "476"}, 39.3701, {"353", "476"}, "inch"},
        {CDDCommonVariant(7), CDDCommonVariant(7), 1342, 1524, {"353", "476"}, 1.0, {"353", "476"}, nullptr},
        // The value as a double and as a text.
        {CDDCommonVariant(1.0), CDDCommonVariant(1.0), 1012, 1018, {"353"}, 1.0, {"353", "341"}, "cm"},
        {CDDCommonVariant("1"), CDDCommonVariant("1"), 1012, 1018, {"353", "476"}, 3.28084, {"353", "476"}, "ft"},
        // The calibration type changes between the two reads.
        {level, dry, 1342, 1012, {"353"}, 1.0, {"353", "476"}, "cm"},
        {dry, level, 1342, 1012, {"353", "476"}, 100.0, {"353", "341"}, "%"},
    };
    // Every case runs on the same fixture. The two units are set again each time, and the
    // calibration type is re-scripted, which overwrites the previous deque.
    for (const Case& c : cases) {
        // Pointer difference gives the case's index in the array, so a failure names the row.
        SCOPED_TRACE(std::to_string(&c - cases));
        set(ID_trans1_level_unit, CDDCommonVariant(c.levelUnit));
        set(ID_trans1_dry_calibration_unit_V3H1, CDDCommonVariant(c.dryUnit));
        // Two answers, consumed by the first read (the factor decision) and the second (the unit
        // decision) in that order.
        script(ID_trans1_calibration_type, {c.first, c.second});
        const Request r = request(ID_trans1_level_offset);

        // The unit is always cleared first. Then come the unit reads, and only when the case names
        // a unit is it set, so a null unit leaves the empty string.
        Lines unit = {"CDDVariable::putConstantUnit(\"\")"};
        unit = concat({unit, readsOf(c.unitReads)});
        if (c.unit) unit.push_back(std::string("CDDVariable::putConstantUnit(\"") + c.unit + "\")");
        // The factor is reset to 1 with a default of double 0 before any read. The factor reads
        // follow, then the chosen factor, the cleared handlings, and read then write (index 1
        // before 0, the reverse of kWriteThenRead). The unit block and the availability close the
        // trace.
        const Lines expected = concat({{"CDDType::putScalingFactor(1)", "CDDType::putDefaultValue(double 0)"},
                                       readsOf(c.factorReads),
                                       {"CDDType::putScalingFactor(" + traced(c.factor) + ")"},
                                       kResetHandling,
                                       {"CDDVariable::putHandling(1,true)", "CDDVariable::putHandling(0,true)"},
                                       unit,
                                       {kAvailable}});
        // "CDDObject::" catches the availability line, so the expectation also pins it as the
        // final call.
        EXPECT_EQ(r.only({"host getCurrentValue", "CDDType::putScalingFactor", "CDDType::putDefaultValue",
                          "CDDVariable::putHandling", "CDDVariable::putConstantUnit", "CDDObject::"}),
                  expected);
        // Compared exactly: the stored factor must be the same double as the literal in the case,
        // e.g. 3.28084.
        EXPECT_EQ(*r.variable->typeInfo()->scalingFactor(), c.factor);
        // A null unit in the case means the constant unit stays the empty string set at the start.
        EXPECT_EQ(r.variable->constantUnit()->str(), c.unit ? c.unit : "");
    }
}

// ---------------------------------------------------------------------------
// Measured values: the display format follows the decimal-point setting.
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, MeasuredValuesAreDisplayedWithTheDigitsThatTheDecimalPointSettingSays) {
    // One decimal-point answer and the display format it should produce.
    struct Case {
        CDDCommonVariant decimals;
        const char* format;
    };
    // Integers 0 to 7 give ".Nf" with that digit count, while 8, 255 and -1 fall back to "%G". The
    // double 3.0 counts as 3, but 2.5 and the text "3" fall back.
    const Case cases[] = {
        {CDDCommonVariant(0), ".0f"},   {CDDCommonVariant(1), ".1f"},     {CDDCommonVariant(3), ".3f"},
        {CDDCommonVariant(7), ".7f"},   {CDDCommonVariant(8), "%G"},      {CDDCommonVariant(255), "%G"},
        {CDDCommonVariant(-1), "%G"},   {CDDCommonVariant(3.0), ".3f"},   {CDDCommonVariant(2.5), "%G"},
        {CDDCommonVariant("3"), "%G"},
    };
    // Six measured values that must all follow the same rule with identical traces.
    const long measured[] = {ID_trans1_primary_value_value,    ID_trans1_level,
                             ID_trans1_sensor_value,           ID_trans1_secondary_value_1_value,
                             ID_trans1_secondary_value_2_value, ID_trans1_temperature};
    // The setting is stored once per case, and every measured variable then reads it.
    for (const Case& c : cases) {
        set(ID_trans1_display_format_V0H3, c.decimals);
        for (long id : measured) {
            // The name and expected format identify the failing variable and case.
            SCOPED_TRACE(std::string(kObjectTable[id].name) + " " + c.format);
            const Request r = request(id);
            // putDefaultValue is in the filter but absent from the expectation, so none of these
            // variables may set a default. The format is first "%G" with no range, then one read,
            // then the decided format, then read-only handling.
            EXPECT_EQ(r.only({"host getCurrentValue", "CDDType::putDisplayFormat", "CDDType::putMaxRangeNo",
                              "CDDType::putDefaultValue", "CDDVariable::putHandling"}),
                      concat({{"CDDType::putDisplayFormat(\"%G\")", "CDDType::putMaxRangeNo(-1)",
                               "host getCurrentValue 471",
                               std::string("CDDType::putDisplayFormat(\"") + c.format + "\")"},
                              kResetHandling,
                              kReadOnly}));
            // Only the display format changes; the edit format below stays "%G" in every case.
            EXPECT_EQ(r.variable->typeInfo()->displayFormat()->str(), c.format);
            EXPECT_EQ(r.variable->typeInfo()->editFormat()->str(), "%G");
        }
    }
    // The held temperatures read nothing and keep "%G"; they default to the
    // double 0 and may be written.
    for (long id : {ID_trans1_max_temperature, ID_trans1_min_temperature}) {
        // Each held temperature is built with the last case's setting still stored, yet reads
        // nothing.
        const Request r = request(id);
        EXPECT_TRUE(r.reads().empty());
        EXPECT_EQ(r.variable->typeInfo()->displayFormat()->str(), "%G");
        EXPECT_EQ(r.variable->typeInfo()->defaultValue()->kind(), CDDCommonVariant::DOUBLE);
        EXPECT_TRUE(r.writable());
    }
    // A measured value, unlike the held temperatures, has no default at all.
    EXPECT_FALSE(build(ID_trans1_level)->typeInfo()->defaultValue().has_value());
}

// ---------------------------------------------------------------------------
// Chosen handling: the table's value couple and the matrix inputs by the
// linearisation type, the simulation value by the simulation mode.
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, WritePermissionFollowsTheLinearisationTypeAndTheSimulationMode) {
    // The variable under test, the variable whose value decides its handling, that value, the
    // reads of it expected between the reset and the final handling, and the outcome.
    struct Case {
        long id;
        long decidedBy;
        CDDCommonVariant value;
        Lines reads;
        bool writable;
    };
    // Values of the linearisation type. Semi-automatic and cylinder enable only some variables,
    // and linear, table and clear enable none.
    const CDDCommonVariant manual(240), semiAutomatic(241), cylinder(20), linear(0), table(1), clear(242);
    // The number of reads shows a chain of comparisons that re-reads the type for each test. For
    // example, the volume input with linear (0) reads three times, matches none, and stays read
    // only, while cylinder matches on the third read. A double equal to a code matches; a text
    // does not. Simulation value: any integer mode but 0 allows writing, the double 0.0 does not,
    // and the text "0" does.
    const Case cases[] = {
        {ID_trans1_tab_x_value, ID_trans1_lin_type, manual, {"360"}, true},
        {ID_trans1_tab_x_value, ID_trans1_lin_type, semiAutomatic, {"360"}, false},
        {ID_trans1_tab_x_value, ID_trans1_lin_type, linear, {"360"}, false},
        {ID_trans1_tab_x_value, ID_trans1_lin_type, CDDCommonVariant(240.0), {"360"}, true},
        {ID_trans1_tab_x_value, ID_trans1_lin_type, CDDCommonVariant("240"), {"360"}, false},
        {ID_trans1_tab_y_value, ID_trans1_lin_type, manual, {"360"}, true},
        {ID_trans1_tab_y_value, ID_trans1_lin_type, semiAutomatic, {"360", "360"}, true},
        {ID_trans1_tab_y_value, ID_trans1_lin_type, cylinder, {"360", "360"}, false},
        {ID_trans1_tab_y_value, ID_trans1_lin_type, table, {"360", "360"}, false},
        {ID_trans1_tab_y_value, ID_trans1_lin_type, CDDCommonVariant(241.0), {"360", "360"}, true},
        {ID_trans1_tab_y_value, ID_trans1_lin_type, CDDCommonVariant("241"), {"360", "360"}, false},
        {ID_trans1_lin_tab_level_V2H2, ID_trans1_lin_type, manual, {"360"}, true},
        {ID_trans1_lin_tab_level_V2H2, ID_trans1_lin_type, semiAutomatic, {"360"}, false},
        {ID_trans1_lin_tab_level_V2H2, ID_trans1_lin_type, cylinder, {"360"}, false},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, manual, {"360"}, true},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, semiAutomatic, {"360", "360"}, true},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, cylinder, {"360", "360", "360"}, true},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, linear, {"360", "360", "360"}, false},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, clear, {"360", "360", "360"}, false},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, CDDCommonVariant(20.0), {"360", "360", "360"}, true},
        {ID_trans1_lin_tab_volume_V2H3, ID_trans1_lin_type, CDDCommonVariant("20"), {"360", "360", "360"}, false},
        {ID_trans1_simulation_value_V9H7, ID_trans1_simulation_mode_V9H6, CDDCommonVariant(0), {"479"}, false},
        {ID_trans1_simulation_value_V9H7, ID_trans1_simulation_mode_V9H6, CDDCommonVariant(1), {"479"}, true},
        {ID_trans1_simulation_value_V9H7, ID_trans1_simulation_mode_V9H6, CDDCommonVariant(3), {"479"}, true},
        {ID_trans1_simulation_value_V9H7, ID_trans1_simulation_mode_V9H6, CDDCommonVariant(9), {"479"}, true},
        {ID_trans1_simulation_value_V9H7, ID_trans1_simulation_mode_V9H6, CDDCommonVariant(0.0), {"479"}, false},
        {ID_trans1_simulation_value_V9H7, ID_trans1_simulation_mode_V9H6, CDDCommonVariant("0"), {"479"}, true},
    };
    // The call that comes right before the handling.
    const std::map<long, std::string> before = {
        {ID_trans1_tab_x_value, "CDDType::putMaxValues(0,int 19999)"},
        {ID_trans1_tab_y_value, "CDDType::putMaxValues(0,int 19999)"},
        {ID_trans1_lin_tab_level_V2H2, "CDDVariable::putConstantUnit(\"%\")"},
        {ID_trans1_lin_tab_volume_V2H3, "CDDVariable::putConstantUnit(\"%\")"},
        {ID_trans1_simulation_value_V9H7, "CDDType::putDefaultValue(double 0)"},
    };
    // The reads in the trace are the anchor; the trace counts them.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kObjectTable[c.id].name) + " " + std::to_string(c.reads.size()));
        // Clears values left by earlier cases, so only `decidedBy` has a value when the decision
        // is made.
        d.host.clearValues();
        set(c.decidedBy, c.value);
        const Request r = request(c.id);
        // The call expected right before the handling, used in the filter so the test also pins
        // where the handling block starts.
        const std::string& last = before.at(c.id);
        // The reads must fall between the reset and the final handling, and the availability must
        // follow directly.
        EXPECT_EQ(r.only({"host getCurrentValue", "CDDVariable::putHandling", "CDDObject::", last.c_str()}),
                  concat({{last}, kResetHandling, readsOf(c.reads), c.writable ? kWriteThenRead : kReadOnly,
                          {kAvailable}}));
        EXPECT_EQ(r.writable(), c.writable);
        // Whatever the decision, reading stays allowed.
        EXPECT_EQ(r.variable->handling(DD_HANDLING_READ), std::optional<bool>(true));
    }
}

// ---------------------------------------------------------------------------
// Simulation modes: level and volume only while the device does not
// measure pressure; the test comes after the first two modes.
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, SimulationOffersLevelAndVolumeUnlessTheCalibrationTypeIsPressure) {
    // The calibration answer and whether all four simulation modes should be offered.
    struct Case {
        CDDCommonVariant calibration;
        bool all;
    };
    // 3 and the double 3.0 remove the last two modes; the text "3" does not match, so all four
    // stay.
    const Case cases[] = {
        {CDDCommonVariant(3), false},   {CDDCommonVariant(0), true},    {CDDCommonVariant(1), true},
        {CDDCommonVariant(2), true},    {CDDCommonVariant(7), true},    {CDDCommonVariant(3.0), false},
        {CDDCommonVariant("3"), true},
    };
    for (const Case& c : cases) {
        // Only the expected outcome is traced, so a failing row is told apart by the calibration
        // value in the assertion output.
        SCOPED_TRACE(c.all);
        set(ID_trans1_calibration_type, c.calibration);
        set(ID_trans1_simulation_mode_V9H6, CDDCommonVariant(2));  // its own value is not read
        const Request r = request(ID_trans1_simulation_mode_V9H6);
        // The first two modes are added before the single read. The remaining two follow it only
        // when the calibration type is not 3.
        Lines expected = {"CDDEnumerator::putValue(0)", "CDDEnumerator::putValue(1)", "host getCurrentValue 353"};
        if (c.all) expected = concat({expected, {"CDDEnumerator::putValue(2)", "CDDEnumerator::putValue(3)"}});
        EXPECT_EQ(r.only({"CDDEnumerator::putValue", "host getCurrentValue"}), expected);
        // The read follows the second enumerator's addition.
        const Lines adds = r.only({"CDDEnumeratorSet::Add", "host getCurrentValue"});
        ASSERT_GE(adds.size(), 3u);
        EXPECT_EQ(adds[2], "host getCurrentValue 353");
        const CDDType& type = *r.variable->typeInfo();
        // The count of enumerators must match the enumerator additions checked above.
        EXPECT_EQ(type.enumerators().count(), c.all ? 4 : 2);
        EXPECT_EQ(type.defaultValue()->getInt(), 0);
        EXPECT_EQ(type.maxEnumIndex(), 0);
        // Simulation mode gets no handling at all, so neither handling is ever set.
        EXPECT_TRUE(r.only({"CDDVariable::putHandling"}).empty());
    }
    // The help text is compared byte for byte with its language sections.
    EXPECT_EQ(build(ID_trans1_simulation_mode_V9H6)->help()->str(), "V9H6   Simulation  |de|V9H6   Simulation");
    // Two separate builds, so the comparison is between independent copies.
    EXPECT_EQ(build(ID_trans1_simulation_value_V9H7)->help()->str(),
              build(ID_trans1_simulation_value_V9H7)->label()->str());
}

// ---------------------------------------------------------------------------
// The table's points
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, TablePointsFollowTheirRules) {
    // Taken from the first point of each axis and used below as the reference for all 31 points.
    const std::string outputHelp = build(ID_trans1_tab_y_value_0)->help()->str();
    const std::string inputHelp = build(ID_trans1_tab_x_value_0)->help()->str();
    // The exact lengths fix the texts byte for byte, including the input help's trailing blank
    // checked below.
    EXPECT_EQ(outputHelp.size(), 745u);
    EXPECT_EQ(inputHelp.size(), 776u);
    EXPECT_EQ(outputHelp.substr(outputHelp.size() - 9), "usuario).");
    EXPECT_EQ(inputHelp.back(), ' ');

    // Whatever the linearisation type, coordinate count and entry.
    set(ID_trans1_lin_type, CDDCommonVariant(240));
    set(ID_trans1_tab_coordinate_number_loc, CDDCommonVariant(5));
    set(ID_trans1_tab_entry, CDDCommonVariant(3));
    // 31 points, indices 0 to 30, matching the coordinate count's maximum of 31 tested later.
    for (int i = 0; i <= 30; ++i) {
        SCOPED_TRACE(i);
        // The table lists each point's y before its x, so i=3 gives y=523 and x=524. The name
        // checks below confirm this arithmetic against the table.
        const long y = 517 + 2 * i, x = 518 + 2 * i;
        const std::string number = std::to_string(i);
        EXPECT_EQ(std::string(kObjectTable[y].name), "trans1_tab_y_value_" + number);
        EXPECT_EQ(std::string(kObjectTable[x].name), "trans1_tab_x_value_" + number);

        // The default is i/30 written with six significant digits.
        char sixDigits[32];
        // Six significant digits, as the defaults are stored, e.g. i=1 gives 0.0333333 and i=15
        // gives 0.5.
        std::snprintf(sixDigits, sizeof sixDigits, "%.6g", i / 30.0);
        // Parsing the text back gives the exact double the stored literal must equal.
        const double expectedDefault = std::strtod(sixDigits, nullptr);

        // Both axes share every rule in this block; only the label's letter differs.
        for (const auto& [id, axis] : {std::pair{y, "y"}, std::pair{x, "x"}}) {
            const Request r = request(id);
            const CDDVariable& v = *r.variable;
            // No line starting with "host " at all: the points ignore the linearisation settings
            // stored above.
            EXPECT_TRUE(r.only({"host "}).empty());
            // Ten blanks, the axis and the index, e.g. "          y[3]".
            EXPECT_EQ(v.label()->str(), std::string(10, ' ') + axis + "[" + number + "]");
            // The label is cleared first, before the text above is set.
            EXPECT_EQ(r.only({"CDDVariable::putLabel"}).front(), "CDDVariable::putLabel(\"\")");
            const CDDType& type = *v.typeInfo();
            EXPECT_EQ(type.getType(), DD_TYPE_FLOAT);
            EXPECT_FALSE(type.size().has_value());
            EXPECT_EQ(type.maxRangeNo(), -1);
            EXPECT_TRUE(type.minValues().empty() && type.maxValues().empty());
            ASSERT_EQ(type.defaultValue()->kind(), CDDCommonVariant::DOUBLE);
            EXPECT_EQ(type.defaultValue()->getDouble(), expectedDefault);
            // Reset, read, then write: every point ends readable and writable.
            EXPECT_EQ(r.only({"CDDVariable::putHandling"}), concat({kResetHandling, kReadOnly, {"CDDVariable::putHandling(0,true)"}}));
            EXPECT_FALSE(v.constantUnit().has_value());
        }

        auto output = build(y);
        EXPECT_EQ(output->help()->str(), outputHelp);
        // The output point ends the table transfer after each write.
        ASSERT_NE(output->actions(DD_POST_WRITE), nullptr);
        ASSERT_EQ(output->actions(DD_POST_WRITE)->count(), 1);
        EXPECT_EQ(output->actions(DD_POST_WRITE)->at(0).getID(), ID_method_end_table_transfer);
        // Only the post-write list exists for an output point.
        for (enumDDActionList list : {DD_PRE_READ, DD_POST_READ, DD_PRE_WRITE, DD_POST_EDIT}) {
            EXPECT_EQ(output->actions(list), nullptr);
        }

        auto input = build(x);
        // Inputs 1 and 30 carry the output help, while every other input carries its own.
        EXPECT_EQ(input->help()->str(), i == 1 || i == 30 ? outputHelp : inputHelp);
        // The select methods are numbered like the points, which the name check below confirms.
        const long select = ID_method_set_tab_entry_0 + i;
        EXPECT_EQ(std::string(kObjectTable[select].name), "method_set_tab_entry_" + number);
        ASSERT_NE(input->actions(DD_PRE_READ), nullptr);
        ASSERT_EQ(input->actions(DD_PRE_READ)->count(), 1);
        EXPECT_EQ(input->actions(DD_PRE_READ)->at(0).getID(), select);
        const CDDDefinitionList* preWrite = input->actions(DD_PRE_WRITE);
        ASSERT_NE(preWrite, nullptr);
        std::vector<long> methods;
        for (int m = 0; m < preWrite->count(); ++m) methods.push_back(preWrite->at(m).getID());
        // Only point 0 starts the transfer, before selecting its entry; every other point only
        // selects.
        const std::vector<long> expected =
            i == 0 ? std::vector<long>{ID_method_start_table_transfer, select} : std::vector<long>{select};
        EXPECT_EQ(methods, expected);
        for (enumDDActionList list : {DD_POST_READ, DD_POST_WRITE, DD_POST_EDIT}) {
            EXPECT_EQ(input->actions(list), nullptr);
        }
    }
    // The literals, not the quotients: 0.0333333 is not 1/30.
    EXPECT_EQ(build(ID_trans1_tab_x_value_1)->typeInfo()->defaultValue()->getDouble(), 0.0333333);
    // Shown from the other side: the y point holds the same rounded literal, not the quotient.
    EXPECT_NE(build(ID_trans1_tab_y_value_1)->typeInfo()->defaultValue()->getDouble(), 1.0 / 30.0);
    EXPECT_EQ(build(ID_trans1_tab_y_value_15)->typeInfo()->defaultValue()->getDouble(), 0.5);
    EXPECT_EQ(build(ID_trans1_tab_x_value_30)->typeInfo()->defaultValue()->getDouble(), 1.0);
    // The pre-read list is handed over before the pre-write list.
    const Request first = request(ID_trans1_tab_x_value_0);
    EXPECT_EQ(first.only({"CDDVariable::setPre"}),
              (Lines{"CDDVariable::setPreReadActions(1)", "CDDVariable::setPreWriteActions(2)"}));
}

TEST_F(TransducerVariablesTest, CoordinateCountIsALocalByteUpToTheNumberOfPoints) {
    // The coordinate count is local data, so its build reads nothing and sets no handling.
    const Request r = request(ID_trans1_tab_coordinate_number_loc);
    const CDDType& type = *r.variable->typeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_UNSIGNED);
    EXPECT_EQ(type.size(), 1);
    // One range, 0 to 31, where 31 equals the number of table points.
    EXPECT_EQ(type.maxRangeNo(), 0);
    EXPECT_EQ(type.minValues().at(0).getInt(), 0);
    EXPECT_EQ(type.maxValues().at(0).getInt(), 31);
    EXPECT_EQ(type.defaultValue()->getInt(), 0);
    EXPECT_TRUE(r.only({"CDDVariable::putHandling"}).empty());
    EXPECT_TRUE(r.variable->classInfo().getClassInfo(DD_CLASS_LOCAL));
    EXPECT_TRUE(r.reads().empty());
}

// ---------------------------------------------------------------------------
// Data kept as the device description has it
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, TableEntryRangeEndsAtElevenBeforeItsDefault) {
    // The methods select up to entry 31; the entry's own range stays 1 to 11.
    const Request r = request(ID_trans1_tab_entry);
    const CDDType& type = *r.variable->typeInfo();
    EXPECT_EQ(type.minValues().at(0).getInt(), 1);
    EXPECT_EQ(type.maxValues().at(0).getInt(), 11);
    // The range count comes first, then minimum, maximum, and only then the default.
    EXPECT_EQ(r.only({"CDDType::putM", "CDDType::putDefaultValue"}),
              (Lines{"CDDType::putMaxRangeNo(0)", "CDDType::putMinValues(0,int 1)", "CDDType::putMaxValues(0,int 11)",
                     "CDDType::putDefaultValue(int 1)"}));
    EXPECT_TRUE(r.writable());
    // The maximum point number defaults to 31 but carries no range.
    auto maximum = build(ID_trans1_tab_max_number);
    EXPECT_EQ(maximum->typeInfo()->defaultValue()->getInt(), 31);
    EXPECT_TRUE(maximum->typeInfo()->maxValues().empty());
}

TEST_F(TransducerVariablesTest, MatrixRangesUnitsAndDefaults) {
    // The decimal-point setting is a one-byte unsigned with a maximum of 3 and no minimum. Its
    // default of 1 comes before the maximum.
    const Request decimals = request(ID_trans1_display_format_V0H3);
    EXPECT_EQ(decimals.only({"CDDType::put"}),
              (Lines{"CDDType::putSize(1)", "CDDType::putScalingFactor(1)", "CDDType::putDisplayFormat(\"%u\")",
                     "CDDType::putEditFormat(\"%u\")", "CDDType::putMaxRangeNo(0)", "CDDType::putDefaultValue(int 1)",
                     "CDDType::putMaxValues(0,int 3)"}));
    // The unit is cleared, then set to "s", after the range and default.
    const Request damping = request(ID_trans1_damping_V0H4);
    EXPECT_EQ(damping.only({"CDDType::putM", "CDDType::putDefaultValue", "CDDVariable::putConstantUnit"}),
              (Lines{"CDDType::putMaxRangeNo(0)", "CDDType::putMinValues(0,int 0)", "CDDType::putMaxValues(0,int 99)",
                     "CDDType::putDefaultValue(int 1)", "CDDVariable::putConstantUnit(\"\")",
                     "CDDVariable::putConstantUnit(\"s\")"}));
    // 0.1 shows with 17 digits in the trace, because the trace prints doubles with %.17g.
    const Request density = request(ID_trans1_density_factor_V3H2);
    EXPECT_EQ(density.only({"CDDType::putM", "CDDType::putDefaultValue"}),
              (Lines{"CDDType::putMaxRangeNo(0)", "CDDType::putMinValues(0,double 0.10000000000000001)",
                     "CDDType::putMaxValues(0,double 10)", "CDDType::putDefaultValue(double 1)"}));
    // The input level and volume show "%" whatever the linearisation type.
    for (int type : {240, 0}) {
        set(ID_trans1_lin_type, CDDCommonVariant(type));
        EXPECT_EQ(build(ID_trans1_lin_tab_level_V2H2)->constantUnit()->str(), "%");
        EXPECT_EQ(build(ID_trans1_lin_tab_volume_V2H3)->constantUnit()->str(), "%");
    }
    // The matrix name keeps its spelling.
    EXPECT_EQ(std::string(kObjectTable[ID_trans1_emtpy_calibration_V0H1].name), "trans1_emtpy_calibration_V0H1");
    const Request empty = request(ID_trans1_emtpy_calibration_V0H1);
    // The help is cleared and then set to empty again, both lines recorded.
    EXPECT_EQ(empty.only({"CDDVariable::putHelp"}),
              (Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")"}));
    EXPECT_TRUE(empty.only({"CDDVariable::putHandling"}).empty());
    // The full pressure defaults to 400 as a double.
    EXPECT_EQ(build(ID_trans1_full_pressure_VAH8)->typeInfo()->defaultValue()->getDouble(), 400.0);
}

TEST_F(TransducerVariablesTest, OddTextsStayAsTheyAre) {
    // The expected texts are compared byte for byte, so any change to the stored wording, spelling
    // or blanks fails below.
    auto calibration = build(ID_trans1_calibration_type);
    const CDDEnumeratorSet& types = calibration->typeInfo()->enumerators();
    // The enumerator values come back in stored order, starting with 1 and not 0.
    EXPECT_EQ(values(types), (std::vector<long>{1, 0, 2, 3}));
    EXPECT_EQ(types.at(1).getDescription().str(), "Dry Calibration H  |de|Trockanabgleich H");
    EXPECT_EQ(types.at(2).getDescription().str(), "Dry Calibration %  |de|Trockenabgleich %");
    EXPECT_EQ(build(ID_trans1_temperature_unit)->typeInfo()->enumerators().at(0).getHelp().str(),
              "Degrees Celsius  |de|Grad Celsius  |fr|Degr\xE9s Celcius  |it|Gradi Celsius  |es|Grados Celsius");
    EXPECT_NE(build(ID_trans1_lin_volume)->help()->str().find("cylindrical lying container.It is used"),
              std::string::npos);
    EXPECT_EQ(build(ID_trans1_secondary_value_1_value)->label()->str().rfind("Wert (Secondary Value 1)  |de|", 0),
              0u);
    EXPECT_NE(build(ID_trans1_secondary_value_1_unit)->label()->str().find("|it|Unit (Secondary Value 1)  |es|"),
              std::string::npos);
    // Trailing blanks that only the texts show.
    EXPECT_EQ(build(ID_trans1_level_offset)->help()->str().back(), ' ');
    EXPECT_EQ(build(ID_trans1_sensor_low_limit)->label()->str().back(), ' ');
    // Enumerator 15's help ends in a blank that this check keeps.
    EXPECT_EQ(build(ID_trans1_volume_unit_VAH3)->typeInfo()->enumerators().at(15).getHelp().str().back(), ' ');
}

// ---------------------------------------------------------------------------
// Calibration and units
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, CalibrationTypeNamesItsPostEditMethodLastAndHasNoHandling) {
    // The calibration type sets no handling but carries exactly one post-edit method.
    const Request r = request(ID_trans1_calibration_type);
    EXPECT_TRUE(r.only({"CDDVariable::putHandling"}).empty());
    const CDDDefinitionList* list = r.variable->actions(DD_POST_EDIT);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->at(0).getID(), ID_meth_post_edit_trans1_calibration_type);
    // The two last trace lines must be the post-edit list and the availability, so the list is
    // handed over last.
    const Lines tail(r.lines.end() - 2, r.lines.end());
    EXPECT_EQ(tail, (Lines{"CDDVariable::setPostEditActions(1)", kAvailable}));
    // The calibration type defaults to 1.
    EXPECT_EQ(r.variable->typeInfo()->defaultValue()->getInt(), 1);

    // No default on the level values and the held sensor values; the
    // sensor limits are read only.
    for (long id : {ID_trans1_level_lo, ID_trans1_level_hi, ID_trans1_max_sensor_value, ID_trans1_min_sensor_value}) {
        // Four values without any default.
        EXPECT_FALSE(build(id)->typeInfo()->defaultValue().has_value());
    }
    // Both limits are built with no handling decision but must end read only.
    for (long id : {ID_trans1_sensor_high_limit, ID_trans1_sensor_low_limit}) {
        EXPECT_FALSE(request(id).writable());
    }
    // The high limit defaults to 400, like the full pressure.
    EXPECT_EQ(build(ID_trans1_sensor_high_limit)->typeInfo()->defaultValue()->getDouble(), 400.0);
}

TEST_F(TransducerVariablesTest, UnitVariablesWordTheirSharedCodesTheirOwnWay) {
    auto primary = build(ID_trans1_primary_value_unit);
    auto level = build(ID_trans1_level_unit);
    auto dry = build(ID_trans1_dry_calibration_unit_V3H1);
    auto volume = build(ID_trans1_volume_unit_VAH3);
    // Finds the first enumerator with the given code and returns "help/description", or "none"
    // when the code is absent. An empty help therefore gives a string starting with "/".
    const auto help = [](const CDDVariable& v, long code) {
        const CDDEnumeratorSet& set = v.typeInfo()->enumerators();
        for (int i = 0; i < set.count(); ++i)
            if (set.at(i).getValue() == code) return set.at(i).getHelp().str() + "/" + set.at(i).getDescription().str();
        return std::string("none");
    };
    EXPECT_EQ(help(*primary, 1010), "Meters  |de|Meter  |fr|M\xE8tres  |it|Metri  |es|Metros/m");
    EXPECT_EQ(help(*level, 1010), "Meter; SI  |fr|M\xE8tre ; SI  |it|Metri; SI  |es|Metros; SI/m");
    // The dry unit and the level unit share the same wording for metres.
    EXPECT_EQ(help(*dry, 1010), help(*level, 1010));
    // The primary unit's inch description carries its own language section after "inch".
    EXPECT_EQ(help(*primary, 1019), "Inches  |de|Inch  |fr|Pouces  |it|Pollici (in.)  |es|Pulgadas/inch  |de|Zoll");
    EXPECT_EQ(help(*dry, 1019), "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas/inch");
    // The level unit's 1997 has an empty help, so the string starts with the slash.
    EXPECT_EQ(help(*level, 1997), "/Special  |de|Sonder  |fr|Sp\xE9"
                                  "cial  |it|Speciale  |es|Especial");
    // The volume and level units produce the same JSON type, enumerators included.
    EXPECT_EQ(ddhost::objectJson(*volume)["type"], ddhost::objectJson(*level)["type"]);
    EXPECT_EQ(values(level->typeInfo()->enumerators()).size(), 19u);

    auto secondary1 = build(ID_trans1_secondary_value_1_unit);
    // The secondary unit offers three codes in this order and defaults to metres (1010).
    EXPECT_EQ(values(secondary1->typeInfo()->enumerators()), (std::vector<long>{1018, 1010, 1342}));
    EXPECT_EQ(help(*secondary1, 1342), help(*primary, 1342));
    EXPECT_EQ(secondary1->typeInfo()->defaultValue()->getInt(), 1010);

    auto sensor = build(ID_trans1_sensor_unit);
    auto secondary2 = build(ID_trans1_secondary_value_2_unit);
    // The sensor and the second secondary unit share one JSON type with 16 enumerators and default
    // 1137.
    EXPECT_EQ(ddhost::objectJson(*sensor)["type"], ddhost::objectJson(*secondary2)["type"]);
    EXPECT_EQ(sensor->typeInfo()->enumerators().count(), 16);
    EXPECT_EQ(sensor->typeInfo()->defaultValue()->getInt(), 1137);

    // Only the temperature unit has a handling; the matrix units have an
    // empty help, set twice.
    for (long id = ID_trans1_primary_value_unit; id <= ID_trans1_volume_unit_VAH3; ++id) {
        const std::string name = kObjectTable[id].name;
        if (kObjectTable[id].kind != DD_KIND_VARIABLE || name.find("_unit") == std::string::npos) continue;
        SCOPED_TRACE(name);
        const Request r = request(id);
        // The temperature unit is the only one in the range that gets a handling.
        EXPECT_EQ(r.only({"CDDVariable::putHandling"}).empty(), id != ID_trans1_temperature_unit);
        EXPECT_EQ(r.variable->typeInfo()->maxEnumIndex(), 0);
        // Every unit in the range has size 2 and enumerator index 0.
        EXPECT_EQ(r.variable->typeInfo()->size(), 2);
    }
    // A matrix unit clears its help twice, like the empty-calibration matrix entry.
    const Request matrixUnit = request(ID_trans1_volume_unit_VAH3);
    EXPECT_EQ(matrixUnit.only({"CDDVariable::putHelp"}),
              (Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")"}));
}

// ---------------------------------------------------------------------------
// Linearisation type and table control
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, LinearisationTypeAndTableControl) {
    // The enumerator values of the linearisation type come back in stored order.
    const Request type = request(ID_trans1_lin_type);
    const CDDEnumeratorSet& types = type.variable->typeInfo()->enumerators();
    EXPECT_EQ(values(types), (std::vector<long>{0, 1, 240, 241, 242, 20}));
    EXPECT_EQ(types.at(0).getHelp().str(), "Linear  |de|Linear  |fr|Lin\xE9" "aire  |it|Lineare  |es|Lineal");
    // Only the first enumerator, linear, has a help; all the others are empty.
    for (int i = 1; i < types.count(); ++i) {
        EXPECT_EQ(types.at(i).getHelp().str(), "");
    }
    // None of these three sets any handling.
    for (long id : {ID_trans1_lin_type, ID_trans1_lin_diameter, ID_trans1_lin_volume}) {
        EXPECT_TRUE(request(id).only({"CDDVariable::putHandling"}).empty());
    }
    // A negative bound goes through the scratch value; the maximum directly.
    const Request diameter = request(ID_trans1_lin_diameter);
    // The default of 100 is written before the range, and the minimum before the maximum.
    EXPECT_EQ(diameter.only({"CDDType::putM", "CDDType::putDefaultValue"}),
              (Lines{"CDDType::putMaxRangeNo(0)", "CDDType::putDefaultValue(int 100)", "CDDType::putMinValues(0,int -19999)",
                     "CDDType::putMaxValues(0,int 19999)"}));

    auto status = build(ID_trans1_tab_status);
    // Seven status codes with index 6 and no default.
    EXPECT_EQ(values(status->typeInfo()->enumerators()), (std::vector<long>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(status->typeInfo()->maxEnumIndex(), 6);
    EXPECT_FALSE(status->typeInfo()->defaultValue().has_value());

    const Request opCode = request(ID_trans1_tab_op_code);
    EXPECT_FALSE(opCode.variable->typeInfo()->defaultValue().has_value());
    // The op code clears its help twice, has no default, and is writable.
    EXPECT_EQ(opCode.only({"CDDVariable::putHelp"}), (Lines{"CDDVariable::putHelp(\"\")", "CDDVariable::putHelp(\"\")"}));
    EXPECT_TRUE(opCode.writable());

    auto x = build(ID_trans1_tab_x_value);
    auto y = build(ID_trans1_tab_y_value);
    // Only the table's x value is dynamic, although the two share their label and help.
    EXPECT_TRUE(x->classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_FALSE(y->classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_EQ(x->label()->str(), y->label()->str());
    EXPECT_EQ(x->help()->str(), y->help()->str());
}

// ---------------------------------------------------------------------------
// Header, modes and alarm sums: the transducer block's own data beside the
// shared
// ---------------------------------------------------------------------------
TEST_F(TransducerVariablesTest, HeaderCarriesTheTransducerBlocksOwnCodes) {
    // The expected enumerator values, index and default for one header member; -1 marks no
    // default.
    struct Case {
        long id;
        std::vector<long> values;
        long maxIndex;
        int defaultValue;  // -1: none
    };
    // The index is sometimes 0 and sometimes the largest value, so the value is not derived from
    // the enumerators.
    const Case cases[] = {
        {ID_trans1_blk_object, {3}, 3, -1},
        {ID_trans1_blk_parent_class, {4}, 0, 4},
        {ID_trans1_blk_class, {1, 2, 250, 251, 252, 253}, 0, 252},
        {ID_trans1_blk_profile, {16385, 16386, 16513, 16514}, 16514, -1},
        {ID_trans1_blk_profile_rev, {602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 768}, 0, 607},
        {ID_trans1_target_mode, {2, 8, 16, 32, 128}, 128, -1},
        {ID_trans1_normal_mode, {2, 8, 16, 32, 128}, 128, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kObjectTable[c.id].name);
        auto variable = build(c.id);
        const CDDType& type = *variable->typeInfo();
        EXPECT_EQ(values(type.enumerators()), c.values);
        EXPECT_EQ(type.maxEnumIndex(), c.maxIndex);
        // Presence is asserted first, so getInt is called only when a default exists.
        ASSERT_EQ(type.defaultValue().has_value(), c.defaultValue >= 0);
        if (c.defaultValue >= 0) {
            EXPECT_EQ(type.defaultValue()->getInt(), c.defaultValue);
        }
    }
    auto tag = build(ID_trans1_tag_desc);
    // The tag is a 32-byte value with no default and no action list of any kind.
    EXPECT_EQ(tag->typeInfo()->size(), 32);
    EXPECT_FALSE(tag->typeInfo()->defaultValue().has_value());
    // Every action list is checked through its index cast back to the enumeration, up to
    // DD_ACTION_LIST_COUNT.
    for (int which = 0; which < DD_ACTION_LIST_COUNT; ++which) {
        EXPECT_EQ(tag->actions(static_cast<enumDDActionList>(which)), nullptr);
    }
    // Read only but for the tag, the strategy, the alert key and the
    // target mode.
    for (long id = ID_trans1_blk_reserve; id <= ID_trans1_disabled_state_alarm_sum; ++id) {
        SCOPED_TRACE(kObjectTable[id].name);
        // Exactly four members are writable; every other member in the range must be read only.
        const bool writable = id == ID_trans1_tag_desc || id == ID_trans1_strategy || id == ID_trans1_alert_key ||
                              id == ID_trans1_target_mode;
        EXPECT_EQ(request(id).writable(), writable);
    }
    // The unsigned header members have no default, unlike the static
    // revision, the strategy and the alert key.
    EXPECT_FALSE(build(ID_trans1_blk_reserve)->typeInfo()->defaultValue().has_value());
    EXPECT_FALSE(build(ID_trans1_blk_num_view_lists)->typeInfo()->defaultValue().has_value());
    // The static revision defaults to the integer 0.
    EXPECT_EQ(build(ID_trans1_st_rev)->typeInfo()->defaultValue()->getInt(), 0);
}

TEST_F(TransducerVariablesTest, ModesAndAlarmSumsAsBitsWithoutThePrelude) {
    for (long id : {ID_trans1_actual_mode, ID_trans1_permitted_mode}) {
        SCOPED_TRACE(kObjectTable[id].name);
        const Request r = request(id);
        const CDDType& type = *r.variable->typeInfo();
        // Five bit enumerators with a highest index of 128 and no default.
        EXPECT_EQ(type.bitEnumerators().count(), 5);
        EXPECT_EQ(type.maxBitEnumIndex(), 128);
        EXPECT_FALSE(type.defaultValue().has_value());
        // One empty method definition per bit, deleted when the build ends.
        EXPECT_EQ(r.only({"CDDBitEnumerator::putMethod"}).size(), 5u);
    }
    // The actual mode is dynamic; the permitted mode is not.
    EXPECT_TRUE(build(ID_trans1_actual_mode)->classInfo().getClassInfo(DD_CLASS_DYNAMIC));
    EXPECT_FALSE(build(ID_trans1_permitted_mode)->classInfo().getClassInfo(DD_CLASS_DYNAMIC));

    for (long id = ID_trans1_current_state_alarm_sum; id <= ID_trans1_disabled_state_alarm_sum; ++id) {
        SCOPED_TRACE(kObjectTable[id].name);
        const Request r = request(id);
        const CDDType& type = *r.variable->typeInfo();
        // The alarm sums have two bits, 0 and 32768, an index of 0 and a default of 0.
        ASSERT_EQ(type.bitEnumerators().count(), 2);
        EXPECT_EQ(type.bitEnumerators().at(0).getBit(), 0);
        EXPECT_EQ(type.bitEnumerators().at(1).getBit(), 32768);
        EXPECT_EQ(type.maxBitEnumIndex(), 0);
        EXPECT_EQ(type.defaultValue()->getInt(), 0);
        // The label first, twice, then the class flags: no prelude.
        const Lines start(r.lines.begin(), r.lines.begin() + 2);
        // The first recorded line clears the label. The second sets a non-empty label, so no other
        // call precedes them.
        EXPECT_EQ(start[0], "CDDVariable::putLabel(\"\")");
        EXPECT_EQ(start[1].rfind("CDDVariable::putLabel(\"", 0), 0u);
        EXPECT_NE(start[1], start[0]);
    }
}

TEST_F(TransducerVariablesTest, SharedTextsAreTheOtherBlocksBytes) {
    // Each pair must produce the same JSON once the id and name are removed, so every text and
    // type byte matches.
    const std::pair<long, long> same[] = {
        {ID_trans1_blk_dd_reference, ID_phys_blk_dd_reference},
        {ID_trans1_blk_dd_rev, ID_phys_blk_dd_rev},
        {ID_trans1_st_rev, ID_phys_st_rev},
        {ID_trans1_strategy, ID_phys_strategy},
        {ID_trans1_current_state_alarm_sum, ID_phys_current_state_alarm_sum},
        {ID_trans1_primary_value_status_quality, ID_phys_pa_input_value_ui1},
        {ID_trans1_secondary_value_2_status_limit, ID_phys_pa_input_value_ui1_limit},
    };
    for (const auto& [transducer, physical] : same) {
        SCOPED_TRACE(kObjectTable[transducer].name);
        ddhost::Json a = ddhost::objectJson(*build(transducer)), b = ddhost::objectJson(*build(physical));
        // Only identity fields differ between the blocks; everything else must match exactly.
        for (const char* identity : {"id", "name"}) {
            a.erase(identity);
            b.erase(identity);
        }
        EXPECT_EQ(a, b);
    }
    // The modes: the same texts, without the physical block's default.
    auto mode = build(ID_trans1_normal_mode);
    auto physicalMode = build(ID_phys_normal_mode);
    // Only the five descriptions are compared, since the defaults differ between the two modes.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(mode->typeInfo()->enumerators().at(i).getDescription().str(),
                  physicalMode->typeInfo()->enumerators().at(i).getDescription().str());
    EXPECT_EQ(mode->label()->str(), physicalMode->label()->str());
    EXPECT_EQ(mode->help()->str(), physicalMode->help()->str());
}

}  // namespace
