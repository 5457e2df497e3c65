/*
 * Fills house-banner slots from one list that they all share. The first slot allowed to ask sends
 * the request; the static OnListArrived stores the reply, and a slot not yet set notices it in
 * Update and picks its entry in Choose. SetData then copies the entry and starts the picture
 * downloads, which finish later and so check that the image still exists. Choosing an entry for
 * the full-screen slot hides the advert banner until Close shows it again.
 */
#include "services/banner_ads.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/string_utils.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/app/app_services.hpp"
#include "platform/app/web_link.hpp"
#include "services/ads_manager.hpp"
#include "services/gs_helper.hpp"
#include "services/image_downloader.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

std::string AppGameId() {
    return plat::App().ApplicationId() + ".Android";
}

// Case is ignored, so both "Android" and "x.Android" pass, while "x.iOS" does not.
bool NamesThePlatform(const std::string& gameId) {
    return StringUtils::ToLowerInvariant(gameId).find("android") != std::string::npos;
}

// Downloads a picture of the entry into the slot's file and, once stored, puts it on the image
// and activates the image's object.
void DownloadPicture(BannerAds& slot, const std::string& address, const std::string& file,
                     eng::Ref<eng::ui::Image> target) {
    if (address.empty()) return;
    if (!plat::IsWebLink(address)) {
        eng::Log::Warning("BannerAds :: {} :: a picture address that is not http(s) is ignored",
                          slot.id);
        return;
    }
    ImageDownloader::download(
        address, plat::DataPath("", file), ImageDownloader::kImage,
        WhileAlive(slot, [target, file](bool) {
            eng::ui::Image* image = target.Get();
            if (!image) return;
            if (auto sprite = ImageDownloader::loadSprite(plat::DataPath("", file)))
                image->SetSprite(std::move(sprite));
            image->Owner().SetActive(true);
        }));
}

}  // namespace

void BannerAds::Start() {
    if (!isLoadFromServer || GameConfig::isShowServerBanner <= 0) return;
    appGameId = AppGameId();
    // The handler is a static function, so the reply is kept even if the slot that asked is gone
    // by then.
    if (!requestedOnce)
        if (GSHelper* helper = GSHelper::Instance())
            helper->RQGetAdsData(appGameId, id, &BannerAds::OnListArrived);
    requestedOnce = true;
}

void BannerAds::OnListArrived(std::optional<std::vector<BannerData>> list) {
    // A reply without a list keeps the one from before.
    if (list) listBanner = std::move(list);
    if (!listBanner) return;
    const std::vector<std::string> localWeeks =
        LevelController::ins ? LevelController::ins->GetListWeekName() : std::vector<std::string>{};
    listWeekBanner.clear();
    for (const BannerData& entry : *listBanner) {
        if (entry.week.empty() || !NamesThePlatform(entry.gameId)) continue;
        if (std::find(localWeeks.begin(), localWeeks.end(), entry.week) != localWeeks.end())
            continue;
        // The first entry of a week wins. With week1 in the game and entries week1, week9, week9,
        // only the first week9 is added.
        const bool seen = std::any_of(listWeekBanner.begin(), listWeekBanner.end(),
                                      [&](const BannerData& b) { return b.week == entry.week; });
        if (!seen) listWeekBanner.push_back(entry);
    }
}

// Slots that are already set keep their entry, because isDataSet is not touched.
void BannerAds::ForgetList() {
    listBanner.reset();
    requestedOnce = false;
    listWeekBanner.clear();
}

void BannerAds::Update() {
    // SetData also sets isDataSet, so a slot filled directly before the list arrives isn't
    // overwritten.
    if (!isDataSet && listBanner) Choose();
}

void BannerAds::Choose() {
    // Set before the search, so a slot without an entry doesn't search again every frame.
    isDataSet = true;
    const std::vector<BannerData>& list = *listBanner;
    if (list.empty()) return;
    auto found = std::find_if(list.begin(), list.end(), [&](const BannerData& b) {
        return b.gameId == appGameId && b.adsId == id;
    });
    if (found == list.end()) {
        // The second try goes by week alone: slot id "Result-Week7" matches an entry whose week is
        // "week7", whatever its gameId and adsId.
        const std::string wanted = StringUtils::ToLowerInvariant(id);
        found = std::find_if(list.begin(), list.end(), [&](const BannerData& b) {
            return StringUtils::ToLowerInvariant("result-" + b.week) == wanted;
        });
    }
    if (found == list.end())
        found = std::find_if(list.begin(), list.end(), [&](const BannerData& b) {
            return b.gameId == "Android" && b.adsId == id;
        });
    eng::SceneObject* shown = gShow.Get();
    if (found == list.end()) {
        if (shown) shown->SetActive(false);
        return;
    }
    if (shown) shown->SetActive(true);
    SetData(*found);
    if (id == kFullScreenId)
        if (AdsManager* ads = AdsManager::ins.Get()) ads->hideBannerView(true);
}

void BannerAds::SetData(const BannerData& entry) {
    data = entry;
    url = entry.url;
    // The id is also the file name, so the two pictures need different ones: "home-fullscreen" and
    // "home-fullscreenbg" for the full-screen slot.
    DownloadPicture(*this, entry.imageUrl, id, image);
    DownloadPicture(*this, entry.bgUrl, id + "bg", imageBg);
    if (eng::ui::Text* label = text.Get()) label->SetText(entry.text);
    isDataSet = true;
}

void BannerAds::OnClick() {
    plat::App().OpenURL(url);
    plat::Analytics().Design("BannerAds:Click-" + id);
}

void BannerAds::Close() {
    if (isDataSet && id == kFullScreenId)
        if (AdsManager* ads = AdsManager::ins.Get()) ads->showBannerView();
}

}  // namespace br
