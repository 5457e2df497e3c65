/*
 * Drives a question popup whose one label and two buttons are rewritten for each step.
 * AddRatePopup builds the controls and wires them to the component, Start hides it and loads the
 * first question, and RandomShow brings it in when a draw allows. From then on a button press
 * calls a member function that either sets up the next step or hides the popup, and the rating
 * answer also opens the store and records the choice.
 */
#include "services/rate_popup.hpp"

#include <random>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "foundation/random_util.hpp"
#include "platform/app/app_services.hpp"
#include "platform/preferences.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

// The caption is the Text found under the button's object; a missing button, or one without a
// text, is skipped.
void SetCaption(eng::ui::Button* button, std::string_view caption) {
    if (!button) return;
    if (auto* text = button->Owner().GetComponentInChildren<eng::ui::Text>())
        text->SetText(caption);
}

}  // namespace

void RatePopup::Start() {
    Popup::Start();
    hidePopup();
    // Sets texts and actions while the popup is hidden, so the buttons already have their actions
    // when it is first shown.
    ShowLikeQuestion();
}

void RatePopup::SetStep(std::string_view yes, std::string_view no, std::string_view text,
                        void (RatePopup::*onYes)(), void (RatePopup::*onNo)()) {
    SetCaption(btnYes.Get(), yes);
    SetCaption(btnNo.Get(), no);
    if (eng::ui::Text* shown = status.Get()) shown->SetText(text);
    // The listeners hold a handle instead of a bare pointer: a press after the popup is gone then
    // does nothing.
    const eng::Ref<RatePopup> self(this);
    for (auto [button, action] : {std::pair{btnYes.Get(), onYes}, std::pair{btnNo.Get(), onNo}}) {
        if (!button) continue;
        // The last step's action has to go first, or one press would run the actions of both
        // steps. Listeners added from elsewhere are removed too.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action = action] {
            if (RatePopup* popup = self.Get()) (popup->*action)();
        });
    }
}

void RatePopup::RandomShow() {
    const bool rated = plat::Prefs().GetInt(kRatedKey, 0) == 1;
    eng::Log::Info(" Is rate {}", rated ? "True" : "False");
    if (rated) return;
    // Both bounds are included, so a randomShowRange of 3 draws 0, 1 or 2 and only 0 goes on. The
    // range must be at least 1.
    if (std::uniform_int_distribution<int>(0, randomShowRange - 1)(RandomUtil::SharedRandom()) != 0)
        return;
    // An earlier showing may have ended on a later step, so the first question is set again.
    ShowLikeQuestion();
    showPopup();
}

void RatePopup::ShowLikeQuestion() {
    SetStep("Có chứ <3", "Ghét vãi", enjoy, &RatePopup::ShowLike, &RatePopup::NotRate);
}

void RatePopup::ShowLike() {
    SetStep("Ngay và luôn", "Biến !!!", like, &RatePopup::RateNow, &RatePopup::RemindLater);
    ReShow();
}

void RatePopup::showUnlike() {
    SetStep("Ok, sure", "No, thanks", dont_like, &RatePopup::RateNow, &RatePopup::RemindLater);
    ReShow();
}

void RatePopup::RateNow() {
    hidePopup();
    plat::App().OpenURL(GameConfig::storeUrl);
    // The press itself counts as the choice; nothing here learns whether a rating was left.
    plat::Prefs().SetInt(kRatedKey, 1);
}

void RatePopup::RemindLater() {
    hidePopup();
    // This answer closes the game only on Android and only in the scene "main"; elsewhere the
    // popup just hides. kRatedKey stays unset, so RandomShow may ask again.
    if (GetWorld().ActiveScene().Name() == "main" && plat::App().PlatformName() == "android")
        plat::App().Quit();
}

void RatePopup::NotRate() {
    hidePopup();
}

RatePopup& AddRatePopup(eng::SceneObject& screen) {
    using ui_build::Place;
    namespace look = widget_look;
    eng::ui::Image& panel = ui_build::AddPanel(
        screen, "RatePopup", Place::Centered({560, 360}, {0, -2000}), look::kPanel);
    // The panel jumps between these two places.
    eng::SceneObject& shown =
        ui_build::AddRect(screen, "RateShowPos", Place::Centered({0, 0}, {0, 0}));
    // Has the same -2000 offset as the panel's starting place; change the two together, so that
    // the panel still starts where it hides.
    eng::SceneObject& hidden =
        ui_build::AddRect(screen, "RateHidePos", Place::Centered({0, 0}, {0, -2000}));
    ui_build::LabelStyle style;
    style.fontSize = 30;
    eng::ui::Text& status = ui_build::AddLabel(panel.Owner(), "Status",
                                               Place::Centered({500, 180}, {0, 70}), "", style);
    // Centred at x -130 and 130 and 230 wide, the buttons leave a gap of 30 between them and stay
    // inside the 560 wide panel.
    eng::ui::Button& yes = ui_build::AddButton(
        panel.Owner(), "BtnYes", Place::Centered({230, 80}, {-130, -110}), look::kMint, "", 28);
    eng::ui::Button& no = ui_build::AddButton(
        panel.Owner(), "BtnNo", Place::Centered({230, 80}, {130, -110}), look::kBerry, "", 28);
    // The references below must be set before Start runs, since it already hides the panel and
    // fills the captions.
    auto* popup = panel.Owner().AddComponent<RatePopup>();
    popup->status = &status;
    popup->btnYes = &yes;
    popup->btnNo = &no;
    popup->showPos = shown.GetComponent<eng::ui::RectTransform>();
    popup->hidePos = hidden.GetComponent<eng::ui::RectTransform>();
    return *popup;
}

}  // namespace br
