/*
 * Pins the defaults of the tuning table, the price lookup over its limit and price rows, and the
 * store address builder. Defaults are compared by type as well as by value, so turning an int
 * field into a float fails even when the number is equal. The fields are read live from
 * GameConfig, so a value left changed by another test in the same process would fail here too.
 */
#include "foundation/game_config.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace br {
namespace {

// Allows for float rounding in the divided and added color components, yet stays far below one
// color step of 1/255, about 0.0039.
constexpr float kTolerance = 1e-6f;

// The type is part of the default: an int field must hold an int.
using Value = std::variant<int, float, bool>;

// One row of the default check. The variant remembers which type the field had, and the name is
// used only in failure messages.
struct NumberDefault {
    const char* field;
    Value actual;
    Value expected;
};

// Like NumberDefault, but each component is compared with the tolerance.
struct ColorDefault {
    const char* field;
    Color actual;
    Color expected;
};

// Every field of the tuning table with the default the table gives it.
TEST(GameConfig, EveryFieldHoldsItsDefault) {
    using G = GameConfig;
    // Write each expected literal in the field's own type: 4 for an int, 4.0f for a float, false
    // for a bool. The literal decides which alternative the variant holds, and the loop below
    // compares that first.
    const std::vector<NumberDefault> numbers{
        {"defaultBoxSpeed", G::defaultBoxSpeed, 8.0f},
        {"defaultBoxSize", G::defaultBoxSize, 1.6f},
        {"offsetBoxTouch", G::offsetBoxTouch, 1.0f},
        {"linePositionY", G::linePositionY, -2.9f},
        {"minCameraAspect", G::minCameraAspect, 0.6f},
        {"delayTimePlayMusic", G::delayTimePlayMusic, 0.0f},
        {"delayTimeDefault", G::delayTimeDefault, 0.0f},
        {"minTimeChangeFocus", G::minTimeChangeFocus, 1.0f},
        {"minDistanceChangeFocus", G::minDistanceChangeFocus, 1.0f},
        {"minTimeShowOpponentNote", G::minTimeShowOpponentNote, 0.5f},
        {"numBeatChangeFocusCharacter", G::numBeatChangeFocusCharacter, 4},
        {"beatsSwitchCharacter", G::beatsSwitchCharacter, 16},
        {"maxHealthLongNote", G::maxHealthLongNote, 3},
        {"isOpponentNoteInTutorial", G::isOpponentNoteInTutorial, 1},
        {"isShowCharacter", G::isShowCharacter, 1},
        {"defaultDifficultyMode", G::defaultDifficultyMode, 1},
        {"isTestMode", G::isTestMode, false},
        {"maxHealth", G::maxHealth, 30},
        {"healthIncreaseRate", G::healthIncreaseRate, 1},
        {"healthDecreaseRate", G::healthDecreaseRate, 2},
        {"boostHealthRate", G::boostHealthRate, 2.0f},
        {"boostSpeedRate", G::boostSpeedRate, 0.8f},
        {"boostSpeedUpMultiplier", G::boostSpeedUpMultiplier, 2.0f},
        {"numberAdsToUnlockSong", G::numberAdsToUnlockSong, 3},
        {"numberStarToUnlockSong", G::numberStarToUnlockSong, 3},
        {"lastSongsUnlockCount", G::lastSongsUnlockCount, 2},
        {"songStatusSetupVersion", G::songStatusSetupVersion, 16},
        {"tryWeekId", G::tryWeekId, 8},
        {"maxWeekInGame", G::maxWeekInGame, 100000},
        {"weekOrder", G::weekOrder, 123456789},
        {"defaultScoreStar1", G::defaultScoreStar1, 10},
        {"defaultScoreStar2", G::defaultScoreStar2, 20},
        {"defaultScoreStar3", G::defaultScoreStar3, 1000},
        {"starRatio1", G::starRatio1, 0.25f},
        {"starRatio2", G::starRatio2, 0.5f},
        {"starRatio3", G::starRatio3, 1.0f},
        {"minSongPlaysBeforeAds", G::minSongPlaysBeforeAds, 0},
        {"minSecondsBetweenAdsA", G::minSecondsBetweenAdsA, 5},
        {"minSecondsBetweenAdsB", G::minSecondsBetweenAdsB, 60},
        {"minGamesBeforeInterstitial", G::minGamesBeforeInterstitial, 2},
        {"numLevelsShowBannerInGame", G::numLevelsShowBannerInGame, 20},
        {"isBannerInGame", G::isBannerInGame, 0},
        {"isShowServerBanner", G::isShowServerBanner, 1},
        {"isCallApi", G::isCallApi, 0},
        {"isUseBackupServer", G::isUseBackupServer, 0},
        {"isShowCharacterSelect", G::isShowCharacterSelect, 1},
        {"maxNumberBoxGen", G::maxNumberBoxGen, 16},
        {"minPlaysBeforeRate", G::minPlaysBeforeRate, 2},
        {"loadingTimeoutMs", G::loadingTimeoutMs, 15000},
        {"defaultDataVersion", G::defaultDataVersion, 5},
        {"defaultNumberSongClient", G::defaultNumberSongClient, 40},
    };
    for (const NumberDefault& row : numbers) {
        // Has to come before the value check: std::get<float> on a row whose expected value holds
        // another type would throw. A mismatch ends the whole test, so later rows are not
        // reported.
        ASSERT_EQ(row.actual.index(), row.expected.index()) << row.field << " has the wrong type";
        if (const float* f = std::get_if<float>(&row.actual)) {
            EXPECT_NEAR(*f, std::get<float>(row.expected), kTolerance) << row.field;
        } else {
            // Ints and bools have no rounding, so the variants are compared exactly.
            EXPECT_EQ(row.actual, row.expected) << row.field;
        }
    }

    // The bright color is mainColor plus colorShift and the dark one is mainColor minus it, with
    // alpha left at 1. For red that is (160 + 140) / 255 = 1.1764706 and (160 - 140) / 255 =
    // 0.0784314; for blue, 1 + 110 / 255 = 1.4313725 and 1 - 110 / 255 = 0.5686275. Changing
    // mainColor or colorShift therefore means working out both rows again.
    const std::vector<ColorDefault> colors{
        {"mainColor", G::mainColor, {160 / 255.0f, 221 / 255.0f, 1.0f, 1.0f}},
        {"disableColor", G::disableColor, {107 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1.0f}},
        {"buttonColor", G::buttonColor, {0.0f, 0.0f, 0.0f, 1.0f}},
        // Derived from mainColor and colorShift, components above 1 kept.
        {"brightColor", G::brightColor, {1.1764706f, 1.1411765f, 1.4313725f, 1.0f}},
        {"darkColor", G::darkColor, {0.0784314f, 0.5921569f, 0.5686275f, 1.0f}},
    };
    for (const ColorDefault& row : colors) {
        EXPECT_NEAR(row.actual.r, row.expected.r, kTolerance) << row.field;
        EXPECT_NEAR(row.actual.g, row.expected.g, kTolerance) << row.field;
        EXPECT_NEAR(row.actual.b, row.expected.b, kTolerance) << row.field;
        EXPECT_NEAR(row.actual.a, row.expected.a, kTolerance) << row.field;
    }
    // The x, y and z of the shift apply to red, green and blue.
    EXPECT_NEAR(G::colorShift.x, 140 / 255.0f, kTolerance);
    EXPECT_NEAR(G::colorShift.y, 70 / 255.0f, kTolerance);
    EXPECT_NEAR(G::colorShift.z, 110 / 255.0f, kTolerance);

    // Each pair is a limit and the price that holds below it. Row order matters, as the lookup
    // takes the first row that fits.
    const std::vector<std::pair<int, int>> ads{{1, 1}, {1, 2}, {99999, 3}};
    // A shorter table must end the test here, before the loop indexes past its end.
    ASSERT_EQ(G::adsToUnlockTable.size(), ads.size());
    for (size_t i = 0; i < ads.size(); ++i) {
        EXPECT_EQ(G::adsToUnlockTable[i].limit, ads[i].first) << "adsToUnlockTable row " << i;
        EXPECT_EQ(G::adsToUnlockTable[i].price, ads[i].second) << "adsToUnlockTable row " << i;
    }
    const std::vector<std::pair<int, int>> stars{{1, 1}, {99999, 3}};
    ASSERT_EQ(G::starsToUnlockTable.size(), stars.size());
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(G::starsToUnlockTable[i].limit, stars[i].first) << "starsToUnlockTable row " << i;
        EXPECT_EQ(G::starsToUnlockTable[i].price, stars[i].second)
            << "starsToUnlockTable row " << i;
    }

