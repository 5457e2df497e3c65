// Every show is reported once, whatever order the networks' notices come in.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/ads_harness.hpp"

namespace {

using br::AdsManager;
using br::testing::AdsHarness;
using br::testing::Heard;
using plat::AdFormat;
using plat::AdNotice;
using plat::VideoAdNetwork;
using R = plat::VideoAdResult;

// The three ways to ask for a full-screen advert. They differ in which notice settles the outcome.
enum class Asker { Gate, Rewarded, RewardedInterstitial };

// What the caller must hear for one order of notices after the advert opened.
std::vector<std::string> Expected(Asker asker, const std::vector<AdNotice>& order) {
    // The gate reports opening and closing, not how the show went, so its answer is the same for
    // all orders, even those with a show failure.
    if (asker == Asker::Gate) return {"shown", "closed"};
    bool earned = false;
    for (AdNotice notice : order) {
        switch (notice) {
            case AdNotice::RewardEarned:
                // A rewarded interstitial pays as soon as the reward is earned. A rewarded advert
                // just remembers it and waits for the close, so reward, show failure, close gives
                // "success" for the first and "fail" for the second.
                if (asker == Asker::RewardedInterstitial) return {"success"};
                earned = true;
                break;
            case AdNotice::FailedToShow:
                return {"fail"};
            case AdNotice::Closed:
                // A reward that arrives after the close comes too late: close, then reward, is a
                // "skip" for a rewarded advert.
                return {earned ? "success" : "skip"};
            default:
                break;  // a load failure and a paid notice are not outcomes
        }
    }
    return {};
}

std::string Describe(const std::vector<AdNotice>& order) {
    // Indexed by the number of the notice, so the names must stay in the order of the AdNotice
    // values.
    static const char* names[] = {"loaded", "load failed", "opened", "show failed",
                                  "reward", "paid",        "closed"};
    std::string out;
    for (AdNotice notice : order)
        out += std::string(names[static_cast<int>(notice)]) + " ";
    return out;
}

TEST(AdsNoticeOrder, EveryOrderOfTheFirstNetworksNoticesEndsEachShowOnce) {
    const struct {
        Asker asker;
        AdFormat format;
    } askers[] = {{Asker::Gate, AdFormat::Interstitial},
                  {Asker::Rewarded, AdFormat::Rewarded},
                  {Asker::RewardedInterstitial, AdFormat::RewardedInterstitial}};
    for (const auto& [asker, format] : askers) {
        // Five notices have 120 orders, which makes 360 runs over the three askers. The opened
        // notice is not among them because the show has to be open before the order begins.
        std::vector<AdNotice> order = {AdNotice::FailedToLoad, AdNotice::FailedToShow,
                                       AdNotice::RewardEarned, AdNotice::Paid, AdNotice::Closed};
        // next_permutation stops after the last order in sorted sequence, so starting from a
        // sorted list is what makes it visit them all.
        std::sort(order.begin(), order.end());
        do {
            SCOPED_TRACE(::testing::Message()
                         << "asker " << static_cast<int>(asker) << ": " << Describe(order));
            AdsHarness h;
            h.mobile->SetShow(format, plat::FakeShow::StayOpen);
            AdsManager& ads = h.Start();
            // At 10 s the 5 s reward clock is over, which the gate needs. The other two askers do
            // not depend on it.
            h.RunTo(10);
            const plat::AdId ad = h.mobile->Newest(format);
            Heard heard;
            switch (asker) {
                case Asker::Gate:
                    ads.ShowAdsAndLoading(true, heard.Result(), heard.Note("closed"));
                    break;
                case Asker::Rewarded:
                    ads.ShowRewardedAd(heard.Note("success"), heard.Note("fail"),
                                       heard.Note("skip"), true);
                    break;
                case Asker::RewardedInterstitial:
                    ads.ShowRewardedInterstitialAd(heard.Note("success"), heard.Note("fail"),
                                                   heard.Note("skip"));
                    break;
            }
            h.Frame();  // opened
            // A frame after each notice lets the manager act on it before the next one comes, so
            // the order sent is the order handled.
            for (AdNotice notice : order) {
                h.mobile->Emit(ad, notice);
                h.Frame();
            }
            // Two further frames give a late or repeated callback time to appear before the list
            // is compared.
            h.Frames(2);
            EXPECT_EQ(heard.calls, Expected(asker, order));
            // ShowRewardedAd was given true for lowering the overlay, whereas
            // ShowRewardedInterstitialAd has no such argument and leaves it raised on success.
            EXPECT_FLOAT_EQ(h.OverlayAlpha(),
                            asker == Asker::RewardedInterstitial &&
                                    heard.calls == std::vector<std::string>{"success"}
                                ? 1.0f
                                : 0.0f)
                << "lowered, except after a rewarded interstitial's success (the caller's)";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// In the first three rows a second result follows for the same placement and must change nothing.
// In the last, a result for a placement that is not being shown comes first and must not end the
// show.
TEST(AdsNoticeOrder, TheSecondNetworksFirstFinishedNoticeDecidesAndStrayOnesAreIgnored) {
    struct Case {
        std::vector<std::pair<std::string_view, R>> finishes;
        std::string outcome;
    };
    const std::string_view rewarded = VideoAdNetwork::kRewardedPlacement;
    const std::string_view other = VideoAdNetwork::kDefaultPlacement;
    const Case cases[] = {
        {{{rewarded, R::Completed}, {rewarded, R::Skipped}}, "success"},
        {{{rewarded, R::Skipped}, {rewarded, R::Completed}}, "skip"},
        {{{rewarded, R::Failed}, {rewarded, R::Completed}}, "fail"},
        {{{other, R::Completed}, {rewarded, R::Skipped}}, "skip"},
    };
    for (const Case& c : cases) {
        AdsHarness h;
        h.mobile->SetFill(AdFormat::Rewarded, plat::FakeFill::NoFill);
        // Held shows do not finish by themselves, so the rows alone decide which results arrive
        // and when.
        h.video->SetShow(plat::FakeVideoShow::Hold);
        AdsManager& ads = h.Start();
        Heard heard;
        ads.ShowRewardedAd(heard.Note("success"), heard.Note("fail"), heard.Note("skip"), true);
        for (const auto& [placement, result] : c.finishes) {
            h.video->FinishShow(placement, result);
            h.Frame();
        }
        h.Frames(2);
        EXPECT_EQ(heard.calls, std::vector<std::string>{c.outcome});
    }
}

// The show asked for second ends first, and the two end differently. If the manager kept one set
// of callbacks for both, the outcomes would be swapped or lost.
TEST(AdsNoticeOrder, TwoShowsAtOnceEachHearTheirOwnOutcome) {
    AdsHarness h;
    h.mobile->SetShow(AdFormat::Rewarded, plat::FakeShow::StayOpen);
    h.video->SetShow(plat::FakeVideoShow::Hold);
    AdsManager& ads = h.Start();
    const plat::AdId first = h.mobile->Newest(AdFormat::Rewarded);
    Heard one, two;
    ads.ShowRewardedAd(one.Note("success"), one.Note("fail"), one.Note("skip"), true);
    h.Frame();
    // The first network's rewarded advert is on screen, so the second show takes the video.
    ads.ShowRewardedAd(two.Note("success"), two.Note("fail"), two.Note("skip"), true);
    h.video->FinishShow(VideoAdNetwork::kRewardedPlacement, R::Completed);
    h.Frames(2);
    h.mobile->FinishShow(first, plat::FakeShow::CloseEarly);
    h.Frames(2);
    EXPECT_EQ(one.calls, std::vector<std::string>{"skip"});
    EXPECT_EQ(two.calls, std::vector<std::string>{"success"});
}

}  // namespace
