/*
 * Asks the backend for the banner list and puts up a covering notice when the list holds a
 * force-update entry for this application. Start claims Instance and sends the request, OnReply
 * parses what comes back, ShowIfForceUpdate looks for the entry and SetData builds the notice in
 * code. The request has no failure callback, so a failed one shows nothing.
 */
#include "services/frc_updt.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/app/app_services.hpp"
#include "screens/ui_build.hpp"
#include "services/gs_helper.hpp"
#include "services/owned_callback.hpp"

namespace br {

void FrcUpdt::Start() {
    // A second object stops here while the one in Instance is alive, so it sends no request of its
    // own.
    if (GameConfig::isCallApi <= 0 || (Instance && Instance.Get() != this)) return;
    Instance = this;
    appGameId = plat::App().ApplicationId() + ".Android";
    transport = BackendTransport::FromSettings();
    nlohmann::ordered_json body = GSHelper::GetRequestBaseData();
    body["get_banner_ads"] = true;
    body["gameId"] = appGameId;
    body["adsId"] = adsId;
    transport.Send(body.dump(),
                   WhileAlive(*this, [this](const std::string& reply) { OnReply(reply); }), {},
                   "ads_master.json");
}

void FrcUpdt::OnReply(const std::string& reply) {
    if (reply.empty() || reply.find("No have function") != std::string::npos || reply == "{}")
        return;
    // A reply without a list leaves listBanner as it was, and the search below still runs on it.
    if (auto list = ParseBannerDataList(reply)) listBanner = std::move(list);
    ShowIfForceUpdate();
}

void FrcUpdt::ShowIfForceUpdate() {
    // The object may have been switched off while the request was under way.
    if (!IsActiveAndEnabled() || !listBanner || listBanner->empty()) return;
    const auto entry = std::find_if(
        listBanner->begin(), listBanner->end(),
        [&](const BannerData& b) { return b.gameId == appGameId && b.adsId == adsId; });
    if (entry != listBanner->end()) SetData(*entry);
}

void FrcUpdt::SetData(const BannerData& entry) {
    eng::Log::Info("Force update {}", BannerDataJson(entry));
    eng::SceneObject& root = Owner();
    ui_build::MakeCanvas(root, 100);
    eng::ui::Image& cover = ui_build::AddPanel(
        root, "Notice", ui_build::Place::Centered({2000, 2000}, {0, 0}), eng::Color::Black());
    auto* button = cover.Owner().AddComponent<eng::ui::Button>();
    // The button keeps its own copies of the link and id, since entry refers into a list that a
    // later reply can replace.
    button->onClick.AddListener([url = entry.url, id = entry.adsId] {
        plat::App().OpenURL(url);
        plat::Analytics().Design("BannerAds:Click-" + id);
    });
    ui_build::LabelStyle style;
    style.fontSize = 40;
    ui_build::AddLabel(cover.Owner(), "Text", ui_build::Place::Centered({500, 100}, {0, 0}),
                       kNoticeText, style);
    isDataSet = true;
}

}  // namespace br
