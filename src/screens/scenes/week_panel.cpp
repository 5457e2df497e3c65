/*
 * Builds the week window of mode select as a modal layer and connects it to two components.
 * AddWeekPanel creates the WeekSelect first, and the helpers then build the widgets and store them
 * in its fields. Walking between weeks is bound to WeekSelect itself, while starting, trying and
 * closing go to the screen's ModeSelectController. The banner slot is the exception to the layer:
 * its component lives on the screen and only its card is in the panel.
 */
#include <string>

#include "battle/high_score.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/menu_build.hpp"
#include "screens/mode_select_controller.hpp"
#include "screens/scenes/menu_parts.hpp"
#include "screens/week_select.hpp"
#include "screens/widget_templates.hpp"
#include "services/banner_ads.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace art = menu_build::art;

constexpr eng::Vec2 kPanelSize{500, 720};
constexpr int kTrackLines = 4;
const eng::Color kTrackColour{1, 1, 1, 0.92f};
const eng::Color kScoreColour{0.98f, 0.69f, 0.37f, 1};

// Adds the track lines from top to bottom, so an index in `listTracks` is also the line's
// position, and then the score under them. All the texts start empty.
void AddTracks(eng::SceneObject& panel, WeekSelect& week) {
    ui_build::LabelStyle style;
    style.fontSize = 30;
    style.color = kTrackColour;
    for (int i = 0; i < kTrackLines; ++i) {
        const float y = 60.0f - 52.0f * static_cast<float>(i);
        week.listTracks.emplace_back(&ui_build::AddLabel(
            panel, "Track" + std::to_string(i), Place::Centered({420, 48}, {0, y}), "", style));
    }
    style.fontSize = 26;
    style.color = kScoreColour;
    eng::ui::Text& score =
        ui_build::AddLabel(panel, "HighScore", Place::Centered({420, 44}, {0, -155}), "", style);
    // The score component goes on the label's own object, not on a parent as in the song row.
    week.highScore = score.Owner().AddComponent<HighScore>();
}

// The play button and the lock group take the same strip at the bottom of the panel, so only one
// of them should be visible at a time. Both are left active here and handed to WeekSelect as
// `gStartGame` and `gLockWeek`.
void AddLockAndStart(eng::SceneObject& panel, WeekSelect& week, ModeSelectController& screen) {
    menu_build::ButtonLook play;
    play.frame = art::kPlay;
    play.fontSize = 38;
    play.sound = std::nullopt;  // the action plays the confirm sound
    eng::ui::Button& start = menu_build::AddButton(
        panel, "BtnStartWeek", Place::Centered({280, 100}, {20, -260}), "   PLAY", play,
        menu_build::Bind(screen, &ModeSelectController::OnClickStartStoryMode));
    week.gStartGame = &start.Owner();

    eng::SceneObject& lock =
        ui_build::AddRect(panel, "LockWeek", Place::Centered({460, 120}, {0, -255}));
    // The lock ends at -128 and the try button begins at -110, so the two stand side by side in
    // the group and are hidden or shown with it.
    menu_build::AddArt(lock, "Lock", Place::Centered({84, 84}, {-170, 0}), art::kLocked,
                       widget_look::kTrack);
    menu_build::ButtonLook tryLook;
    tryLook.frame = art::kConfirm;
    tryLook.fontSize = 24;
    menu_build::AddButton(lock, "BtnTryWeek", Place::Centered({320, 90}, {50, 0}),
                          "      TRY WITH AD", tryLook,
                          menu_build::Bind(screen, &ModeSelectController::OnClickTryWeekWithAds));
    week.gLockWeek = &lock;
}

// These sit on the layer, not in the panel: at 262 from the middle and 88 wide they straddle the
// panel's edge at 250.
void AddWalkButtons(eng::SceneObject& layer, WeekSelect& week) {
    menu_build::ButtonLook previous;
    previous.frame = art::kBack;
    eng::ui::Button& prev =
        menu_build::AddButton(layer, "BtnPrevWeek", Place::Centered({88, 88}, {-262, 230}), "",
                              previous, menu_build::Bind(week, &WeekSelect::PrevWeek));
    week.gPrevWeek = &prev.Owner();
    menu_build::ButtonLook next;
    next.frame = art::kNext;
    eng::ui::Button& nextButton =
        menu_build::AddButton(layer, "BtnNextWeek", Place::Centered({88, 88}, {262, 230}), "", next,
                              menu_build::Bind(week, &WeekSelect::NextWeek));
    week.gNextWeek = &nextButton.Owner();
}

