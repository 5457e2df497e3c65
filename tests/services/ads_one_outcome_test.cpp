// The advertising manager over both simulated networks, which share one screen: requests that
// meet each other (two in one frame, one during another show, a failed presentation and a later
// loss, a scene change during a show) each end in exactly one outcome.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/world.hpp"
#include "foundation/memory_prefs_scope.hpp"
#include "foundation/tuning_restore.hpp"
#include "platform/ads/simulated_mobile_ad_network.hpp"
#include "platform/ads/simulated_video_ad_network.hpp"
#include "services/ads_harness.hpp"
#include "services/owned_callback.hpp"

namespace {

using br::AdsManager;
using br::testing::Heard;

// A run of the manager over the simulated networks, with a record per request.
struct AdRun {
    // The settings go in first and the value InstallSettings returns is kept, so that the
    // destructor can put the earlier settings back. The manager is created last, when both
    // networks, the poll hook and the two scenes are in place.
    AdRun()
        : settings(plat::InstallSettings(br::testing::AdUnits())),
          screen(std::make_shared<plat::SimulatedAdScreen>()),
          mobile(plat::InstallMobileAds, screen, plat::SimulatedAdSettings{}),
          video(plat::InstallVideoAds, screen, plat::SimulatedAdSettings{}) {
        // The networks move on when they are polled, so their callbacks arrive inside a frame of
        // the world, ahead of the phases after Input.
        world.AddHook(eng::FramePhase::Input, [] {
            plat::MobileAds().Poll();
            plat::VideoAds().Poll();
        });
        for (const char* name : {"Menu", "Battle"})
            world.RegisterScene(name, {[](eng::World&) {}, {}});
        world.LoadScene("Menu");
        ads = world.CreateObject("AdsManager")->AddComponent<AdsManager>();
        RunFor(61);  // loaded, and past the menu's spacing
    }
    ~AdRun() { plat::InstallSettings(std::move(settings)); }

    // Steps the world in frames of 0.25, so RunFor(1) is about four frames. The end is fixed
    // before the first step and measured on the unscaled clock, so a changed time scale does not
    // alter how long a script waits.
    void RunFor(double seconds) {
        for (const double end = world.GetTime().unscaledTime + seconds;
             world.GetTime().unscaledTime < end;)
            world.Step(0.25);
    }
    // A gate that shows leaves two entries, "shown" and later "closed"; a refused one leaves the
    // single entry "not shown".
    void Gate(Heard& heard) { ads->ShowAdsAndLoading(true, heard.Result(), heard.Note("closed")); }
    void Rewarded(Heard& heard) {
        ads->ShowRewardedAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"), true);
    }
    void Revive(Heard& heard) {
        ads->ShowRewardedInterstitialAd(heard.Note("success"), heard.Note("fail"),
                                        heard.Note("skip"));
    }

    br::testing::MemoryPrefsScope prefs;
    br::testing::TuningRestore tuning;
    plat::OperatorSettings settings;
    // Declared ahead of both networks because each is built with it. Sharing one screen is what
    // makes a show of one network block the other.
    std::shared_ptr<plat::SimulatedAdScreen> screen;
    plat::ScopedInstall<plat::SimulatedMobileAdNetwork> mobile;
    plat::ScopedInstall<plat::SimulatedVideoAdNetwork> video;
    // Declared after the networks, so the world and the manager in it are destroyed while both
    // networks are still installed.
    eng::World world;
    AdsManager* ads = nullptr;
    Heard heard[3];
};

// The screen that asked for an advert.
class AskingScreen : public eng::Component {};

// The lists in expected line up with AdRun::heard by index and are compared whole, so a missing,
// extra or reordered callback fails the case.
struct Case {
    const char* name;
    std::function<void(AdRun&)> script;
    std::vector<std::vector<std::string>> expected;  // what each request heard
};

TEST(AdsOneOutcome, RequestsThatMeetEachOtherEachEndInExactlyOneOutcome) {
    const Case cases[] = {
        {"two revive requests in one frame",
         [](AdRun& r) {
             // No frame runs between the two calls, so the second request comes while the first is
             // still unanswered. It must fail without taking over or repeating the first one's
             // outcome.
             r.Revive(r.heard[0]);
             r.Revive(r.heard[1]);
             r.RunFor(16);
         },
         {{"success"}, {"fail"}}},
        {"two rewarded requests while an interstitial is up",
         [](AdRun& r) {
             r.Gate(r.heard[0]);
             r.RunFor(1);
             // Both requests come while the card is up, and each needs its own "fail"; the second
             // refusal must not be swallowed because one was already given.
             r.Rewarded(r.heard[1]);
             r.Rewarded(r.heard[2]);
             r.RunFor(6);
         },
         {{"shown", "closed"}, {"fail"}, {"fail"}}},
        {"a gate request during a rewarded show is not shown",
         [](AdRun& r) {
             r.Rewarded(r.heard[0]);
             r.RunFor(1);
             r.Gate(r.heard[1]);
             r.RunFor(16);
         },
         {{"success"}, {"not shown"}}},
        {"a revive that fails to present, then a later loss",
         [](AdRun& r) {
             r.Gate(r.heard[0]);
             r.RunFor(1);
             r.Revive(r.heard[1]);  // the interstitial's card is up: this one cannot open
             r.RunFor(6);
             // A fatal assertion inside this lambda leaves the lambda alone, so the comparisons in
             // the loop below still run.
             ASSERT_TRUE(r.ads->IsRewardedInterstitialAdReady()) << "a new one was asked for";
             r.Revive(r.heard[2]);
             r.RunFor(16);
         },
         {{"shown", "closed"}, {"fail"}, {"success"}}},
        {"a scene change during a show",
         [](AdRun& r) {
             eng::SceneObject* screen = r.world.CreateObject("Screen");
             AskingScreen* owner = screen->AddComponent<AskingScreen>();
             // The callbacks are tied to a component of the scene that is about to go. "shown"
             // arrives while it lives; "closed" comes after the scene change and is dropped, which
             // is why the case expects one entry.
             r.ads->ShowAdsAndLoading(true, br::WhileAlive(*owner, r.heard[0].Result()),
                                      br::WhileAlive(*owner, r.heard[0].Note("closed")));
             r.RunFor(1);
             r.world.LoadScene("Battle");
             r.Rewarded(r.heard[1]);  // the screen's advert is still up
             r.RunFor(6);
             r.Rewarded(r.heard[2]);
             r.RunFor(16);
         },
         {{"shown"}, {"fail"}, {"success"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new run, so adverts used up or time passed in one script cannot change
        // the next.
        AdRun r;
        c.script(r);
        // One more second lets a late second callback reach the record before it is compared.
        r.RunFor(1);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(r.heard[i].calls, c.expected[i]) << "request " << i;
        EXPECT_FALSE(r.screen->CardUp());
    }
}

}  // namespace
