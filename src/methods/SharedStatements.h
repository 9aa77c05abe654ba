// Statements that bodies of several families share.
#pragma once

#include "methods/MethodRun.h"

// The whole statement list of the methods that only save the assigned
// values.
void saveValuesOnly(CMethodRun& run);

// The end of a method that has registered meth_abort and prompted: an
// answer other than 0 saves the values; then the method abort statement ends
// the run, so that the host runs meth_abort also after a successful entry.
[[noreturn]] void saveIfAnsweredThenAbort(CMethodRun& run, int answer);

// Assigns to `target` the unit that variable `from` holds.
void copyUnit(CMethodRun& run, int from, int target);

// Assigns to `target` the unit of calibration type `type`: the host's
// dry-calibration unit (type 0) or level unit (type 1), read for the
// assignment, or "%" (type 2).  Any other type assigns nothing.
void assignCalibrationTypeUnit(CMethodRun& run, long type, int target);

// Selects point `point` of the linearisation table in the device (points
// count from 1): trans1_tab_entry takes it and write_trans1_tab_entry sends it.
void sendTablePoint(CMethodRun& run, int point);
