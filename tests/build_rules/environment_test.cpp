// The variables that vemsor_add_gtest's ENVIRONMENT lists, as the test sees them: all of
// them, not only the first.
#include <cstdlib>
#include <utility>

#include <gtest/gtest.h>

namespace {

TEST(TestEnvironment, EveryListedVariableReachesTheTest) {
    const std::pair<const char*, const char*> expected[] = {
        {"VEMSOR_FIRST", "1"}, {"VEMSOR_SECOND", "two words"}, {"VEMSOR_THIRD", "a=b"}};
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        const char* actual = std::getenv(name);
        ASSERT_NE(actual, nullptr);
        EXPECT_STREQ(actual, value);
    }
}

}  // namespace
