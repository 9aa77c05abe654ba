// Method runs in which one allocation fails, at every point in turn: the
// failure passes to the host, and everything allocated on the way, the
// builtins object and the locals handed over included, is freed again.
#include <gtest/gtest.h>

#include "FailingAllocator.h"

#include <memory>
#include <new>
#include <set>
#include <string>

#include "MethodPaths.h"
#include "MethodTestHost.h"

using failing_allocator::failAllocation;
using failing_allocator::failNoAllocation;

namespace {

TEST(MethodFaults, ARunFreesEverythingWhereverAnAllocationFails) {
    methtest::Methods m;
    for (const methtest::Row& row : methtest::rows()) {
        SCOPED_TRACE(kObjectTable[row.id].name);
        m.script(row.answers);

        // A first run leaves every variable that the run writes with a value
        // in both stores; each run then starts from the same values, and
        // writing them allocates nothing that stays.
        m.host.clearValues();
        std::set<std::string> written;
        for (const auto& [name, value] : row.values) {
            written.insert(name);
            m.set(name, value);
        }
        m.host.copyValuesToDevice();
        const ddhost::MethodRunReport first = m.run(row.id, false, 0, row.parameters);
        for (const auto* values : {&first.transcript.assigned, &first.transcript.device})
            for (const auto& [name, value] : *values) written.insert(name.str());
        auto restore = [&] {
            for (const std::string& name : written) m.set(name.c_str(), CDDCommonVariant(0));
            for (const auto& [name, value] : row.values) m.set(name, value);
            m.host.copyValuesToDevice();
            m.host.clearTranscript();
        };

        auto method = m.copyOf(row.id);
        for (const auto& parameter : row.parameters) method->getDefinition()->getNamedParameters()->Add(parameter);
        int failures = 0;
        for (long n = 1;; ++n) {
            restore();
            const long live = failing_allocator::live();
            bool failed = false;
            int result = 0;
            failAllocation(n);
            try {
                result = m.calc.ExecuteMethod(methtest::kContext, method.get(), 0, false);
            } catch (const std::bad_alloc&) {
                failed = true;
            }
            failNoAllocation();
            m.host.clearTranscript();
            EXPECT_EQ(failing_allocator::live(), live) << "allocation " << n << " failing leaves memory behind";
            if (!failed) {
                EXPECT_EQ(result, row.result);
                break;
            }
            ++failures;
            ASSERT_LT(n, 10000);
        }
        // The shortest runs allocate at four points: the builtins object and
        // the records of its calls (the host builds no call texts while
        // nothing logs them).
        EXPECT_GE(failures, 4);
    }
}

}  // namespace
