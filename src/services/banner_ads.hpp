#pragma once
// A house-banner slot. The list of banners comes from the backend once per run, asked for by the
// first slot that may ask (isLoadFromServer) while house banners are on ("ISSHADSPU" above 0);
// every slot then picks its entry by its id at its first frame with the list, downloads the
// entry's pictures and opens the entry's link when tapped. Entries that name a week the game does
// not have become the week panel's promotional weeks (listWeekBanner). Links and picture
// addresses are used only when they are http or https. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "services/banner_data.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class BannerAds : public eng::Component {
public:
    static constexpr const char* kFullScreenId = "home-fullscreen";

    // The whole list from the backend; none until it arrives.
    static inline std::optional<std::vector<BannerData>> listBanner;
    static inline bool requestedOnce = false;
    // One entry per promotional week, in list order.
    static inline std::vector<BannerData> listWeekBanner;

    eng::Ref<eng::SceneObject> gShow;  // shown when the slot has an entry
    std::string id;
    std::string url;
    eng::Ref<eng::ui::Image> image;
    eng::Ref<eng::ui::Image> imageBg;
    eng::Ref<eng::ui::Text> text;
    bool isLoadFromServer = false;
    bool isDataSet = false;
    std::string appGameId;
    // The entry the slot was last filled with.
    BannerData data;

    void Start() override;
    void Update() override;

    // Fills the slot from an entry (the week panel refills it with a promotional week's).
    void SetData(const BannerData& entry);
    void OnClick();
    // Gives the advert banner back after the full-screen house banner.
    void Close();

    // The shared handler of the backend's reply: keeps the list and rebuilds listWeekBanner.
    static void OnListArrived(std::optional<std::vector<BannerData>> list);
    // Forgets the run's list, as at the start of a run (tests).
    static void ForgetList();

private:
    void Choose();
};

}  // namespace br
