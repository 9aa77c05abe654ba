// Texts that variables of several parts of the device description share.
#pragma once

// Label and help of the write lock, of its backup and diagnostic copies
// and of the write lock's operating-matrix placeholder.
extern const char kWriteLockingLabel[];
extern const char kWriteLockingHelp[];
