// The song row and notice row templates of the free-play list.
#include "battle/high_score.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/menu_build.hpp"
#include "screens/scenes/free_play_templates.hpp"
#include "screens/select_mode.hpp"
#include "screens/song_ui.hpp"
#include "screens/swap_character_select.hpp"
#include "screens/tab_header.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br::free_play {
namespace {

using eng::Vec2;
using ui_build::Place;
namespace art = menu_build::art;

// A place by the parent's top-left corner: the rectangle's centre `at` units right and down.
Place FromTopLeft(Vec2 size, Vec2 at) {
    // Both anchors are the parent's top-left corner and the pivot is the middle; y is negated
    // because the layout's y axis points up. A 250 by 130 rectangle at {150, 205} therefore covers
    // 25 to 275 across and 140 to 270 down.
    return {{0, 1}, {0, 1}, {at.x, -at.y}, size, {0.5f, 0.5f}};
}

ui_build::LabelStyle Style(float size, eng::ui::HorizontalAlignment align,
                           eng::Color colour = eng::Color::White()) {
    // Overflow is the default here because most of the row's labels are short, single-line texts;
    // a caller that needs several lines changes `wrap` on the returned style.
    ui_build::LabelStyle style;
    style.fontSize = size;
    style.horizontal = align;
    style.color = colour;
    style.wrap = eng::ui::TextWrap::Overflow;
    return style;
}

constexpr auto kLeft = eng::ui::HorizontalAlignment::Left;
constexpr auto kCentre = eng::ui::HorizontalAlignment::Center;

// Calls an operation of the row the button sits in.
std::function<void()> OnRow(eng::SceneObject& button, void (SongUI::*operation)()) {
    // The row is looked up once, while the button is being wired, so SongUI must already sit on an
    // ancestor by then. The handler keeps a handle, not a pointer, and a click after the row has
    // gone does nothing.
    return [row = eng::Ref<SongUI>(button.GetComponentInParent<SongUI>()), operation] {
        if (SongUI* r = row.Get()) (r->*operation)();
    };
}

// The two side icons, each in a frame that lights up when chosen; side 2 has its lock mark.
void BuildSides(eng::SceneObject& card, SongUI& row) {
    // The 250 units hold two slots of 120 centred at -62 and 62, which leaves a gap of 4 between
    // them and 3 at either end.
    eng::SceneObject& sides = ui_build::AddRect(card, "Sides", FromTopLeft({250, 130}, {150, 205}));
    auto* swap = sides.AddComponent<SwapCharacterSelect>();
    row.swapCharacterSelect = swap;
    const struct {
        const char* name;
        float x;
    } kSides[] = {{"Side1", -62}, {"Side2", 62}};
    for (const auto& side : kSides) {
        eng::ui::Image& slot =
            ui_build::AddPanel(sides, side.name, Place::Centered({120, 120}, {side.x, 0}), kSlot);
        // The chosen panel fills the 120-unit slot and the 104-unit icon is added after it, so
        // what shows of the highlight is mainly a border of 8 units around the icon.
        eng::ui::Image& chosen = ui_build::AddPanel(slot.Owner(), "Chosen", Place::Fill(), kStripe);
        // The slot carries the button, so the panels laid over it must let presses through.
        chosen.SetRaycastTarget(false);
        eng::ui::Image& icon = ui_build::AddPanel(slot.Owner(), "Icon", Place::Centered({104, 104}),
                                                  eng::Color::White());
        icon.SetRaycastTarget(false);
        icon.SetPreserveAspect(eng::ui::PreserveAspect::Yes);
        auto* button = slot.Owner().AddComponent<eng::ui::Button>();
        slot.Owner().AddComponent<ButtonSound>();
        // The sign of the offset tells the sides apart: -62 is side 1 and 62 is side 2. Moving
        // both slots to the same half would wire them both to one side.
        const bool first = side.x < 0;
        button->onClick.AddListener([swap = eng::Ref<SwapCharacterSelect>(swap), first] {
            if (SwapCharacterSelect* s = swap.Get()) first ? s->SelectChar1() : s->SelectChar2();
        });
        if (first) {
            swap->gSelect1 = &chosen.Owner();
            swap->char1Image = &icon;
        } else {
            swap->gSelect2 = &chosen.Owner();
            swap->char2Image = &icon;
            // Only side 2 gets a lock. Centred at {36, -36} and 56 wide, it reaches 64 from the
            // slot's middle, 4 units past the slot's lower right edges.
            eng::ui::Image& lock =
                menu_build::AddArt(slot.Owner(), "Lock", Place::Centered({56, 56}, {36, -36}),
                                   art::kLocked, widget_look::kBerry);
            lock.SetRaycastTarget(false);
            swap->gLockChar2 = &lock.Owner();
        }
    }
    ui_build::AddLabel(sides, "Caption", Place::Centered({250, 30}, {0, -82}), "Side",
                       Style(22, kCentre, kDimText));
}

// The row's own difficulty picker under its caption.
void BuildDifficulty(eng::SceneObject& card, SongUI& row) {
    row.guildText = &ui_build::AddLabel(card, "Guide", FromTopLeft({260, 30}, {440, 160}), "",
                                        Style(22, kCentre, kDimText));
    // The arrows end flush with the picker's sides: 100 + 30 = 130, half of 260. The label between
    // them is 130 wide, which leaves 5 units free on either side.
    eng::SceneObject& picker = ui_build::AddRect(card, "Mode", FromTopLeft({260, 70}, {440, 205}));
    row.gSelectMode = &picker;
    auto* mode = picker.AddComponent<SelectMode>();
    row.selectMode = mode;
    menu_build::ButtonLook arrow;
    arrow.frame = "";
    arrow.fallback = widget_look::kViolet;
    arrow.fontSize = 34;
    // Turns a SelectMode operation into a click handler. The inner lambda copies the handle, so it
    // does not depend on this function's locals once the row is built.
    auto call = [mode = eng::Ref<SelectMode>(mode)](void (SelectMode::*operation)()) {
        return [mode, operation] {
            if (SelectMode* m = mode.Get()) (m->*operation)();
        };
    };
    menu_build::AddButton(picker, "Previous", Place::Centered({60, 60}, {-100, 0}), "<", arrow,
                          call(&SelectMode::PreviousMode));
    menu_build::AddButton(picker, "Next", Place::Centered({60, 60}, {100, 0}), ">", arrow,
                          call(&SelectMode::NextMode));
    // The order matters: SelectMode::RefreshModeView shows the entry whose index equals the
    // difficulty's number, so index 1 must be the NORMAL label. The three labels share one place
    // and are all active until that refresh runs.
    for (const char* name : {"EASY", "NORMAL", "HARD"}) {
        eng::ui::Text& label =
            ui_build::AddLabel(picker, name, Place::Centered({130, 60}), name, Style(28, kCentre));
        label.SetStyle(eng::ui::FontStyle::Bold);
        mode->listDifficultMode.emplace_back(&label.Owner());
    }
}

// The favourite mark: a hollow star while off, a lit one while on.
void BuildFavourite(eng::SceneObject& card, SongUI& row) {
    // Hung from the card's top-right corner, so it keeps its distance from the right edge, 12
    // units, whatever the card's width.
    eng::ui::Image& face = ui_build::AddPanel(
        card, "Favourite", Place{{1, 1}, {1, 1}, {-44, -112}, {64, 64}, {0.5f, 0.5f}}, kSlot);
    // The tab header serves as a two-state mark here: the hollow star is its inactive object and
    // the lit star its only active one.
    auto* mark = face.Owner().AddComponent<TabHeader>();
    eng::ui::Text& off = ui_build::AddLabel(face.Owner(), "Off", Place::Fill(), "\u2606",
                                            Style(44, kCentre, kDimText));
    eng::ui::Text& on = ui_build::AddLabel(face.Owner(), "On", Place::Fill(), "\u2605",
                                           Style(44, kCentre, eng::Color{1, 0.82f, 0.25f, 1}));
    mark->objInActive = &off.Owner();
    mark->listObjActive = {&on.Owner()};
    // The lit star starts hidden, so a fresh row shows the hollow one alone.
    on.Owner().SetActive(false);
    auto* button = face.Owner().AddComponent<eng::ui::Button>();
    face.Owner().AddComponent<ButtonSound>();
    button->onClick.AddListener(OnRow(face.Owner(), &SongUI::toggleLikeSong));
    row.favoriteStar = mark;
}

// Builds a row from the root down. SongUI goes on first, because the helpers fill its fields and
// OnRow searches for it among the buttons' ancestors.
void BuildSongRow(eng::SceneObject& root) {
    ui_build::PlaceRect(root, Place::Fill());
    auto* row = root.AddComponent<SongUI>();
    // The locked colour is index 0 and the unlocked one index 1; the card itself is built in the
    // unlocked colour.
    row->backgroundColor = {kLockedCard, kUnlockedCard};

    Place inset = Place::Fill();
    // On a stretched rectangle the size is added to the parent's, so this leaves margins of 14 at
    // the sides and 12 above and below.
    inset.size = {-28, -24};
    eng::ui::Image& card = ui_build::AddPanel(root, "Card", inset, kUnlockedCard);
    row->mainBackground = &card;
    eng::SceneObject& c = card.Owner();
    // Stretched along the card's left edge: height 0 adds nothing to the full height, and a centre
    // at 6 puts the 12-unit stripe flush with the edge.
    row->tabHeader = &ui_build::AddPanel(
        c, "Stripe", Place{{0, 0}, {0, 1}, {6, 0}, {12, 0}, {0.5f, 0.5f}}, kStripe);

    eng::ui::Image& badge = ui_build::AddPanel(c, "Badge", FromTopLeft({70, 70}, {58, 55}), kSlot);
    row->indexTxt =
        &ui_build::AddLabel(badge.Owner(), "Index", Place::Fill(), "", Style(34, kCentre));
    row->indexTxt->SetStyle(eng::ui::FontStyle::Bold);
    // Sits under the badge: the badge ends 90 units down and the lock begins at 94.
    eng::ui::Image& lock = menu_build::AddArt(c, "Lock", FromTopLeft({44, 44}, {58, 116}),
                                              art::kLocked, widget_look::kBerry);
    lock.SetRaycastTarget(false);
    row->iconLock = &lock.Owner();

    // The name, the singer and the best score have different widths, but their centres are chosen
    // so that all three start 110 units from the card's left edge, as in 350 - 240.
    row->songNameTxt =
        &ui_build::AddLabel(c, "Name", FromTopLeft({480, 50}, {350, 42}), "", Style(36, kLeft));
    row->songNameTxt->SetStyle(eng::ui::FontStyle::Bold);
    row->singerTxt = &ui_build::AddLabel(c, "Singer", FromTopLeft({480, 36}, {350, 84}), "",
                                         Style(26, kLeft, kDimText));
    eng::SceneObject& best = ui_build::AddRect(c, "Highscore", FromTopLeft({250, 30}, {235, 118}));
    best.AddComponent<HighScore>();
    ui_build::AddLabel(best, "Text", Place::Fill(), "", Style(22, kLeft, kStripe));

    for (int i = 0; i < 3; ++i) {
        // The centres fall at 404, 444 and 484, so the 40-unit stars touch without overlapping.
        const Vec2 at{404.0f + 40.0f * static_cast<float>(i), 112};
        // A dim star lies under each lit one. Only the lit stars go into `Stars`, so hiding one of
        // them uncovers its empty slot.
        ui_build::AddLabel(c, "StarSlot", FromTopLeft({40, 40}, at), "\u2605",
                           Style(34, kCentre, kSlot));
        eng::ui::Text& star =
            ui_build::AddLabel(c, "Star", FromTopLeft({40, 40}, at), "\u2605",
                               Style(34, kCentre, eng::Color{1, 0.82f, 0.25f, 1}));
        row->Stars.emplace_back(&star.Owner());
    }
    BuildFavourite(c, *row);
    BuildSides(c, *row);
    BuildDifficulty(c, *row);

    menu_build::ButtonLook play;
    play.frame = art::kPlay;
    play.sound = ButtonSoundType::se_bt_ok;
    // The button is made without an action because OnRow needs the finished button to find its
    // row; the listener is added just after.
    eng::ui::Button& playButton = menu_build::AddButton(
        c, "Play", Place{{1, 0}, {1, 0}, {-150, 62}, {240, 86}, {0.5f, 0.5f}}, "   PLAY", play, {});
    playButton.onClick.AddListener(OnRow(playButton.Owner(), &SongUI::Play));
    row->playButton = &playButton.Owner();

    menu_build::ButtonLook unlock;
    unlock.fallback = widget_look::kBerry;
    unlock.fontSize = 28;
    // Shares Play's right edge, 30 units from the card's, and covers the same area, so the two are
    // meant to be shown one at a time. Neither is hidden here; SongUI receives both objects.
    eng::ui::Button& unlockButton = menu_build::AddButton(
        c, "Unlock", Place{{1, 0}, {1, 0}, {-170, 62}, {280, 86}, {0.5f, 0.5f}}, "", unlock, {});
    unlockButton.onClick.AddListener(OnRow(unlockButton.Owner(), &SongUI::viewAdsToUnlock));
    // The button's own caption stays empty. The fixed words and the count are separate labels, so
    // the count can be rewritten alone.
    ui_build::AddLabel(unlockButton.Owner(), "Caption", Place::Centered({200, 40}, {-30, 0}),
                       "Watch ad", Style(28, kCentre));
    row->numAdsRemainText =
        &ui_build::AddLabel(unlockButton.Owner(), "Remaining", Place::Centered({70, 40}, {96, 0}),
                            "", Style(30, kCentre));
    row->numAdsRemainText->SetStyle(eng::ui::FontStyle::Bold);
    row->unlockButton = &unlockButton.Owner();
}

// A row of text only: it has a list cell but no SongUI, so OnRow cannot be used for anything
// placed in it.
void BuildNoticeRow(eng::SceneObject& root) {
    ui_build::PlaceRect(root, Place::Fill());
    root.AddComponent<eng::ui::ListCell>();
    Place inset = Place::Fill();
    inset.size = {-28, -20};
    eng::ui::Image& panel = ui_build::AddPanel(root, "Panel", inset, kSlot);
    ui_build::LabelStyle style = Style(26, kCentre, kStripe);
    // Style sets Overflow, which would run this sentence past the panel; wrapping keeps it inside
    // the inset of 20 units at each side.
    style.wrap = eng::ui::TextWrap::Wrap;
    Place text = Place::Fill();
    text.size = {-40, -10};
    ui_build::AddLabel(panel.Owner(), "Text", text,
                       "Earn 3 stars on a song, or watch adverts, to unlock the songs below",
                       style);
}

}  // namespace

// Only pairs a name with its builder; the objects are made when the builder runs on a root.
eng::Template SongRowTemplate() {
    return {"SongRow", BuildSongRow};
}

// Kept apart from the song row so that a list can mix the two kinds; both builders stretch their
// root over its parent.
eng::Template NoticeRowTemplate() {
    return {"NoticeRow", BuildNoticeRow};
}

}  // namespace br::free_play
