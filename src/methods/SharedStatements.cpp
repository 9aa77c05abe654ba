/*
 * Short statement sequences that several method bodies call on a CMethodRun: each reads or assigns
 * host variables, saves, aborts or sends a write command, and none keeps state of its own between
 * calls.
 */
#include "methods/SharedStatements.h"

#include "methods/DeviceCodes.h"

void saveValuesOnly(CMethodRun& run) { run.saveValues(); }

void saveIfAnsweredThenAbort(CMethodRun& run, int answer) {
    if (answer != 0) run.saveValues();
    run.abortMethod();
}

void copyUnit(CMethodRun& run, int from, int target) {
    const long unit = run.getLongValue(from).getLong();
    run.assignLong(target, unit);
}

void assignCalibrationTypeUnit(CMethodRun& run, long type, int target) {
    switch (type) {
    case kCalibrationDry: copyUnit(run, ID_trans1_dry_calibration_unit_V3H1, target); break;
    case kCalibrationLevel: copyUnit(run, ID_trans1_level_unit, target); break;
    case kCalibrationPerCent: run.assignLong(target, kUnitPerCent); break;
    default: break;  // the unit keeps its value
    }
}

void sendTablePoint(CMethodRun& run, int point) {
    // The entry is assigned before the write, so the command sends the newly selected point number
    // and not the previous one.
    run.assignInt(ID_trans1_tab_entry, point);
    run.writeCommand(ID_write_trans1_tab_entry);
}
