// The event's scene, named by the event's id: the event screen over its list of week and reward
// rows, with the rewards-received panel.
#include "screens/scenes/event_scene.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "screens/event_controller.hpp"
#include "screens/menu_build.hpp"
#include "screens/scenes/menu_parts.hpp"
#include "screens/week_event_item.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace look = widget_look;

constexpr eng::Vec2 kWeekRow{560, 230};
constexpr eng::Vec2 kRewardRow{560, 230};
// Track lines in a week row. Row height and line spacing limit it: see the positions in
// BuildWeekRow.
constexpr int kTrackSlots = 3;
constexpr float kListTop = 150;
constexpr float kListBottom = 230;
const eng::Color kGlow{0.98f, 0.82f, 0.36f, 1};
const eng::Color kRowFace{0.17f, 0.13f, 0.30f, 0.95f};
const eng::Color kRewardFace{0.30f, 0.16f, 0.34f, 0.95f};
const eng::Color kPanelFace{0.30f, 0.16f, 0.34f, 1};

// Starts empty; callers set a fixed text or keep the reference for later. Overflow keeps long
// names on one line instead of wrapping them into the widgets below.
eng::ui::Text& Label(eng::SceneObject& parent, const char* name, const Place& place, float size,
                     eng::Color color = eng::Color::White(),
                     eng::ui::HorizontalAlignment align = eng::ui::HorizontalAlignment::Center) {
    ui_build::LabelStyle style;
    style.fontSize = size;
    style.color = color;
    style.horizontal = align;
    style.wrap = eng::ui::TextWrap::Overflow;
    return ui_build::AddLabel(parent, name, place, "", style);
}

// The parts both kinds of row share: the glow behind the face, the face, the "next" arrow above
// and the finished stamp.
WeekEventItem& RowFrame(eng::SceneObject& root, eng::Vec2 size, eng::Color face,
                        const char* stamp) {
    // The glow is 16 units larger than the row in both directions, 576 x 246 for a 560 x 230 row,
    // so an 8-unit rim shows around the face. It has to be added before the face to stay behind
    // it.
    ui_build::PlaceRect(root, Place::Centered(size));
    auto* item = root.AddComponent<WeekEventItem>();
    item->gGlow =
        &ui_build::AddPanel(root, "Glow", Place::Centered(size + eng::Vec2{16, 16}), kGlow).Owner();
    ui_build::AddPanel(root, "Face", Place::Fill(), face);
    eng::ui::Text& next = Label(root, "Next", menu_build::AtTop({60, 30}, -30), 28, kGlow);
    next.SetText("\u25B2");
    item->gNext = &next.Owner();
    eng::ui::Text& finished =
        Label(root, "Finished", Place::Centered({200, 50}, {190, 80}), 24, look::kMint);
    finished.SetText(stamp);
    finished.SetStyle(eng::ui::FontStyle::Bold);
    item->gFinished = &finished.Owner();
    return *item;
}

void BuildWeekRow(eng::SceneObject& root) {
    WeekEventItem& item = RowFrame(root, kWeekRow, kRowFace, "CLEARED");
    item.type = WeekEventItem::ItemType::week;
    const auto left = eng::ui::HorizontalAlignment::Left;
    item.txtName =
        &Label(root, "Name", Place::Centered({340, 50}, {-90, 80}), 32, eng::Color::White(), left);
    item.txtName->SetStyle(eng::ui::FontStyle::Bold);
    item.txtHardMode = &Label(root, "HardMode", Place::Centered({200, 40}, {190, 30}), 26, kGlow);
    for (int i = 0; i < kTrackSlots; ++i) {
        // Lines sit at y = 30, -15 and -60. The last one is 40 high and ends at -80, inside the
        // row's lower edge at -115; a fourth at -105 would end at -125 and stick out.
        const float y = 30.0f - 45.0f * static_cast<float>(i);
        item.listTxtTrackName.emplace_back(&Label(root, ("Track" + std::to_string(i)).c_str(),
                                                  Place::Centered({420, 40}, {-50, y}), 26,
                                                  {1, 1, 1, 0.85f}, left));
    }
}

// One reward: its icon over the label of its kind.
void BuildRewardIcon(eng::SceneObject& root) {
    // In a cell 170 high, the picture covers y from -40 to 80 and the label from -77 to -47, which
    // leaves 7 units between them.
    ui_build::PlaceRect(root, Place::Centered({140, 170}));
    eng::ui::Image& icon =
        ui_build::AddPanel(root, "Icon", Place::Centered({120, 120}, {0, 20}), look::kTrack);
    // Presses pass through the picture to whatever lies beneath it.
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(eng::ui::PreserveAspect::Yes);
    Label(root, "Label", Place::Centered({150, 30}, {0, -62}), 20, kGlow);
}

