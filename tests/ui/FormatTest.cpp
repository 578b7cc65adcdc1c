/*
 * Checks that formatText fills printf-style placeholders from typed arguments and tolerates
 * mismatches, and that the time texts let their first field grow rather than wrap.
 */
#include <gtest/gtest.h>

#include "ui/text/Format.h"
#include "ui/text/TimeText.h"

namespace kavo::test {

TEST(Format, FillsPlaceholdersAsPrintfDoes) {
    EXPECT_EQ(formatText("Lv%02d %s", 7, std::string("Ayla")), "Lv07 Ayla");
    EXPECT_EQ(formatText("%d%% of %u, %lld", -5, 4000000000u, -9000000000), "-5% of 4000000000, -9000000000");
    EXPECT_EQ(formatText("%.1f|%5d|%-3d|%+d|%x|%c", 2.26f, 42, 1, 3, 255, 'z'), "2.3|   42|1  |+3|ff|z");
    EXPECT_EQ(formatText("%d", std::uint8_t{200}), "200");
}

TEST(Format, SurvivesWrongMissingAndSurplusPlaceholders) {
    EXPECT_EQ(formatText("%s and %d", 5, "five"), "5 and five");
    EXPECT_EQ(formatText("%d %.1f %+s", 1.5, 2, "x"), "1.5 2.0 x");
    // A placeholder with no argument left yields nothing, while the text around it stays.
    EXPECT_EQ(formatText("%d/%d %s!", 1), "1/ !");
    EXPECT_EQ(formatText("only %d", 1, 2, 3), "only 1");
    // Forms that it does not support are copied as they stand.
    EXPECT_EQ(formatText("%n %*d %999999999d 5% damage %", 1), "%n %*d %999999999d 5% damage %");
    EXPECT_EQ(formatText("%s", static_cast<const char*>(nullptr)), "");
}

TEST(Format, StopsAtTheEndOfAFixedFieldWithoutNul) {
    const char full[3] = {'a', 'b', 'c'};
    const char padded[4] = {'a', '\0', 'x', 'x'};
    EXPECT_EQ(formatText("%s|%s", full, padded), "abc|a");
}

TEST(TimeText, DoesNotWrapItsLeadingField) {
    EXPECT_EQ(longTimetostringTime(3723), "01:02:03");
    // 360000 seconds are 100 hours, so the field takes a third digit instead of going back to
    // zero.
    EXPECT_EQ(longTimetostringTime(360000), "100:00:00");
    EXPECT_EQ(longTimetostringTime(-4), "00:00:00");
    EXPECT_EQ(minutesSeconds(3723), "62:03");
}

}  // namespace kavo::test
