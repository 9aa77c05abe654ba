// Selection of one point of the device's linearisation table, and the
// number of points in use.
//
// The device exposes one table point at a time: trans1_tab_entry holds the
// number of the selected point, counted from 1, and write_trans1_tab_entry
// sends it.  The host holds the table as coordinate pairs counted from 0, so
// pair p is point p + 1.  method_set_tab_entry selects the pair that the
// host names in the method's first parameter; method_set_tab_entry_<N>
// (the pre-read and pre-write action of trans1_tab_x_value_<N>) selects
// pair N.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "methods/SharedStatements.h"
#include "win/text.h"

namespace {

// The statements of every point selection.  The point is sent as it is: no
// method checks it against the range that trans1_tab_entry declares.
void selectTablePoint(CMethodRun& run, int point) {
    sendTablePoint(run, point);
    run.saveValues();
}

template <int Pair>
void selectPair(CMethodRun& run) {
    selectTablePoint(run, Pair + 1);
}

// method_get_actual_number: the number of points stored in the device
// becomes the number of points in use, unchanged.
void takeActualNumber(CMethodRun& run) {
    const long count = run.getLongValue(ID_trans1_tab_actual_number).getLong();
    run.assignLong(ID_trans1_tab_coordinate_number_loc, count);
    run.saveValues();
}

// Reports bad input of the host for method_set_tab_entry.
void reportBadParameter(CAttributeCalculation& calculation, const std::string& problem) {
    calculation.reportError(CStrPP((":   0,  0 : " + problem + " (execute method_set_tab_entry)").c_str()));
}

// An optional sign and one digit or more, nothing else: "5", "-1", "+7".
bool isIntegerLiteral(const std::string& text) {
    const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + digits, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pair number that a value gives: its int, read from a text only when
// the text is an integer literal ("5"); any other text is bad input,
// reported, and gives nothing.
std::optional<int> pairFromValue(CAttributeCalculation& calculation, const CDDCommonVariant& value) {
    if (value.kind() == CDDCommonVariant::STRING) {
        const std::string text = value.getString().str();
        if (!isIntegerLiteral(text)) {
            reportBadParameter(calculation, "point index is not a number: " + winplat::escapeUnprintableCp1252(text));
            return std::nullopt;
        }
    }
    return value.getInt();
}

// The pair number that the method's first parameter gives: with the empty
// name the parameter's value, with any other name (a blank counts) the
// current value of the variable whose identifier the value is.  Bad input
// is reported and gives nothing.
std::optional<int> pairFromParameter(CAttributeCalculation& calculation, int hostContext, CDDObject* method) {
    CDDNamedVariant* parameter = method->getDefinition()->getNamedParameters()->getBegin();
    if (parameter == nullptr) {
        reportBadParameter(calculation, "no parameter");
        return std::nullopt;
    }
    std::optional<int> pair;
    if (parameter->getName().Length() == 0) {
        pair = pairFromValue(calculation, *parameter);
    } else {
        const int id = parameter->getInt();
        if (id < 1 || id > DD_OBJECT_COUNT || calculation.m_definitions[id]->getKind() != DD_KIND_VARIABLE) {
            reportBadParameter(calculation, "parameter names no variable: " + std::to_string(id));
            return std::nullopt;
        }
        // The value is deleted as soon as its number is taken.
        CTempObjectList temps;
        pair = pairFromValue(calculation, *calculation.readValueOf(hostContext, temps, calculation.m_definitions[id]));
    }
    if (!pair) return std::nullopt;
    // The body selects point pair + 1.
    if (*pair == INT_MAX) {
        reportBadParameter(calculation, "point index out of range: " + std::to_string(*pair));
        return std::nullopt;
    }
    return pair;
}

}  // namespace

// The stub reads the parameter (and the variable's current value) before the
// body asks the host for its builtins object; bad input ends the run with -1
// before that.
int CAttributeCalculation::exec_method_set_tab_entry(int hostContext, CDDObject* method, int methodArgument,
                                                     bool ignoreAbort) {
    const std::optional<int> pair = pairFromParameter(*this, hostContext, method);
    if (!pair) return -1;
    return run_method_set_tab_entry(*pair, hostContext, method, methodArgument, ignoreAbort, m_host);
}

int CAttributeCalculation::run_method_set_tab_entry(int pointIndex, int hostContext, CDDObject* method,
                                                    int methodArgument, bool ignoreAbort, IAttributeCalcHost* host) {
    return runMethod(*this, DDMethodCall{hostContext, method, methodArgument, ignoreAbort, host},
                     [pointIndex](CMethodRun& run) { selectTablePoint(run, pointIndex + 1); });
}

DD_RUN(method_get_actual_number, takeActualNumber)

// Member N selects pair N.
#define DD_PAIR_MEMBER(n) DD_RUN(method_set_tab_entry_##n, selectPair<n>)
DD_PAIR_MEMBER(0)
DD_PAIR_MEMBER(1)
DD_PAIR_MEMBER(2)
DD_PAIR_MEMBER(3)
DD_PAIR_MEMBER(4)
DD_PAIR_MEMBER(5)
DD_PAIR_MEMBER(6)
DD_PAIR_MEMBER(7)
DD_PAIR_MEMBER(8)
DD_PAIR_MEMBER(9)
DD_PAIR_MEMBER(10)
DD_PAIR_MEMBER(11)
DD_PAIR_MEMBER(12)
DD_PAIR_MEMBER(13)
DD_PAIR_MEMBER(14)
DD_PAIR_MEMBER(15)
DD_PAIR_MEMBER(16)
DD_PAIR_MEMBER(17)
DD_PAIR_MEMBER(18)
DD_PAIR_MEMBER(19)
DD_PAIR_MEMBER(20)
DD_PAIR_MEMBER(21)
DD_PAIR_MEMBER(22)
DD_PAIR_MEMBER(23)
DD_PAIR_MEMBER(24)
DD_PAIR_MEMBER(25)
DD_PAIR_MEMBER(26)
DD_PAIR_MEMBER(27)
DD_PAIR_MEMBER(28)
DD_PAIR_MEMBER(29)
DD_PAIR_MEMBER(30)
#undef DD_PAIR_MEMBER
