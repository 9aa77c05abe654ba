// The reset of a pair of drag pointers (minimum and maximum) of the
// transducer block: the routine that reset_temperatur_pointer and
// reset_pressure_pointer share.
#pragma once

#include <functional>

#include "methods/MethodRun.h"

// The two write commands of one pair of pointers.
struct DDPointerPair {
    int maxCommand;
    int minCommand;
};

inline constexpr DDPointerPair kTemperaturePointers = {ID_write_trans1_max_temperature, ID_write_trans1_min_temperature};
inline constexpr DDPointerPair kPressurePointers = {ID_write_trans1_max_sensor_value, ID_write_trans1_min_sensor_value};

// A status of 3000 or more after a write means that the write failed.
inline constexpr int kWriteFailedStatus = 3000;

// Where the write check takes the outcome of a write: called after each
// write command and its abort check, with the body's local `status` and the
// command just sent; the check then compares `status`.
using DDWriteOutcome = std::function<void(CIntLocal& status, int command)>;

// The outcome as the methods take it: the builtins report none, so `status`
// keeps its value (0, since no statement assigns it) and every write passes
// its check.
void keepStatus(CIntLocal& status, int command);

// The statements of a pointer reset: the user picks the pointer (maximum,
// minimum or both) and confirms; the matching commands are sent, each
// followed by the write check, and the outcome is shown.  Declining shows
// the abort text and ends normally.
void resetPointers(CMethodRun& run, const DDPointerPair& pointers, const DDWriteOutcome& outcome = keepStatus);
