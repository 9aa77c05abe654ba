// The unit relations that choose their unit variable from current values:
// the seven relations of the operating-matrix positions decide on the
// calibration mode (profil_par.std_V3H0) and the operation mode
// (profil_par.std_V2H0), read through members of profil_par; the
// simulation value's relation decides on the simulation mode and, in level
// simulation, the calibration mode, read through their own definitions.
#include <iterator>

#include "core/AttributeCalculation.h"
#include "relations/RelationRecords.h"
#include "variables/ObjectIds.h"

namespace {

constexpr DDVariableRef member(const char* name) { return {ID_profil_par, name}; }

// Deciding values: calibration mode 1 level, 3 pressure, 0 and 2 dry
// calibration; operation mode 0 linear.
constexpr DDVariableRef kCalibrationMode = member("std_V3H0");
constexpr DDVariableRef kOperationMode = member("std_V2H0");

// Unit variables.
constexpr DDVariableRef kLevelUnit = member("std_VAH2");
constexpr DDVariableRef kVolumeUnit = member("std_VAH3");
constexpr DDVariableRef kDryCalibrationUnit = member("std_V3H1");
constexpr DDVariableRef kPressureUnit = member("std_V3H4");
constexpr DDVariableRef kPrimaryValueUnit = {ID_trans1_primary_value_unit};
constexpr DDVariableRef kNoUnit = {ID_VAR_NO_UNIT};

constexpr DDValueTest is(DDVariableRef variable, int constant) { return {variable, DDCmp::EQ, constant}; }
constexpr DDValueTest isNot(DDVariableRef variable, int constant) { return {variable, DDCmp::NE, constant}; }
constexpr DDUnitTest when(DDValueTest test, DDVariableRef unit) { return {{test, {}}, 1, unit}; }
constexpr DDUnitTest when(DDValueTest left, DDValueTest right, DDVariableRef unit) {
    return {{left, right}, 2, unit};
}

// The tests of each relation, tried in order.  Some repeat the unit
// variable of a neighbour or overlap it; each comparison reads its value
// anew, so the order and the repeats decide how often a value is read.
constexpr DDUnitTest kV0H0Tests[] = {
    when(is(kCalibrationMode, 1), is(kOperationMode, 0), kLevelUnit),
    when(is(kCalibrationMode, 1), isNot(kOperationMode, 0), kLevelUnit),
    when(isNot(kCalibrationMode, 3), isNot(kOperationMode, 0), kVolumeUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 0), kDryCalibrationUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 2), kPrimaryValueUnit),
    when(is(kCalibrationMode, 3), kPressureUnit),
};
constexpr DDVariableRef kV0H0Reread[] = {member("std_V0H0")};

// As V0H0 without its second test: level calibration with a linearisation
// gives the volume unit.
constexpr DDUnitTest kV0H5H6Tests[] = {
    when(is(kCalibrationMode, 1), is(kOperationMode, 0), kLevelUnit),
    when(isNot(kCalibrationMode, 3), isNot(kOperationMode, 0), kVolumeUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 0), kDryCalibrationUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 2), kPrimaryValueUnit),
    when(is(kCalibrationMode, 3), kPressureUnit),
};
constexpr DDVariableRef kV0H5H6Reread[] = {member("std_V0H5"), member("std_V0H6")};

constexpr DDUnitTest kV0H9Tests[] = {
    when(is(kCalibrationMode, 1), is(kOperationMode, 0), kLevelUnit),
    when(is(kCalibrationMode, 1), isNot(kOperationMode, 0), kLevelUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 0), kDryCalibrationUnit),
    when(isNot(kOperationMode, 0), is(kCalibrationMode, 0), kDryCalibrationUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 2), kPrimaryValueUnit),
    when(isNot(kOperationMode, 0), is(kCalibrationMode, 2), kPrimaryValueUnit),
};
constexpr DDVariableRef kV0H9Reread[] = {member("std_V0H9"), member("std_V2H2"), member("std_V2H4")};

constexpr DDUnitTest kLevelLoHiTests[] = {
    when(is(kCalibrationMode, 1), is(kOperationMode, 0), kLevelUnit),
    when(is(kCalibrationMode, 1), isNot(kOperationMode, 0), kLevelUnit),
    when(is(kOperationMode, 0), is(kCalibrationMode, 0), kDryCalibrationUnit),
};
constexpr DDVariableRef kLevelLoHiReread[] = {member("std_V0H1"), {ID_trans1_level_lo}, {ID_trans1_level_hi}};

