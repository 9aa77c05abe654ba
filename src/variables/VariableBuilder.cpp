// The variable builder.
#include "variables/VariableBuilder.h"

#include <memory>

namespace {

// The steps of a build.  The common order is that of the enumeration from
// kLabel on; a record's order flags move single steps.
enum Step : std::uint8_t {
    // Numbered steps that Build::step runs; kPrelude is placed only by the alarm-sum order flag,
    // and kStepCount sizes the order array and is never itself a step.
    kPrelude,
    kLabel,
    kHelp,
    kClass,
    kType,
    kSize,
    kNumeric,
    kIndex,
    kDefault,
    kRange,
    kValues,
    kChosenType,
    kUnit,
    kHandling,
    kActions,
    kStepCount
};

// A fixed-capacity list of steps that orderOf edits in place; the array holds kStepCount entries,
// enough for the fourteen steps from kLabel on plus kPrelude.
struct StepOrder {
    Step steps[kStepCount];
    int count = 0;

    int find(Step s) const {
        for (int i = 0; i < count; ++i)
            if (steps[i] == s) return i;
        return -1;
    }
    // Expects s to be present; the entries after it shift left one place.
    void remove(Step s) {
        const int at = find(s);
        for (int i = at; i + 1 < count; ++i) steps[i] = steps[i + 1];
        --count;
    }
    // Shifts entries from position at onward right one place; the caller keeps count below
    // kStepCount.
    void insertAt(int at, Step s) {
        for (int i = count; i > at; --i) steps[i] = steps[i - 1];
        steps[at] = s;
        ++count;
    }
    // The anchor is looked up after s is removed, so its index is the one it has once the gap
    // closes.
    void moveBefore(Step s, Step anchor) {
        remove(s);
        insertAt(find(anchor), s);
    }
    void moveAfter(Step s, Step anchor) {
        remove(s);
        insertAt(find(anchor) + 1, s);
    }
};

// Flags apply in this fixed sequence, so later moves anchor on positions set by earlier ones: with
// 32|1 the handling first follows the class, then the class moves before the label, giving Class,
// Label, Help, Handling, Type and so on. Example with 16 alone: Index, Default, Range, Values
// becomes Index, Range, Default, Values. No flag moves kType, and every step that uses type()
// stays after it.
StepOrder orderOf(std::uint8_t flags) {
    StepOrder order;
    for (int s = kLabel; s < kStepCount; ++s) order.steps[order.count++] = static_cast<Step>(s);
    if (flags & DD_ORDER_RANGE_BEFORE_DEFAULT) order.moveBefore(kRange, kDefault);
    if (flags & DD_ORDER_HANDLING_AFTER_CLASS) order.moveAfter(kHandling, kClass);
    if (flags & DD_ORDER_ACTIONS_BEFORE_HANDLING) order.moveBefore(kActions, kHandling);
    if (flags & DD_ORDER_UNIT_AFTER_HANDLING) order.moveAfter(kUnit, kHandling);
    if (flags & DD_ORDER_CLASS_BEFORE_LABEL) order.moveBefore(kClass, kLabel);
    if (flags & DD_ORDER_ALARM_SUM_PRELUDE) order.insertAt(0, kPrelude);
    return order;
}

bool isNumeric(enumDDVariableType type) {
    return type == DD_TYPE_FLOAT || type == DD_TYPE_INTEGER || type == DD_TYPE_UNSIGNED;
}

// Non-numeric types get the empty text; chooseTypeAttributes can ask for it whatever the type.
const char* constantFormat(enumDDVariableType type) {
    switch (type) {
        case DD_TYPE_FLOAT:
            return "%G";
        case DD_TYPE_INTEGER:
            return "%d";
        case DD_TYPE_UNSIGNED:
            return "%u";
        default:
            return "";
    }
}

// The value's kind picks the constructor: INT is narrowed to int, and NONE yields a
// default-constructed variant.
CDDCommonVariant variantOf(const DDValue& value) {
    switch (value.kind) {
        case DDValueKind::INT:
            return CDDCommonVariant(static_cast<int>(value.i));
        case DDValueKind::DOUBLE:
            return CDDCommonVariant(value.d);
        case DDValueKind::TEXT:
            return CDDCommonVariant(value.text);
        case DDValueKind::NONE:
            break;
    }
    return CDDCommonVariant();
}

// Text and absent values never count as negative.
bool isNegative(const DDValue& value) {
    return (value.kind == DDValueKind::INT && value.i < 0) || (value.kind == DDValueKind::DOUBLE && value.d < 0);
}

// One build: the builder-local state of a request and its steps.
class Build {
public:
    // The record is held by reference, so it must outlive the build.
    Build(CAttributeCalculation& calc, int hostContext, CDDVariable& variable, const DDVariableRecord& record)
        : m_calc(calc), m_hostContext(hostContext), m_variable(variable), m_record(record) {}

