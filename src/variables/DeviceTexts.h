// Texts that variables of several parts of the device description share.
#pragma once

// Label and help of the write lock, of its backup and diagnostic copies
// and of the write lock's operating-matrix placeholder.
extern const char kWriteLockingLabel[];
extern const char kWriteLockingHelp[];

// Helps of the held maximum sensor value and maximum temperature, which the
// transducer block's variables and their operating-matrix places (V7H2,
// V7H4) share.
extern const char kMaxSensorValueHelp[];
extern const char kMaxTemperatureHelp[];

// Label and help of the characterization type of the function and the
// transducer block.
extern const char kCharacterizationTypeLabel[];
extern const char kCharacterizationTypeHelp[];