// A promotional week's slot: the house banner's picture and text on a card that opens its link.
// The slot itself sits on the screen, which is active from the start, so that it asks for the
// banner list as mode select opens; the card lives in the week panel.
void AddBannerSlot(eng::SceneObject& screen, eng::SceneObject& panel, WeekSelect& week) {
    // The card covers 170 down to -130, which hides the four track lines (84 to -120) but leaves
    // the score below in view. It has to be added after the tracks to lie over them.
    eng::ui::Image& card = ui_build::AddPanel(
        panel, "BannerSlot", Place::Centered({440, 300}, {0, 20}), widget_look::kTrack);
    auto* slot = ui_build::AddRect(screen, "HouseBanner", Place::Fill()).AddComponent<BannerAds>();
    slot->id = "week-banner";
    slot->isLoadFromServer = true;
    // The card is both the object to show and the background image.
    slot->gShow = &card.Owner();
    slot->imageBg = &card;
    eng::ui::Image& picture = ui_build::AddPanel(
        card.Owner(), "Picture", Place::Centered({420, 180}, {0, 50}), eng::Color::White());
    picture.SetRaycastTarget(false);   // a press on the picture is the card's
    picture.Owner().SetActive(false);  // shown once a picture has arrived
    slot->image = &picture;
    ui_build::LabelStyle caption;
    caption.fontSize = 28;
    slot->text = &ui_build::AddLabel(card.Owner(), "Text", Place::Centered({420, 90}, {0, -95}), "",
                                     caption);
    // The button is added straight to the card, without the menu's button look, so the whole card
    // is the pressable area.
    card.Owner().AddComponent<eng::ui::Button>()->onClick.AddListener(
        menu_build::Bind(*slot, &BannerAds::OnClick));
    week.bannerAds = slot;
    // Only the card starts hidden. The slot is not beneath it, so turning the card off does not
    // turn the slot off.
    card.Owner().SetActive(false);
}

}  // namespace

// Returns the WeekSelect, which belongs to the new layer; the reference is good only as long as
// that layer exists.
WeekSelect& AddWeekPanel(eng::SceneObject& screen, ModeSelectController& controller) {
    eng::SceneObject& layer = AddModalLayer(screen, "WeekPanel");
    auto* week = layer.AddComponent<WeekSelect>();
    eng::SceneObject& panel =
        menu_build::AddArt(layer, "Panel", Place::Centered(kPanelSize, {0, 10}), art::kWeekPanel,
                           widget_look::kPanel)
            .Owner();
    ui_build::LabelStyle heading;
    heading.fontSize = 34;
    heading.wrap = eng::ui::TextWrap::Overflow;
    eng::ui::Text& title =
        ui_build::AddLabel(panel, "WeekTitle", menu_build::AtTop({400, 70}, 40), "", heading);
    title.SetStyle(eng::ui::FontStyle::Bold);
    week->currentWeek = &title;
    // Week 0's banner is just the starting picture; the image is kept in `weekArt` so it can be
    // changed.
    week->weekArt = &menu_build::AddArt(panel, "WeekArt", Place::Centered({440, 137}, {0, 220}),
                                        art::WeekBanner(0), widget_look::kTrack);
    ui_build::LabelStyle number;
    number.fontSize = 40;
    number.wrap = eng::ui::TextWrap::Overflow;
    // A child of the banner art, so it moves and hides with it.
    eng::ui::Text& weekNumber = ui_build::AddLabel(week->weekArt->Owner(), "WeekNumber",
                                                   Place::Centered({260, 80}, {50, 0}), "", number);
    weekNumber.SetStyle(eng::ui::FontStyle::Bold);
    week->txtWeekNumber = &weekNumber;
    AddTracks(panel, *week);
    AddBannerSlot(screen, panel, *week);
    AddLockAndStart(panel, *week, controller);
    AddWalkButtons(layer, *week);

    menu_build::ButtonLook close;
    close.frame = art::kClose;
    close.sound = ButtonSoundType::se_bt_cancel;
    // Centred at {225, 345}, the button pokes out of the panel's top-right corner by 15 units
    // sideways and 25 upwards.
    menu_build::AddButton(panel, "BtnCloseWeek", Place::Centered({80, 80}, {225, 345}), "", close,
                          menu_build::Bind(controller, &ModeSelectController::OnClickCloseWeek));
    return *week;
}

}  // namespace br
