#pragma once
// The tuning table: every threshold, timing, price and switch the game reads, as static fields
// that hold their defaults before anything runs. Remote tuning overwrites the fields that have a
// remote key (remote_tuning.hpp); the tutorial writes isOpponentNoteInTutorial; nothing else
// writes a field at run time. Main thread only.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "foundation/built_in_song_ids.hpp"
#include "foundation/color.hpp"

namespace br {

// One row of an unlock price table: the price applies while fewer than `limit` songs are unlocked.
struct UnlockPriceRow {
    int limit = 0;
    int price = 0;
};

class GameConfig {
    // mainColor's default, named so that the two colours derived from it are constants too.
    static constexpr Color kMainColorDefault = ColorFromBytes(160, 221, 255);

public:
    GameConfig() = delete;

    // Gameplay and battle.
    static inline float defaultBoxSpeed = 8.0f;  // "DBSPEED"
    static inline float defaultBoxSize = 1.6f;   // "DBSIZE"
    static inline float offsetBoxTouch = 1.0f;   // "OBOXT"
    static inline float linePositionY = -2.9f;   // "LINEPOSY"
    static inline float minCameraAspect = 0.6f;
    // A lead of notes and beats over the song clock for a device that plays late. The song clock
    // is already the position heard, so the desktop needs none; remote values still apply.
    static inline float delayTimePlayMusic = 0.0f;       // "DTPMUSIC"
    static inline float delayTimeDefault = 0.0f;         // "DTCDEF"
    static inline float minTimeChangeFocus = 1.0f;       // "MINTCF"
    static inline float minDistanceChangeFocus = 1.0f;   // "MINDCF"
    static inline float minTimeShowOpponentNote = 0.5f;  // "MINTSOAMN"
    static inline int numBeatChangeFocusCharacter = 4;   // "NUMBCFCHAR"
    static inline int beatsSwitchCharacter = 16;         // "CTSBTCHPL"
    static inline int maxHealthLongNote = 3;             // "MAXHLNC"
    static inline int isOpponentNoteInTutorial = 1;      // "ISOPNINTU"
    static inline int isShowCharacter = 1;               // "ISSHOWCHAR"
    static inline int defaultDifficultyMode = 1;         // "DGDMODE": 0 easy, 1 normal, 2 hard
    static inline bool isTestMode = false;

    // Health and boosts.
    static inline int maxHealth = 30;          // "MAXHEL"
    static inline int healthIncreaseRate = 1;  // "HINSAM"
    static inline int healthDecreaseRate = 2;  // "HDCSAM"
    static inline float boostHealthRate = 2.0f;
    static inline float boostSpeedRate = 0.8f;
    static inline float boostSpeedUpMultiplier = 2.0f;

    // Progress, weeks and unlock prices. The tables are searched from the first row; see
    // LookUpUnlockPrice.
    static inline int numberAdsToUnlockSong = 3;  // "NATUSONG"
    static inline std::array<UnlockPriceRow, 3> adsToUnlockTable{{{1, 1}, {1, 2}, {99999, 3}}};
    static inline int numberStarToUnlockSong = 3;  // "NSTUSONG"
    static inline std::array<UnlockPriceRow, 2> starsToUnlockTable{{{1, 1}, {99999, 3}}};
    static inline int lastSongsUnlockCount = 2;
    static inline int songStatusSetupVersion = 16;
    static inline int tryWeekId = 8;           // "TRYWEEKID"; negative: no try week
    static inline int maxWeekInGame = 100000;  // "MAXWSIGAME"
    static inline int weekOrder = 123456789;   // "SDWEEKSRT": digit d is week d - 1

    // Chart defaults.
    static inline int defaultScoreStar1 = 10;
    static inline int defaultScoreStar2 = 20;
    static inline int defaultScoreStar3 = 1000;
    static inline float starRatio1 = 0.25f;
    static inline float starRatio2 = 0.5f;
    static inline float starRatio3 = 1.0f;

    // Advertising, backend and screens.
    static inline int minSongPlaysBeforeAds = 0;       // "NTPGCSADS"
    static inline int minSecondsBetweenAdsA = 5;       // "TBTAVIDEO"
    static inline int minSecondsBetweenAdsB = 60;      // "TBTAVIDEO2"
    static inline int minGamesBeforeInterstitial = 2;  // "TPGSCSA"
    static inline int numLevelsShowBannerInGame = 20;  // "NUMLVSBING"
    static inline int isBannerInGame = 0;              // "ISBINGAME"
    static inline int isShowServerBanner = 1;          // "ISSHADSPU"
    static inline int isCallApi = 0;                   // "ISCLLAPI"
    static inline int isUseBackupServer = 0;           // "ISUSEBSER"
    static inline int isShowCharacterSelect = 1;       // "ISSHCHSELEC"
    static inline int maxNumberBoxGen = 16;            // "MNBGEN"
    static inline int minPlaysBeforeRate = 2;          // "NTPGCSRATE"
    static inline int loadingTimeoutMs = 15000;
    // The game's page in the store. The store's address and the application id are operator
    // settings, so the program sets this at start-up with MakeStoreUrl; empty until then.
    static inline std::string storeUrl;

    // Colours.
    static inline Color mainColor = kMainColorDefault;                 // "maColor"
    static inline Color disableColor = ColorFromBytes(107, 107, 107);  // "disColor"
    static inline Vector3 colorShift{140.0f / 255.0f, 70.0f / 255.0f, 110.0f / 255.0f};
    static inline Color buttonColor{0.0f, 0.0f, 0.0f, 1.0f};           // "buColor"
    static inline Color brightColor = kMainColorDefault + colorShift;  // "brColor"
    static inline Color darkColor = kMainColorDefault - colorShift;    // "daColor"

    // Defaults of stored values.
    static inline std::string defaultSongId{BuiltInSongIds::listSongIds.front()};
    static inline int defaultDataVersion = 5;
    static inline int defaultNumberSongClient = 40;
};

// The price in a table for the next unlock when `unlockedCount` songs are already unlocked: the
// price of the first row whose limit is greater than the count, else `fallback`.
int LookUpUnlockPrice(std::span<const UnlockPriceRow> table, int unlockedCount, int fallback);

// A store's details-page address followed by "?id=" and the application id.
std::string MakeStoreUrl(std::string_view detailsPageAddress, std::string_view applicationId);

}  // namespace br
