#pragma once
// A battle with its HUD in a test: the battle harness, a tween manager for the world, and a host
// whose adverts, sounds, scores and loading overlay are scripted and recorded.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_host.hpp"
#include "battle/game_ui.hpp"
#include "battle_harness.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween_manager.hpp"

namespace br::test {

// A standalone host whose adverts the test decides: rewarded shows are held until the test
// delivers their outcome; the interstitial gate shows an advert or not.
class ScriptedHost : public StandaloneBattleHost {
public:
    enum class Outcome { Success, Failure, Skip };

    bool rewardedInterstitialReady = false;
    bool interstitialShown = false;
    int rewardedShows = 0;
    int rewardedInterstitialShows = 0;
    int addScoreCalls = 0;
    int endLoadings = 0;
    int bgmStops = 0;
    std::vector<std::pair<std::string, double>> sounds;  // name and world time
    std::function<double()> clock;

    bool IsRewardedInterstitialAdReady() override { return rewardedInterstitialReady; }
    void ShowRewardedAd(std::function<void()> success, std::function<void()> fail,
                        std::function<void()> skip, bool) override {
        ++rewardedShows;
        Hold(std::move(success), std::move(fail), std::move(skip));
    }
    void ShowRewardedInterstitialAd(std::function<void()> success, std::function<void()> fail,
                                    std::function<void()> skip) override {
        ++rewardedInterstitialShows;
        Hold(std::move(success), std::move(fail), std::move(skip));
    }
    void ShowAdsAndLoading(int, std::function<void(bool)> shown,
                           std::function<void()> closed) override {
        if (shown) shown(interstitialShown);
        if (interstitialShown) pendingClose_ = std::move(closed);
    }
    void PlaySFX(std::string_view name, float) override {
        sounds.emplace_back(std::string(name), clock ? clock() : 0.0);
    }
    void StopBGM() override { ++bgmStops; }
    void EndLoading(float) override { ++endLoadings; }
    void AddScore(int score) override {
        ++addScoreCalls;
        StandaloneBattleHost::AddScore(score);
    }
    std::string EventId() override { return eventId; }
    std::string eventId;

    bool HasPendingReward() const { return static_cast<bool>(success_); }
    void Deliver(Outcome outcome) {
        auto success = std::move(success_), fail = std::move(fail_), skip = std::move(skip_);
        success_ = fail_ = skip_ = nullptr;
        if (outcome == Outcome::Success && success) success();
        if (outcome == Outcome::Failure && fail) fail();
        if (outcome == Outcome::Skip && skip) skip();
    }
    void CloseInterstitial() {
        auto close = std::move(pendingClose_);
        pendingClose_ = nullptr;
        if (close) close();
    }
    int SoundCount(std::string_view name) const {
        int n = 0;
        for (const auto& s : sounds)
            if (s.first == name) ++n;
        return n;
    }

private:
    void Hold(std::function<void()> success, std::function<void()> fail,
              std::function<void()> skip) {
        success_ = std::move(success);
        fail_ = std::move(fail);
        skip_ = std::move(skip);
    }
    std::function<void()> success_, fail_, skip_;
    std::function<void()> pendingClose_;
};

class HudBattle {
public:
    explicit HudBattle(std::string chart, float songSeconds = 20.0f)
        : battle(std::move(chart), songSeconds), tweens(battle.World()) {
        eng::Screen::SetSize(540, 960);
        auto scripted = std::make_unique<ScriptedHost>();
        scripted->songs = {BattleHarness::MakeSong("first"), BattleHarness::MakeSong("test"),
                           BattleHarness::MakeSong("third")};
        scripted->currentSongId = 1;
        scripted->clock = [this] { return battle.Now(); };
        host = scripted.get();
        previous_ = InstallBattleHost(std::move(scripted));
    }
    ~HudBattle() {
        InstallBattleHost(std::move(previous_));
        eng::Screen::Reset();
    }

    GameController& Controller() { return battle.Controller(); }
    GameUI& Ui() { return *Controller().gameUI.Get(); }
    // Loads the battle and steps until the song plays.
    void LoadAndPlay() {
        battle.Load();
        battle.StepUntil([this] { return Controller().isPlaying(); }, 10.0);
    }

    BattleHarness battle;
    eng::TweenManager tweens;
    ScriptedHost* host = nullptr;

private:
    std::unique_ptr<BattleHost> previous_;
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
