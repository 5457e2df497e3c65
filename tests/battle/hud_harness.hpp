#pragma once
// A battle with its HUD in a test: the battle harness (the game's level controller, the
// advertising manager over the fake advert networks, a tween manager), the loading overlay, and a
// probe that scripts and observes them: rewarded shows are held open until the test delivers
// their outcome, the interstitial gate shows an advert or not, and every effect sound the sound
// manager plays is recorded with its world time (a sound looked up ahead and played later counts
// when it plays, once each time).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/game_ui.hpp"
#include "battle_harness.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_resources.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/audio_paths.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/widget_templates.hpp"

namespace br::test {

class HudProbe {
public:
    enum class Outcome { Success, Failure, Skip };

    explicit HudProbe(BattleHarness& battle) : battle_(battle) {
        battle_.mobileAds->SetShow(plat::AdFormat::Rewarded, plat::FakeShow::StayOpen);
        battle_.mobileAds->SetShow(plat::AdFormat::RewardedInterstitial, plat::FakeShow::StayOpen);
        battle_.mobileAds->SetFill(plat::AdFormat::Interstitial, plat::FakeFill::NoFill);
        battle_.videoAds->SetReady(plat::VideoAdNetwork::kDefaultPlacement, false);
        // Every effect sound is a moment of silence named after it; the file loader comes back
        // after.
        eng::Resources::RegisterNamedLoader<eng::AudioClip>(
            [this](std::string_view path) -> std::shared_ptr<eng::AudioClip> {
                if (!path.starts_with(AudioPaths::SfxPath)) return nullptr;
                Listen();
                std::string name(path.substr(AudioPaths::SfxPath.size()));
                lookups.push_back(name);
                return std::make_shared<eng::AudioClip>(
                    std::move(name), std::vector<std::int16_t>(2 * kSilentFrames, 0), 48000);
            });
        Listen();
    }
    ~HudProbe() {
        if (AudioManager2* manager = AudioManager2::Existing()) manager->onEffectPlayed = nullptr;
        eng::RegisterAudioClipResources();
        // The silent sounds must not stand in for the files in a later test.
        eng::Resources::ClearCache();
    }
    HudProbe(const HudProbe&) = delete;
    HudProbe& operator=(const HudProbe&) = delete;

    // Effect sounds by name, with the world time they were played at.
    std::vector<std::pair<std::string, double>> sounds;
    // Effect sounds by name as they were looked up.
    std::vector<std::string> lookups;