// Fills a reward row or the received panel. `root` and `item` are separate parameters because the
// panel keeps its item on another object than its widgets. The holder stays empty here; the item
// gets the icon template to fill it with.
void FillRewardRow(eng::SceneObject& root, WeekEventItem& item) {
    item.type = WeekEventItem::ItemType::reward;
    eng::ui::Text& heading = Label(root, "Name", menu_build::AtTop({400, 40}, 10), 24, kGlow);
    heading.SetText("REWARDS");
    item.txtName = &heading;
    // As high as one reward icon, 170. Three icons 140 wide take 420 of the 520 units and leave
    // 100 for spacing; a fourth would need 560.
    item.tRewardHolder = &ui_build::AddRect(root, "Rewards", Place::Centered({520, 170}, {0, -20}));
    item.gPrefabRewardItem = eng::Template("RewardIcon", BuildRewardIcon);
}

void BuildRewardRow(eng::SceneObject& root) {
    FillRewardRow(root, RowFrame(root, kRewardRow, kRewardFace, "CLAIMED"));
}

// The rows' scroll view between the title and the buttons; its content holds the rows.
eng::SceneObject& AddList(eng::SceneObject& screen, EventController& controller) {
    // Stretched over the screen, then cut by 150 + 230 = 380 units in height and raised by (230 -
    // 150) / 2 = 40. That leaves exactly 230 units free below and 150 above on a screen of any
    // height. The width loses 20 on each side.
    const Place area{{0, 0},
                     {1, 1},
                     {0, (kListBottom - kListTop) / 2},
                     {-40, -(kListTop + kListBottom)},
                     {0.5f, 0.5f}};
    eng::SceneObject& view = ui_build::AddRect(screen, "List", area);
    // Almost invisible, but it gives the view a surface for the pointer, so a drag can also start
    // between rows.
    view.AddComponent<eng::ui::Image>()->SetColor({0, 0, 0, 0.01f});
    view.AddComponent<eng::ui::RectMask>();
    auto* scroll = view.AddComponent<eng::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    // Anchors and pivot lie on the bottom edge and the height starts at 0, so the content grows
    // upwards from the bottom of the view as it is given height.
    eng::SceneObject& content =
        ui_build::AddRect(view, "Content", {{0, 0}, {1, 0}, {}, {0, 0}, {0.5f, 0}});
    scroll->SetContent(&eng::ui::RectTransform::Ensure(content));
    controller.scrollbar = scroll;
    return content;
}

// The item sits on the modal layer while its widgets hang under the panel. RowFrame is not used,
// so the glow, arrow and finished references stay unset on this item.
void AddRewardPanel(eng::SceneObject& screen, EventController& controller) {
    eng::SceneObject& layer = AddModalLayer(screen, "RewardReceive");
    eng::SceneObject& panel =
        ui_build::AddPanel(layer, "Panel", Place::Centered({580, 320}), kPanelFace).Owner();
    auto* item = layer.AddComponent<WeekEventItem>();
    FillRewardRow(panel, *item);
    // FillRewardRow has to run first: it creates the heading that is reworded and enlarged here.
    item->txtName->SetText("REWARDS RECEIVED!");
    item->txtName->SetFontSize(30);
    controller.gRewardReceive = item;
}

}  // namespace

// Builds the widgets and hands them to the controller as references. No rows are created here: the
// controller receives the two row templates and the list content that holds them. The quit and
// next buttons are made with empty click handlers.
void BuildEventScene(eng::World& world) {
    eng::SceneObject& screen = menu_build::MakeScreen(world, "EventCanvas");
    auto* controller = screen.AddComponent<EventController>();
    controller->txtName = &menu_build::AddTitle(screen, "");
    controller->btnQuit = &menu_build::AddBackButton(screen, {});
    controller->tListHolder = &AddList(screen, *controller);
    controller->gWeekItem = eng::Template("WeekEventItem", BuildWeekRow);
    controller->gRewardItem = eng::Template("RewardEventItem", BuildRewardRow);
    menu_build::ButtonLook next;
    next.frame = menu_build::art::kPlay;
    next.fontSize = 38;
    next.sound = std::nullopt;  // the action plays the confirm sound
    controller->btnNext = &menu_build::AddButton(
        screen, "BtnNext", menu_build::AtBottom({280, 100}, 90), "   NEXT", next, {});
    AddRewardPanel(screen, *controller);
}

}  // namespace br
