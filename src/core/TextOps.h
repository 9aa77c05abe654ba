// Joining texts.
#pragma once

#include "ddlib/ddlib.h"

// Each returns a new text: the first followed by the second; neither
// argument changes.
CStrPP operator+(const CStrPP& a, const CStrPP& b);
CStrPP operator+(const CStrPP& a, const char* b);
CStrPP operator+(const char* a, const CStrPP& b);
