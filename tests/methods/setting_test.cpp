// The write-lock release code setting: what a value of the environment
// variable gives, and that the calculation object reads it once, in Init.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "core/AttributeCalculation.h"
#include "ddhost/RefHost.h"
#include "methods/WriteLockSetting.h"

namespace {

// parseWriteLockReleaseCode maps an unset variable (null) to 2457 and otherwise accepts only
// exactly four ASCII digits from 1000 to 9999; leading zeros, blanks, signs, a trailing line feed
// and non-ASCII bytes are all rejected.
TEST(WriteLockSetting, FourAsciiDigitsFrom1000To9999OrTheDefault) {
    const struct {
        const char* text;
        // nullopt marks a rejected text; it does not fall back to the default.
        std::optional<int> code;
    } cases[] = {
        {nullptr, 2457},  {"2457", 2457},       {"1000", 1000},  {"9999", 9999},       {"0999", std::nullopt},
        {"", std::nullopt}, {"999", std::nullopt}, {"10000", std::nullopt}, {" 2457", std::nullopt},
        {"2457 ", std::nullopt}, {"+245", std::nullopt}, {"-245", std::nullopt}, {"24a7", std::nullopt},
        {"2457\n", std::nullopt}, {"\xD9\xA2\xD9\xA4\xD9\xA5\xD9\xA7", std::nullopt},  // Arabic-Indic digits
    };
    for (const auto& c : cases) EXPECT_EQ(parseWriteLockReleaseCode(c.text), c.code) << (c.text ? c.text : "(unset)");
}

// The object keeps the code parsed at Init: a later change of the variable has no effect until
// Init runs again, and a rejected value stores nullopt, not 2457.
TEST(WriteLockSetting, ReadOnceWhenTheCalculationObjectIsInitialised) {
    ddhost::RefHost host;
    {
        ASSERT_EQ(unsetenv(kWriteLockReleaseCodeVariable), 0);
        CAttributeCalculation calc;
        calc.Init(&host);
        EXPECT_EQ(calc.m_writeLockReleaseCode, 2457);
        ASSERT_EQ(setenv(kWriteLockReleaseCodeVariable, "1234", 1), 0);
        EXPECT_EQ(calc.m_writeLockReleaseCode, 2457);
        calc.Init(&host);
        EXPECT_EQ(calc.m_writeLockReleaseCode, 1234);
        ASSERT_EQ(setenv(kWriteLockReleaseCodeVariable, "12345", 1), 0);
        calc.Init(&host);
        EXPECT_EQ(calc.m_writeLockReleaseCode, std::nullopt);
    }
    // The variable is unset after the block so that the value set here does not reach other tests
    // in the same process.
    unsetenv(kWriteLockReleaseCodeVariable);
}

}  // namespace
