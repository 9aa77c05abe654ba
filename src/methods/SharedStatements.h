// Statements that bodies of several families share.
#pragma once

#include "methods/MethodRun.h"

// The whole statement list of the methods that only save the assigned
// values.
void saveValuesOnly(CMethodRun& run);
