// Level calibration: the post-edit action of the calibration type, the entry
// of the empty and full calibration points, and the post-read actions that
// give the two local dry-calibration unit variables their only unit code.
#include "methods/DeviceCodes.h"
#include "methods/MethodTexts.h"
#include "methods/SharedStatements.h"

namespace {

// meth_post_edit_trans1_calibration_type: while offline, the unit of the
// primary value follows the calibration type.
void postEditCalibrationType(CMethodRun& run) {
    if (run.getIntValue(ID_is_online).getLong() != 0) return;
    assignCalibrationTypeUnit(run, run.getIntValue(ID_trans1_calibration_type).getLong(), ID_trans1_primary_value_unit);
    run.saveValues();
}

// The entry of one calibration point: the variable that the user enters and
// the prompt, whose "%{0}" shows the unit that applies to the calibration
// type.
struct DDCalibrationPoint {
    int variable;
    const char* prompt;
};

constexpr DDCalibrationPoint kEmptyCalibration = {ID_trans1_emtpy_calibration_V0H1, kEmptyCalibrationPrompt};
constexpr DDCalibrationPoint kFullCalibration = {ID_trans1_full_calibration_V0H2, kFullCalibrationPrompt};

// The empty and the full calibration: fetch the calibration type and its
// unit from the device, let the user enter the point, save an entered value.
// Calibration type 1 (level) enters in the level unit, every other type (0,
// 2, 3 or any value) in the dry-calibration unit.  Both end through the
// method abort statement, also after a successful entry.
void enterCalibrationPoint(CMethodRun& run, const DDCalibrationPoint& point) {
    CIntLocal ret(run, "ret");
    CLongArrayLocal<1> var_id(run, "var_id");

    run.addAbortMethod(ID_meth_abort);
    run.readCommand(ID_read_trans1_calibration_type);
    if (run.getIntValue(ID_trans1_calibration_type).getLong() == kCalibrationLevel) {
        run.readCommand(ID_read_trans1_level_unit);
        var_id[0] = run.getVarId(ID_trans1_level_unit).getLong();
    } else {
        run.readCommand(ID_read_trans1_dry_calibration_unit_V3H1);
        var_id[0] = run.getVarId(ID_trans1_dry_calibration_unit_V3H1).getLong();
    }
    ret = run.getDevVarValue(point.prompt, var_id.data(), point.variable).getInt();
    saveIfAnsweredThenAbort(run, ret);
}

// A local dry-calibration unit variable and its only unit code.
struct DDFixedUnit {
    int variable;
    long unitCode;
};

constexpr DDFixedUnit kPerCentUnit = {ID_local_dry_calibration_per_cent_unit, kUnitPerCent};
constexpr DDFixedUnit kPerMeterUnit = {ID_local_dry_calibration_per_meter, kUnitMeter};

void assignFixedUnit(CMethodRun& run, const DDFixedUnit& unit) {
    run.assignLong(unit.variable, unit.unitCode);
    run.saveValues();
}

}  // namespace

DD_RUN(meth_post_edit_trans1_calibration_type, postEditCalibrationType)
DD_RUN(meth_emtpy_calibration_V0H1, [](CMethodRun& run) { enterCalibrationPoint(run, kEmptyCalibration); })
DD_RUN(meth_full_calibration_V0H2, [](CMethodRun& run) { enterCalibrationPoint(run, kFullCalibration); })
DD_RUN(meth_local_dry_calibration_per_cent_unit, [](CMethodRun& run) { assignFixedUnit(run, kPerCentUnit); })
DD_RUN(meth_local_dry_calibration_per_meter, [](CMethodRun& run) { assignFixedUnit(run, kPerMeterUnit); })