    // Runs every step of the record's order once, then marks the attributes available.
    void run() {
        const StepOrder order = orderOf(m_record.order);
        for (int i = 0; i < order.count; ++i) step(order.steps[i]);
        m_variable.putAttributesAvailable(true);
    }

private:
    void step(Step s) {
        const DDVariableRecord& r = m_record;
        switch (s) {
            case kPrelude:
                // Clears the label, resets the class information and sets the contained flag
                // before the ordinary steps run.
                m_variable.putLabel("");
                m_calc.resetVariableClassInfo(m_variable.getClass());
                m_variable.getClass()->putClassInfo(DD_CLASS_CONTAINED, true);
                break;
            case kLabel:
                // The empty label is put even when the record has a label, so a record without one
                // still ends with the empty label.
                m_variable.putLabel("");
                if (r.label) m_variable.putLabel(r.label);
                break;
            case kHelp:
                if (r.help) {
                    m_variable.putHelp("");
                    m_variable.putHelp(r.help);
                }
                break;
            case kClass:
                m_calc.resetVariableClassInfo(m_variable.getClass());
                // Only the bits below DD_CLASS_FLAG_COUNT are read; for example, a mask of 0b101
                // sets flags 0 and 2 after the reset.
                for (int flag = 0; flag < DD_CLASS_FLAG_COUNT; ++flag)
                    if (r.classMask & (1u << flag)) m_variable.getClass()->putClassInfo(flag, true);
                break;
            case kType:
                m_variable.setTypeInfo(new CDDType(r.type));
                break;
            case kSize:
                // Float and time-stamp types get no size call.
                if (r.type != DD_TYPE_FLOAT && r.type != DD_TYPE_TIME_STAMP) type()->putSize(r.size);
                break;
            case kNumeric:
                if (isNumeric(r.type)) {
                    type()->putScalingFactor(1.0);
                    type()->putDisplayFormat(constantFormat(r.type));
                    type()->putEditFormat(constantFormat(r.type));
                    const bool ranged = r.minimum.kind != DDValueKind::NONE || r.maximum.kind != DDValueKind::NONE;
                    // The maximum range number is 0 when either bound is present and -1 when
                    // neither is.
                    type()->putMaxRangeNo(ranged ? 0 : -1);
                }
                break;
            case kIndex:
                // Only the two enumerated types get an index; for any other type maxIndex is
                // ignored.
                if (r.type == DD_TYPE_ENUMERATED) type()->putMaxEnumIndex(static_cast<long>(r.maxIndex));
                if (r.type == DD_TYPE_BIT_ENUMERATED) type()->putMaxBitEnumIndex(static_cast<long>(r.maxIndex));
                break;
            case kDefault:
                if (r.defaultValue.kind != DDValueKind::NONE) type()->putDefaultValue(variantOf(r.defaultValue));
                break;
            case kRange:  // a bound below zero goes through the scratch value
                if (r.minimum.kind != DDValueKind::NONE) {
                    if (isNegative(r.minimum)) {
                        m_scratch = variantOf(r.minimum);
                        type()->putMinValues(0, m_scratch);
                    } else {
                        type()->putMinValues(0, variantOf(r.minimum));
                    }
                }
                if (r.maximum.kind != DDValueKind::NONE) {
                    if (isNegative(r.maximum)) {
                        m_scratch = variantOf(r.maximum);
                        type()->putMaxValues(0, m_scratch);
                    } else {
                        type()->putMaxValues(0, variantOf(r.maximum));
                    }
                }
                break;
            case kValues:
                addValueSet();
                break;
            case kChosenType:
                chooseTypeAttributes();
                break;
            case kUnit:
                // With a unit "a" and a choice that yields the text "b", the calls are "", "a" and
                // then "b"; a choice that yields no text leaves "a".
                if (r.unit || r.unitChoice) m_variable.putConstantUnit("");
                if (r.unit) m_variable.putConstantUnit(r.unit);
                if (r.unitChoice) {
                    const DDValue unit = choose(*r.unitChoice);
                    if (unit.kind == DDValueKind::TEXT) m_variable.putConstantUnit(unit.text);
                }
                break;
            case kHandling:
                setHandling();
                break;
            case kActions:
                for (int i = 0; i < r.actionListCount; ++i) setActionList(r.actions[i]);
                break;
            // Never placed in an order by orderOf.
            case kStepCount:
                break;
        }
    }

