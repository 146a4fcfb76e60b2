/*
 * Checks the order in which process-reset hooks run, using two registrations made at static
 * initialisation that each append a name to a shared list. Window resets run before all others,
 * and the rest run in the order they were registered. The names from resetNames follow the same
 * order, with the built-in "windows" entry included.
 */
#include "platform/ResetHooks.h"

#include <gtest/gtest.h>
#include <string>

namespace TEST_FILE {

namespace {

std::vector<std::string> g_ran;
// Registered in this order on purpose: the window reset must still run first.
const vb::ResetRegistration kSettingReset("test setting", [] { g_ran.push_back("setting"); });
// ResetOrder::Windows puts this hook ahead of kSettingReset even though it is registered after it.
const vb::ResetRegistration kWindowReset(
    "test window", [] { g_ran.push_back("window"); }, vb::ResetOrder::Windows);

TEST(ResetHooksTest, WindowsGoFirstThenTheRestInTheOrderTheyRegistered)
{
    g_ran.clear();
    vb::resetProcessState();
    EXPECT_EQ(g_ran, (std::vector<std::string> { "window", "setting" }));

    const std::vector<const char*> names = vb::resetNames();
    auto position = [&](const std::string& name) {
        return std::find_if(names.begin(), names.end(), [&](const char* n) { return name == n; }) - names.begin();
    };
    // position gives names.size() for a name that is absent, so this first proves "windows" is
    // registered.
    ASSERT_LT(position("windows"), std::ssize(names));
    EXPECT_LT(position("windows"), position("test setting"));
    EXPECT_LT(position("test window"), position("test setting"));
}

} // namespace

} // namespace TEST_FILE
