// Takes the locale from the environment, as a Qt application does, so that the tests run
// once under C and once under a desktop locale whose decimal separator is a comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST(Locale, TheRequestedCommaLocaleIsReallyActive) {
    if (std::getenv("VEMSOR_EXPECT_COMMA_LOCALE") == nullptr) {
        GTEST_SKIP() << "runs in the ru_RU.UTF-8 pass";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "ru_RU.UTF-8 is missing; scripts/setup generates it";
}
