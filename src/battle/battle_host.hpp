#pragma once
// What the battle asks of the game around it: the song being played and the moves between songs
// (the level controller), the play counters and progress flags, the sound manager's background
// music and effects, adverts and the loading overlay. The battle reaches all of it through this
// one seam; the program installs the implementation over the game's managers, and tests install
// their own. Until one is installed, `StandaloneBattleHost` plays from a song list of its own
// with no adverts, no overlay and no background music. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/boost_type.hpp"
#include "foundation/difficulty.hpp"
#include "foundation/song.hpp"

namespace eng {
class AudioClip;
}

namespace br {

// How the current song was reached (the numbers match the stored play mode).
enum class BattlePlayMode : int { FreePlay = 0, StoryMode = 1, EventMode = 2 };

class BattleHost {
public:
    using SongRef = std::shared_ptr<Song>;

    virtual ~BattleHost() = default;

    // Level controller.
    virtual SongRef GetCurrentSong() = 0;
    virtual int CurrentSongId() = 0;  // place of the current song in the song list
    virtual BattlePlayMode GetPlayMode() = 0;
    virtual Difficulty GetDifficulty() = 0;
    virtual bool IsSwapCharacter() = 0;
    virtual void SetSwapCharacter(bool swap) = 0;
    virtual float GetBoostSpeedRate() = 0;
    virtual float GetBoostHealthRate() = 0;
    virtual bool HasCustomSong() = 0;
    virtual int CurrentScore() = 0;  // the running total of the songs finished before
    virtual void AddScore(int score) = 0;
    // Each moves the current song and gives it, or gives none.
    virtual SongRef NextSong() = 0;
    virtual SongRef PreviousSong() = 0;
    virtual SongRef ReplaySong() = 0;
    virtual bool CanUnlockSong() = 0;
    virtual void SetSongStatus(std::string_view songId, int status) = 0;
    virtual std::vector<SongRef> GetWeekSong(int week) = 0;
    // Makes the song current and reloads the battle.
    virtual void ChangeLevelId(std::string_view songId) = 0;
    virtual void ResetBoostEffect() = 0;
    // The level controller's flag of a boost for the next song.
    virtual bool IsBoostOn(BoostType type) = 0;
    virtual void SetBoostOn(BoostType type) = 0;
    virtual void ResetCustomSong() = 0;
    virtual std::string EventId() = 0;

    // Counters and progress.
    virtual void IncreaseNumberTimePlaySong() = 0;
    virtual bool IsTryWeekUsed() = 0;
    virtual void SaveTryWeek() = 0;
    virtual void ResetNumberRevival() = 0;
    virtual bool IsOnGameScreen() = 0;

    // Sound manager.
    virtual void StopBGM() = 0;
    virtual void PlayBGMusic(std::shared_ptr<const eng::AudioClip> clip) = 0;
    virtual void PlaySFX(std::string_view name, float volume) = 0;

    // Adverts and the loading overlay. `ShowAdsAndLoading` calls `shown` once, with whether a
    // full-screen advert is showing, and `closed` once after an advert that showed closes.
    virtual void ShowBannerView() = 0;
    virtual void HideBannerView(bool force) = 0;
    virtual void ShowAdsAndLoading(int placement, std::function<void(bool)> shown,
                                   std::function<void()> closed) = 0;
    virtual bool IsRewardedInterstitialAdReady() = 0;
    // Rewarded adverts: each show ends in exactly one of success, failure and skip.
    virtual void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail,
                                std::function<void()> onSkip, bool isHideLoading) = 0;
    virtual void ShowRewardedInterstitialAd(std::function<void()> onSuccess,
                                            std::function<void()> onFail,
                                            std::function<void()> onSkip) = 0;
    virtual void StartLoading(float alpha) = 0;
    virtual void EndLoading(float seconds) = 0;
};

// The installed host (a standalone one until something else is installed).
BattleHost& Host();
// Installs a host and returns the previous one; null puts a fresh standalone host back.
std::unique_ptr<BattleHost> InstallBattleHost(std::unique_ptr<BattleHost> host);

// A battle on its own: a song list, the current song, its difficulty and play mode; scores are
// summed and each song's best kept in the preferences ("high_score_" + song id); boosts kept as
// flags; no adverts (the interstitial gate lets the caller through at once, a rewarded advert
// fails at once), no overlay, no background music.
class StandaloneBattleHost : public BattleHost {
public:
    std::vector<SongRef> songs;
    int currentSongId = 0;
    BattlePlayMode playMode = BattlePlayMode::FreePlay;
    Difficulty difficulty = Difficulty::normal;
    bool isSwapCharacter = false;
    int currentScore = 0;
    bool tryWeekUsed = true;  // no try week on its own
    bool isBoostHealth = false;
    bool isBoostSpeedDown = false;
    bool isBoostSpeedUp = false;
    // Called by ChangeLevelId after the song has changed (the program reloads the battle).
    std::function<void()> onChangeLevel;

    // The best score kept for a song.
    static int GetHighScore(std::string_view songId);

    SongRef GetCurrentSong() override;
    int CurrentSongId() override { return currentSongId; }
    BattlePlayMode GetPlayMode() override { return playMode; }
    Difficulty GetDifficulty() override { return difficulty; }
    bool IsSwapCharacter() override { return isSwapCharacter; }
    void SetSwapCharacter(bool swap) override { isSwapCharacter = swap; }
    float GetBoostSpeedRate() override;
    float GetBoostHealthRate() override;
    bool HasCustomSong() override { return false; }
    int CurrentScore() override { return currentScore; }
    void AddScore(int score) override;
    SongRef NextSong() override;
    SongRef PreviousSong() override;
    SongRef ReplaySong() override { return GetCurrentSong(); }
    bool CanUnlockSong() override { return false; }
    void SetSongStatus(std::string_view, int) override {}
    std::vector<SongRef> GetWeekSong(int week) override;
    void ChangeLevelId(std::string_view songId) override;
    void ResetBoostEffect() override;
    bool IsBoostOn(BoostType type) override;
    void SetBoostOn(BoostType type) override;
    void ResetCustomSong() override {}
    std::string EventId() override { return {}; }
    void IncreaseNumberTimePlaySong() override {}
    bool IsTryWeekUsed() override { return tryWeekUsed; }
    void SaveTryWeek() override { tryWeekUsed = true; }
    void ResetNumberRevival() override {}
    bool IsOnGameScreen() override { return true; }
    void StopBGM() override {}
    void PlayBGMusic(std::shared_ptr<const eng::AudioClip>) override {}
    void PlaySFX(std::string_view, float) override {}
    void ShowBannerView() override {}
    void HideBannerView(bool) override {}
    void ShowAdsAndLoading(int placement, std::function<void(bool)> shown,
                           std::function<void()> closed) override;
    bool IsRewardedInterstitialAdReady() override { return false; }
    void ShowRewardedAd(std::function<void()>, std::function<void()> onFail, std::function<void()>,
                        bool) override;
    void ShowRewardedInterstitialAd(std::function<void()>, std::function<void()> onFail,
                                    std::function<void()>) override;
    void StartLoading(float) override {}
    void EndLoading(float) override {}
};

}  // namespace br