constexpr DDUnitTest kA3_2Tests[] = {
    when(isNot(kCalibrationMode, 3), kVolumeUnit),
};
constexpr DDVariableRef kA3_2Reread[] = {member("std_V2H3"), member("std_V2H5")};

constexpr DDUnitTest kV0H2Tests[] = {
    when(is(kCalibrationMode, 1), kLevelUnit),
    when(is(kCalibrationMode, 0), kDryCalibrationUnit),
    when(is(kCalibrationMode, 2), kDryCalibrationUnit),
};
constexpr DDVariableRef kV0H2Reread[] = {member("std_V0H2")};

constexpr DDUnitTest kOthersTests[] = {
    when(is(kCalibrationMode, 3), kPressureUnit),
    when(isNot(kCalibrationMode, 3), kPressureUnit),
};
constexpr DDVariableRef kOthersReread[] = {
    member("std_V0H8"), member("std_V3H6"), member("std_V3H7"), member("std_V7H0"),   member("std_V7H1"),
    member("std_V7H2"), member("std_VAH6"), member("std_VAH8"), {ID_trans1_cal_point_lo}, {ID_trans1_cal_point_hi},
};

// The simulation value's unit, from the simulation mode (0 off, 1
// pressure, 2 level, 3 volume), each value read once into a local copy;
// the calibration mode is read only in level simulation.
DDVariableRef decideSimulationUnit(CAttributeCalculation& calc, int hostContext, CTempObjectList& temps) {
    const CDDCommonVariant mode = calc.selectValue(hostContext, temps, ID_trans1_simulation_mode_V9H6);
    if (mode == CDDCommonVariant(1)) return kPressureUnit;
    if (mode == CDDCommonVariant(2)) {
        const CDDCommonVariant calibration = calc.selectValue(hostContext, temps, ID_trans1_calibration_type);
        if (calibration == CDDCommonVariant(0)) return kDryCalibrationUnit;
        if (calibration == CDDCommonVariant(2)) return kPrimaryValueUnit;
        return kLevelUnit;
    }
    if (mode == CDDCommonVariant(3)) return kVolumeUnit;
    return kNoUnit;
}
constexpr DDVariableRef kSimulationReread[] = {{ID_trans1_simulation_value_V9H7}};

template <std::size_t T, std::size_t R>
constexpr DDUnitRecord decided(int id, const DDUnitTest (&tests)[T], const DDVariableRef (&reread)[R]) {
    return {.id = static_cast<std::int16_t>(id),
            .unit = kNoUnit,
            .tests = tests,
            .testCount = T,
            .reread = reread,
            .rereadCount = R};
}

constexpr DDUnitRecord kConditionalUnits[] = {
    decided(ID_UNIT_RELATION_V0H0, kV0H0Tests, kV0H0Reread),
    decided(ID_UNIT_RELATION_V0H5_H6, kV0H5H6Tests, kV0H5H6Reread),
    decided(ID_UNIT_RELATION_V0H9_V2H2H4, kV0H9Tests, kV0H9Reread),
    decided(ID_UNIT_RELATION_V0H1_level_lohi, kLevelLoHiTests, kLevelLoHiReread),
    decided(ID_UNIT_RELATION_A3_2, kA3_2Tests, kA3_2Reread),
    decided(ID_UNIT_RELATION_V0H2_V3H3, kV0H2Tests, kV0H2Reread),
    decided(ID_UNIT_RELATION_others, kOthersTests, kOthersReread),
    {.id = ID_TB_SIMULATION_MODE_UNIT,
     .unit = kNoUnit,
     .decide = decideSimulationUnit,
     .reread = kSimulationReread,
     .rereadCount = std::size(kSimulationReread)},
};

}  // namespace

std::span<const DDUnitRecord> ddrel::conditionalUnitRecords() { return kConditionalUnits; }

DD_RELATION_BUILDER(UNIT_RELATION_V0H0, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(UNIT_RELATION_V0H5_H6, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(UNIT_RELATION_V0H9_V2H2H4, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(UNIT_RELATION_V0H1_level_lohi, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(UNIT_RELATION_A3_2, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(UNIT_RELATION_V0H2_V3H3, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(UNIT_RELATION_others, buildUnit, kConditionalUnits)
DD_RELATION_BUILDER(TB_SIMULATION_MODE_UNIT, buildUnit, kConditionalUnits)
