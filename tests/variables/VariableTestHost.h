// A calculation object with every object defined into a reference host,
// and what the variable tests look at: the library trace with the host's
// calls merged in ("host getCurrentValue 360") and condensed into steps,
// the host context of every current-value request, the values of a built
// variable's enumerators, and a fixture that builds variables as the host
// asks for them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CallRecorder.h"
#include "DefinedModule.h"
#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"
#include "ddhost/Render.h"

namespace vartest {

class ContextHost : public ddhost::RefHost {
public:
    CDDCommonVariant* getCurrentValue(int hostContext, CDDDefinition* variable) override {
        contexts.push_back(hostContext);
        return RefHost::getCurrentValue(hostContext, variable);
    }
    std::vector<int> contexts;
};

// Collects the library trace and the host's calls in one list while it
// lives.
using Recorder = CallRecorder;

// The values of a built variable's enumerators and bit enumerators, in
// order.
inline std::vector<long> values(const CDDEnumeratorSet& set) {
    std::vector<long> out;
    for (int i = 0; i < set.count(); ++i) out.push_back(set.at(i).getValue());
    return out;
}
inline std::vector<long> bits(const CDDBitEnumeratorSet& set) {
    std::vector<long> out;
    for (int i = 0; i < set.count(); ++i) out.push_back(set.at(i).getBit());
    return out;
}

// Whether `text` holds `part`.
inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Condenses a trace into its steps, one letter per run of calls of one
// step: l label, h help, c class flags, t type, s size, n numeric
// attributes, i enumeration index, d default, r range, v enumerators,
// u constant unit, w handling, a action list (made or handed over),
// "." attributes available.  With `reads`, every current value read stands
// where it is read, as "<identifier>".  Other calls are left out.
inline std::string steps(const std::vector<std::string>& lines, bool reads = false) {
    const auto starts = [](const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; };
    std::string out;
    for (const std::string& line : lines) {
        char step = 0;
        if (starts(line, "CDDVariable::putLabel"))
            step = 'l';
        else if (starts(line, "CDDVariable::putHelp"))
            step = 'h';
        else if (starts(line, "CDDVariableClass::putClassInfo"))
            step = 'c';
        else if (starts(line, "CDDVariable::setTypeInfo"))
            step = 't';
        else if (starts(line, "CDDType::putSize"))
            step = 's';
        else if (starts(line, "CDDType::putScalingFactor") || starts(line, "CDDType::putDisplayFormat") ||
                 starts(line, "CDDType::putEditFormat") || starts(line, "CDDType::putMaxRangeNo"))
            step = 'n';
        else if (starts(line, "CDDType::putMaxEnumIndex") || starts(line, "CDDType::putMaxBitEnumIndex"))
            step = 'i';
        else if (starts(line, "CDDType::putDefaultValue"))
            step = 'd';
        else if (starts(line, "CDDType::putMinValues") || starts(line, "CDDType::putMaxValues"))
            step = 'r';
        else if (starts(line, "CDDEnumeratorSet::Add"))
            step = 'v';
        else if (starts(line, "CDDVariable::putConstantUnit"))
            step = 'u';
        else if (starts(line, "CDDVariable::putHandling"))
            step = 'w';
        else if (starts(line, "new CDDDefinitionList") ||
                 (starts(line, "CDDVariable::set") && line.find("Actions(") != std::string::npos))
            step = 'a';
        else if (starts(line, "CDDObject::putAttributesAvailable"))
            step = '.';
        else if (reads && starts(line, "host getCurrentValue "))
            out += "<" + line.substr(21) + ">";
        if (step && (out.empty() || out.back() != step)) out += step;
    }
    return out;
}

struct Defined : DefinedModule<ContextHost> {
    // A fresh copy of the registered variable, as the host hands it over.
    std::unique_ptr<CDDVariable> variable(long id) const { return copyOf<CDDVariable>(id); }
    void set(long id, const CDDCommonVariant& value) { host.setValue(id, value); }
};

// A test of variables built through the calculation object, as the host
// asks for them.
class VariableRequests : public ::testing::Test {
protected:
    // The host's request: a copy of the registered variable, its
    // attributes calculated through the calculation object.
    std::unique_ptr<CDDVariable> build(long id, int hostContext = 3) {
        auto variable = d.variable(id);
        EXPECT_EQ(d.calc.CalculateAttributes(hostContext, variable.get()), variable.get());
        return variable;
    }
    // The same, with the library trace and the host's calls recorded.
    std::unique_ptr<CDDVariable> build(long id, Recorder& recorder) {
        auto variable = d.variable(id);
        recorder.lines.clear();
        d.calc.CalculateAttributes(3, variable.get());
        return variable;
    }

