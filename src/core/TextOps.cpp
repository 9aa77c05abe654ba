/*
 * Each overload copies the left text, appends the right one with AddStr, and returns the copy.
 */
#include "core/TextOps.h"

CStrPP operator+(const CStrPP& a, const CStrPP& b) {
    CStrPP result(a);
    result.AddStr(b);
    return result;
}

CStrPP operator+(const CStrPP& a, const char* b) {
    CStrPP result(a);
    result.AddStr(b);
    return result;
}

CStrPP operator+(const char* a, const CStrPP& b) {
    CStrPP result(a);
    result.AddStr(b);
    return result;
}
