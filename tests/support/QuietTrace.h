// Keeps the object library's trace quiet while it lives, so that what a
// test host does on its own (calculating an instance it hands over, copying
// a member) stays out of a trace that shows the module's calls.
#pragma once

#include <string>
#include <vector>

#include "ddlib/ddlib.h"

class QuietTrace {
public:
    QuietTrace() { ddlib::setTrace(nullptr); }
    ~QuietTrace() { ddlib::setTrace(m_saved); }
    QuietTrace(const QuietTrace&) = delete;
    QuietTrace& operator=(const QuietTrace&) = delete;

private:
    std::vector<std::string>* m_saved = ddlib::trace();
};