    // Valid only after the kType step has set the type information.
    CDDType* type() { return m_variable.getTypeInfo(); }

    // Conditions are evaluated through the calculation object with this build's host context and
    // temporary list.
    bool holds(const DDCondition& condition) { return m_calc.evaluate(m_hostContext, m_temps, condition); }

    // Runs a choice; the result is the chosen case's value, the
    // selection's default, or NONE.
    DDValue choose(const DDChoice& choice) {
        // Without a test the whenHolds selection runs and no condition is evaluated.
        const DDSelection& selection = !choice.test || holds(*choice.test) ? choice.whenHolds : choice.whenFails;
        if (selection.variable == 0) return {};
        // The selector variable is read once; each case's match is turned into an int variant and
        // compared, and the first equal case wins. Example: cases 1→"a" and 2→"b" with selector 2
        // give "b"; selector 3 gives otherwise, which may be NONE.
        const CDDCommonVariant selector = m_calc.selectValue(m_hostContext, m_temps, selection.variable);
        for (int i = 0; i < selection.caseCount; ++i)
            if (selector == CDDCommonVariant(static_cast<int>(selection.cases[i].match)))
                return selection.cases[i].result;
        return selection.otherwise;
    }

    void chooseTypeAttributes() {
        const DDVariableRecord& r = m_record;
        if (r.displayFormat) {
            // The type's constant format is the fallback, replaced only when the choice yields
            // text.
            m_format = constantFormat(r.type);
            const DDValue format = choose(*r.displayFormat);
            if (format.kind == DDValueKind::TEXT) m_format = format.text;
            type()->putDisplayFormat(m_format);
        }
        if (r.scalingFactor) {
            // The factor starts at 1 and is replaced only by an int or double result; for example,
            // ddInt(10) is put as 10.0. This overwrites any negative bound left in m_scratch by
            // the range step.
            m_scratch = CDDCommonVariant(1);
            const DDValue factor = choose(*r.scalingFactor);
            if (factor.kind == DDValueKind::INT || factor.kind == DDValueKind::DOUBLE) m_scratch = variantOf(factor);
            type()->putScalingFactor(m_scratch.getDouble());
        }
    }

    void addValueSet() {
        const DDVariableRecord& r = m_record;
        if (!r.runs) {
            // Without runs the single table is added whole, in order.
            addEntries(r.entries, r.entryCount);
            return;
        }
        // Outcome of each value test once it has been evaluated: 0 not yet,
        // 1 holds, -1 fails.
        std::int8_t outcome[128] = {};
        for (int i = 0; i < r.runCount; ++i) {
            const DDValueRun& run = r.runs[i];
            if (run.test != 0) {
                const int k = run.test > 0 ? run.test : -run.test;
                if (outcome[k - 1] == 0) outcome[k - 1] = holds(r.valueTests[k - 1]) ? 1 : -1;
                // Skips the run when its sign disagrees with the cached outcome; for runs +1 then
                // -1, test 1 is evaluated at the first run, and exactly one of the two runs is
                // added.
                if ((run.test > 0) != (outcome[k - 1] > 0)) continue;
            }
            addEntries(run.entries, run.count);
        }
    }

    void addEntries(const DDEnumEntry* entries, int count) {
        for (int i = 0; i < count; ++i) {
            // The record's type, not the entry, decides which kind of value each entry becomes.
            switch (m_record.type) {
                case DD_TYPE_ENUMERATED:
                    addEnumerator(entries[i]);
                    break;
                case DD_TYPE_BIT_ENUMERATED:
                    addBitEnumerator(entries[i]);
                    break;
                default:
                    addDedicatedValue(entries[i]);
                    break;
            }
        }
    }