    // Set before the battle loads: the revive's rewarded interstitial fills.
    void SetRewardedInterstitialReady() {
        battle_.mobileAds->SetFill(plat::AdFormat::RewardedInterstitial, plat::FakeFill::Fill);
    }
    // Set before the battle loads: the interstitial gate shows an advert held open until
    // CloseInterstitial, however soon after the start (the harness restores the tuning).
    void SetInterstitialShown() {
        GameConfig::minSecondsBetweenAdsA = 0;
        GameConfig::minSongPlaysBeforeAds = 0;
        if (AdsManager* ads = AdsManager::ins.Get())
            ads->lastRewardTime = -AdsManager::kSecondsAfterReward;
        battle_.mobileAds->SetFill(plat::AdFormat::Interstitial, plat::FakeFill::Fill);
        battle_.mobileAds->SetShow(plat::AdFormat::Interstitial, plat::FakeShow::StayOpen);
    }
    // Steps until the rewarded advert has loaded, so that a show opens at once.
    bool WaitForRewardedAdvert() {
        return battle_.StepUntil(
            [this] {
                const plat::AdId ad = battle_.mobileAds->Newest(plat::AdFormat::Rewarded);
                return ad != 0 && ad != lastDelivered_ && battle_.mobileAds->IsLoaded(ad);
            },
            2.0);
    }
    int RewardedShows() const { return battle_.mobileAds->ShowCount(plat::AdFormat::Rewarded); }
    int RewardedInterstitialShows() const {
        return battle_.mobileAds->ShowCount(plat::AdFormat::RewardedInterstitial);
    }
    bool HasPendingReward() const {
        return RewardedShows() + RewardedInterstitialShows() > delivered_;
    }
    // Ends the open rewarded show with the outcome; its callback runs before this returns.
    void Deliver(Outcome outcome) {
        const plat::AdFormat format = RewardedInterstitialShows() > deliveredInterstitials_
                                          ? plat::AdFormat::RewardedInterstitial
                                          : plat::AdFormat::Rewarded;
        if (format == plat::AdFormat::RewardedInterstitial) ++deliveredInterstitials_;
        ++delivered_;
        const plat::AdId ad = battle_.mobileAds->Newest(format);
        lastDelivered_ = ad;
        if (outcome == Outcome::Success)
            battle_.mobileAds->FinishShow(ad, plat::FakeShow::WatchToEnd);
        if (outcome == Outcome::Skip) battle_.mobileAds->FinishShow(ad, plat::FakeShow::CloseEarly);
        if (outcome == Outcome::Failure) battle_.mobileAds->Emit(ad, plat::AdNotice::FailedToShow);
        battle_.Step();
    }
    // Closes the interstitial on screen (the manager has loaded the next one by then).
    void CloseInterstitial() {
        const plat::AdId newest = battle_.mobileAds->Newest(plat::AdFormat::Interstitial);
        for (plat::AdId ad = 1; ad <= newest; ++ad)
            if (const auto* shown = battle_.mobileAds->Find(ad);
                shown && shown->format == plat::AdFormat::Interstitial && shown->showing)
                battle_.mobileAds->FinishShow(ad, plat::FakeShow::WatchToEnd);
        battle_.Step();
    }
    int SoundCount(std::string_view name) const {
        int n = 0;
        for (const auto& s : sounds)
            if (s.first == name) ++n;
        return n;
    }
    // Marks the level controller's week score so that the next AddScore shows: it sets the week.
    void MarkScores() { battle_.Levels().weekScoreWeek = kUnscoredWeek; }
    bool ScoreAdded() const { return battle_.Levels().weekScoreWeek != kUnscoredWeek; }
    // The loading overlay has been lowered since it was last raised.
    static bool OverlayLowered() {
        const AlphaLoading* overlay = AlphaLoading::Instance();
        return overlay && !overlay->IsRaised() && overlay->percent == 100;
    }
    static bool MusicStopped() {
        const AudioManager2* sounds = AudioManager2::Existing();
        return !sounds || !sounds->bgmSource || !sounds->bgmSource->Source().IsPlaying();
    }

private:
    static constexpr int kUnscoredWeek = -2;
    static constexpr int kSilentFrames = 480;

    // Records the sound manager's effects as they play (it may be made after the probe).
    void Listen() {
        AudioManager2* manager = AudioManager2::Existing();
        if (!manager || manager->onEffectPlayed) return;
        manager->onEffectPlayed = [this](const eng::AudioClip& clip) {
            sounds.emplace_back(clip.Name(), battle_.Now());
        };
    }

    BattleHarness& battle_;
    int delivered_ = 0;
    plat::AdId lastDelivered_ = 0;
    int deliveredInterstitials_ = 0;
};

class HudBattle {
public:
    explicit HudBattle(std::string chart, float songSeconds = 20.0f)
        : battle(std::move(chart), songSeconds), probe(battle) {
        eng::Screen::SetSize(540, 960);
        eng::RegisterTemplateLoader();
        RegisterLoadingTemplates();
        host = &probe;
    }
    ~HudBattle() { eng::Screen::Reset(); }

    GameController& Controller() { return battle.Controller(); }
    GameUI& Ui() { return *Controller().gameUI.Get(); }
    LevelController& Levels() { return battle.Levels(); }
    // Loads the battle and steps until the song plays.
    void LoadAndPlay() {
        battle.Load();
        battle.StepUntil([this] { return Controller().isPlaying(); }, 10.0);
    }

    BattleHarness battle;
    HudProbe probe;
    HudProbe* host = nullptr;
};

// An opponent note now and then: a chart the player cannot lose health on by missing.
inline std::string OpponentChart() {
    return MakeChart({{1.0f, 0, false}, {2.0f, 1, false}});
}

// Player notes: missing them costs health.
inline std::string PlayerChart(int count, float from = 0.5f, float step = 0.25f) {
    std::vector<NoteSpec> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back({from + step * static_cast<float>(i), i % 4, true});
    return MakeChart(notes);
}

}  // namespace br::test