    EXPECT_EQ(G::defaultSongId, "tutorial");
    EXPECT_EQ(G::storeUrl, "");  // set at start-up from the operator settings
}

// The price comes from the first row whose limit is greater than the unlocked count, and the last
// argument is returned when no row fits. With 0 unlocked, 0 < 1 picks the first row, price 1. With
// 1 unlocked the limit 1 no longer fits and the 99999 row gives 3. At 99999 every row has been
// passed.
TEST(GameConfig, UnlockPricesAtTheTableBorders) {
    struct Case {
        int unlocked;
        int adsPrice;
        int starPrice;
    };
    // The second advert row (limit 1) never applies: the first row already covers 0.
    const std::vector<Case> cases{
        {-1, 1, 1}, {0, 1, 1}, {1, 3, 3}, {2, 3, 3}, {99998, 3, 3}, {99999, 7, 9}, {100000, 7, 9},
    };
    for (const Case& c : cases) {
        // The fallbacks 7 and 9 appear as a price in neither table, so getting one proves that no
        // row matched.
        EXPECT_EQ(LookUpUnlockPrice(GameConfig::adsToUnlockTable, c.unlocked, 7), c.adsPrice)
            << "ads, unlocked " << c.unlocked;
        EXPECT_EQ(LookUpUnlockPrice(GameConfig::starsToUnlockTable, c.unlocked, 9), c.starPrice)
            << "stars, unlocked " << c.unlocked;
    }
    // An empty table has no row to match, so the fallback comes straight back.
    EXPECT_EQ(LookUpUnlockPrice({}, 0, 4), 4);
}

TEST(GameConfig, StoreUrlIsTheDetailsPageWithTheApplicationId) {
    EXPECT_EQ(MakeStoreUrl("https://store.example/details", "org.beatrival.game"),
              "https://store.example/details?id=org.beatrival.game");
}

}  // namespace
}  // namespace br