    void addEnumerator(const DDEnumEntry& entry) {
        std::unique_ptr<CDDEnumerator> enumerator(new CDDEnumerator());
        enumerator->putValue(static_cast<long>(entry.value));
        // A nonzero descriptionFrom reads that variable's current value through the host; this
        // happens after the value is put.
        if (entry.descriptionFrom != 0)
            enumerator->putDescription(m_calc.readValue(m_hostContext, m_temps, entry.descriptionFrom)->getString());
        else
            enumerator->putDescription(entry.description);
        enumerator->putHelp(entry.help);
        // The unique_ptr deletes the enumerator when the method returns.
        type()->getEnumeratorSet()->Add(*enumerator);
    }

    void addBitEnumerator(const DDEnumEntry& entry) {
        std::unique_ptr<CDDBitEnumerator> bit(new CDDBitEnumerator(static_cast<long>(entry.value)));
        bit->putDescription(entry.description);
        bit->putHelp(entry.help);
        // The method is an empty definition held in this build's temporary list.
        bit->putMethod(*m_temps.keep(new CDDDefinition()));
        type()->getBitEnumeratorSet()->Add(*bit);
    }

    void addDedicatedValue(const DDEnumEntry& entry) {
        std::unique_ptr<CDDDedicatedValue> value(
            new CDDDedicatedValue(CDDCommonVariant(static_cast<int>(entry.value))));
        value->putDescription(entry.description);
        value->putHelp(entry.help);
        type()->getDedicatedValues()->Add(*value);
    }

    void setHandling() {
        const DDVariableRecord& r = m_record;
        switch (r.handling) {
            // Returns before the reset, so the variable's handling is left as it stood.
            case DDHandling::NONE:
                return;
            case DDHandling::READ:
                m_calc.resetVariableHandling(&m_variable);
                m_variable.putHandling(DD_HANDLING_READ, true);
                return;
            case DDHandling::READ_WRITE:
                m_calc.resetVariableHandling(&m_variable);
                m_variable.putHandling(DD_HANDLING_READ, true);
                m_variable.putHandling(DD_HANDLING_WRITE, true);
                return;
            case DDHandling::CHOSEN:
                m_calc.resetVariableHandling(&m_variable);
                // CHOSEN requires a non-null writableWhen, which is dereferenced here; when it
                // holds, write is set before read.
                if (holds(*r.writableWhen)) {
                    m_variable.putHandling(DD_HANDLING_WRITE, true);
                    m_variable.putHandling(DD_HANDLING_READ, true);
                } else {
                    m_variable.putHandling(DD_HANDLING_READ, true);
                }
                return;
        }
    }

    void setActionList(const DDActionList& actions) {
        std::unique_ptr<CDDDefinitionList> list(new CDDDefinitionList());
        for (int i = 0; i < actions.count; ++i) {
            const DDAction& action = actions.methods[i];
            // Each method number indexes the calculation object's definitions; a method whose
            // onlyWhen fails is left out, but the list is still handed over.
            if (!action.onlyWhen || holds(*action.onlyWhen)) list->Add(*m_calc.m_definitions[action.method], -1, -1);
        }
        switch (actions.which) {
            case DD_PRE_READ:
                // release hands the list to the variable; only for DD_ACTION_LIST_COUNT does the
                // unique_ptr keep it and delete it on return.
                m_variable.setPreReadActions(list.release());
                break;
            case DD_POST_READ:
                m_variable.setPostReadActions(list.release());
                break;
            case DD_PRE_WRITE:
                m_variable.setPreWriteActions(list.release());
                break;
            case DD_POST_WRITE:
                m_variable.setPostWriteActions(list.release());
                break;
            case DD_POST_EDIT:
                m_variable.setPostEditActions(list.release());
                break;
            case DD_ACTION_LIST_COUNT:
                break;
        }
    }

    CAttributeCalculation& m_calc;
    // Passed to every host read and condition evaluation of this build.
    const int m_hostContext;
    CDDVariable& m_variable;
    const DDVariableRecord& m_record;

    // Builder-local state, created when the build starts.
    CDDCommonVariant m_scratch;  // chosen scaling factor, negative bounds
    // Holds the chosen format text while it is put.
    CStrPP m_format;             // chosen display format
    CTempObjectList m_temps;     // values read, empty method definitions
};

}  // namespace

CDDObject* buildVariable(CAttributeCalculation& calc, int hostContext, CDDObject* object,
                         const DDVariableRecord& record) {
    // The object must be a CDDVariable; it is cast without a check, and the same pointer is
    // returned.
    Build build(calc, hostContext, *static_cast<CDDVariable*>(object), record);
    build.run();
    return object;
}