    // A built variable against its entry in the object table: attributes
    // available, the given type, the class flags of the entry's mask, a
    // label, and what its type needs (a size, enumerators).
    static void expectAsDefined(const CDDVariable& variable, long id, enumDDVariableType type) {
        EXPECT_TRUE(variable.getAttributesAvailable());
        ASSERT_NE(variable.typeInfo(), nullptr);
        EXPECT_EQ(variable.typeInfo()->getType(), type);
        for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
            EXPECT_EQ(variable.classInfo().getClassInfo(flag), ((kObjectTable[id].classMask >> flag) & 1) != 0) << flag;
        EXPECT_TRUE(variable.label().has_value());
        const CDDType& t = *variable.typeInfo();
        if (t.getType() != DD_TYPE_FLOAT && t.getType() != DD_TYPE_TIME_STAMP) {
            EXPECT_GT(t.size().value_or(0), 0);
        }
        if (t.getType() == DD_TYPE_ENUMERATED) {
            EXPECT_GT(t.enumerators().count(), 0);
        }
        if (t.getType() == DD_TYPE_BIT_ENUMERATED) {
            EXPECT_GT(t.bitEnumerators().count(), 0);
        }
    }

    // Builds a variable and, when it is enumerated or bit-enumerated,
    // checks the rule of its maximum index: without a default the largest
    // value (a bit taken as an unsigned 32-bit number), with one 0, unless
    // `largestDespiteDefault`.  Answers whether the variable is enumerated.
    bool expectMaximumIndexRule(long id, bool largestDespiteDefault, int hostContext = 3) {
        auto variable = build(id, hostContext);
        const CDDType& type = *variable->typeInfo();
        const bool bitEnumerated = type.getType() == DD_TYPE_BIT_ENUMERATED;
        if (type.getType() != DD_TYPE_ENUMERATED && !bitEnumerated) return false;
        unsigned long largest = 0;
        for (long v : bitEnumerated ? bits(type.bitEnumerators()) : values(type.enumerators()))
            largest = std::max(largest, static_cast<unsigned long>(static_cast<std::uint32_t>(v)));
        const std::optional<long>& index = bitEnumerated ? type.maxBitEnumIndex() : type.maxEnumIndex();
        EXPECT_TRUE(index.has_value());
        if (!type.defaultValue() || largestDespiteDefault)
            EXPECT_EQ(index, ddlib::to32(static_cast<long>(largest)));
        else
            EXPECT_EQ(index, 0);
        return true;
    }

    // A second request for the same object gives the same attributes.
    void expectSecondRequestAlike(long id, int hostContext = 3) {
        auto variable = build(id, hostContext);
        const auto first = ddhost::objectJson(*variable);
        d.calc.CalculateAttributes(hostContext, variable.get());
        EXPECT_EQ(ddhost::objectJson(*variable), first);
    }

    // The variables that one part of the module builds (group 2, 8 or 9 of
    // object_table.def), in identifier order.
    static std::vector<long> variablesOf(int group) {
        std::vector<long> ids;
        for (int id = 1; id <= DD_OBJECT_COUNT; ++id)
            if (kObjectTable[id].group == group) ids.push_back(id);
        return ids;
    }

    Defined d;
};

}  // namespace vartest
