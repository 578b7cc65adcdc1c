// The name proposals and the typewriter, which need no screen.
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/data/TextConversion.h"
#include "core/platform/ShellValues.h"
#include "opening/RandomNames.h"
#include "opening/Typewriter.h"

namespace kavo::test {
namespace {

using testing::Each;
using testing::MatchesRegex;

TEST(RandomNames, TheEnglishPartsAreAShortWordAndANumber) {
    // MatchesRegex must match the whole string, so a word has two to four letters. With the
    // number's three digits at most, the longest English name is 4 + 3 = 7 characters, just the
    // limit tested below.
    EXPECT_THAT(name_en, Each(MatchesRegex("[A-Z][a-z]{1,3}")));
    EXPECT_THAT(name_en2, Each(MatchesRegex("[1-9][0-9]{0,2}")));
}

TEST(RandomNames, AProposalFitsTheLimitAndChangesWithTheSecond) {
    for (const int edition : {kEditionSimplifiedChinese, kEditionTraditionalChinese, kEditionEnglish}) {
        std::string previous;
        for (int second = 1000; second < 1050; ++second) {
            wallclock::set(second);
            const std::string name = randomName(edition);
            // The clock stands still between the two calls, so the name may depend on nothing but
            // the second and the edition.
            EXPECT_EQ(randomName(edition), name);
            // The exchange hands out the last second's name and stores the new one. In the first
            // round it hands out "", so an empty proposal fails too.
            EXPECT_NE(std::exchange(previous, name), name);
            EXPECT_LE(utf8Length(name), 7u);
            EXPECT_EQ(name.size(), utf8Length(name) * (edition == kEditionEnglish ? 1 : 3));
        }
    }
    // An edition outside the three above yields an empty name.
    EXPECT_EQ(randomName(3), "");
}

TEST(Typewriter, RevealsThreeBytesAStrokeInWholeCharactersUntilTheStrokesOutnumberTheBytes) {
    Typewriter typewriter;
    typewriter.start("a黎明bc");
    float elapsed = 0;
    // The calls allow 0, 3, 6 and 9 bytes. Three bytes end inside 黎 (bytes 2 to 4) and six inside
    // 明 (bytes 5 to 7), so those characters wait for the next stroke.
    for (const char* expected : {"", "a", "a黎", "a黎明bc", "a黎明bc"}) {
        EXPECT_EQ(typewriter.advance(elapsed, 0.031f), expected);
    }
    // Time runs on until the tenth stroke, one more than the text's nine bytes.
    for (int frame = 0; frame < 10; ++frame) typewriter.advance(elapsed, 0.031f);
    EXPECT_NEAR(elapsed, 10 * 0.031f, 1e-4f);

    typewriter.start("again");
    elapsed = 0;
    EXPECT_EQ(typewriter.advance(elapsed, 0.031f), "");
}

}  // namespace
}  // namespace kavo::test
