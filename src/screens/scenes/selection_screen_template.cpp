// The selection screen of free play and its six panels, with the demo items of each.
#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "screens/character_select.hpp"
#include "screens/character_select_cell.hpp"
#include "screens/icon_sprite.hpp"
#include "screens/map_select_list_load.hpp"
#include "screens/menu_build.hpp"
#include "screens/moving_loop.hpp"
#include "screens/scenes/free_play_templates.hpp"
#include "screens/selection_screen.hpp"
#include "screens/tab_header.hpp"
#include "screens/ui_build.hpp"
#include "screens/weapon_select.hpp"
#include "screens/widget_templates.hpp"

namespace br::free_play {
namespace {

using eng::Vec2;
using menu_build::AtTop;
using ui_build::Place;
namespace art = menu_build::art;

constexpr int kSelectionOrder = 100;
constexpr float kTopBand = 230;       // title and tabs, above the preview window
constexpr float kWindowBottom = 640;  // the preview window's lower edge, from the top
// The scrolling view is made 16 units taller than a cell, which matches the row's padding of 8
// above and below.
constexpr Vec2 kCellSize{124, 150};

// One item of a panel.
struct Item {
    // Serves twice: as the name of the cell's object and as the model key the cell holds.
    std::string model;
    std::string name;
    std::string description;
    std::string icon;  // an icon atlas path, or empty
    // Empty for an item that belongs to no event.
    std::string eventId;
};

// One panel: its tab caption, keys, previews, items and where its preview stands in the world.
struct PanelData {
    // Also the stem of two object names: "Rival" gives "RivalPanel" and "RivalPreview".
    const char* tab;
    // Chooses behaviour as well as being a key: BuildPanel compares it with "NOTE-" and "MAP-" to
    // add the parts that only those panels have. The player's panel uses an empty one.
    std::string selectId;
    std::string folder;
    std::vector<std::string> defaults;
    // Empty for the stages, whose cells are left to a MapSelectListLoad.
    std::vector<Item> items;
    Vec2 holderAt;
    float scale;
};

// World units of the preview holders (camera of half-height 5 over the 1137.8 canvas units).
constexpr float kFeetY = -0.55f;
// Derived from the window's edges: its middle is (230 + 640) / 2 = 435 units from the top, or
// 133.9 above the canvas centre at 568.9. With 113.78 canvas units to a world unit that is about
// 1.18. The lower edge comes to about -0.63 in the same way, so feet at -0.55 stand just inside
// the window. Changing kTopBand or kWindowBottom means working these out again.
constexpr float kWindowCentreY = 1.18f;

// The order here is the order of the tabs from left to right and of the screen's panel list. For
// the notes, the root is raised by 2.9 * 0.8 = 2.32 to y 3.5, which brings the receptors back down
// to the window's centre at 1.18; the offset must follow the scale if that changes.
std::vector<PanelData> Panels() {
    return {
        {"Player",
         "",
         "chars",
         {"default-bf"},
         {{"default-bf", "Rico", "Headphones on, mic in hand: the rival everyone knows.",
           "chars/icons/rico", ""},
          {"rico_midnight", "Midnight Rico", "Cyan spikes and shades for the late sets.",
           "chars/icons/rico_midnight", ""},
          {"rico_lantern", "Lantern Jacket", "A red lantern coat, earned at the Moon Fair.",
           "chars/icons/rico_lantern", "moon_fair"}},
         {0, kFeetY},
         0.75f},
        {"Rival",
         "OP-",
         "chars",
         {"default-op", "coach_pip"},
         {{"default-op", "Kestrel", "The rooftop rival in the long coat.", "chars/icons/kestrel",
           ""},
          {"coach_pip", "Coach Pip", "Counts every beat out loud.", "chars/icons/coach_pip", ""},
          {"neon_juno", "Neon Juno", "Sings in neon, never misses a cue.", "chars/icons/neon_juno",
           ""},
          {"captain_marlo", "Captain Marlo", "Commands the harbour's loudest crew.",
           "chars/icons/captain_marlo", ""},
          {"co_bay", "Cô Bảy", "Queen of the night market.", "chars/icons/co_bay", ""},
          {"zephyra", "Zephyra", "Brings the storm to every chorus.", "chars/icons/zephyra", ""},
          {"marlo_fair", "Fairground Marlo", "The Moon Fair's showman.", "chars/icons/marlo_fair",
           "moon_fair"}},
         {0, kFeetY},
         0.75f},
        {"Partner",
         "GF-",
         "chars",
         {"default-gf"},
         {{"default-gf", "Lumi", "Cheers from the speaker, star clip on.", "chars/icons/lumi", ""},
          {"lumi_sunny", "Sunny Lumi", "A mint dress and a sunset bob.", "chars/icons/lumi_sunny",
           ""},
          {"lumi_moon", "Moonlit Lumi", "Silver and navy, from the Moon Fair.",
           "chars/icons/lumi_moon", "moon_fair"}},
         {0, kFeetY},
         0.75f},
        {"Notes",
         "NOTE-",
         "notes",
         {"default-note", "orbit"},
         {{"default-note", "Bright", "Arrows in four bright colours.", "notes/icons/bright", ""},
          {"orbit", "Orbit", "Round neon badges with the arrow cut out.", "notes/icons/orbit", ""},
          {"paper", "Paper Lantern", "Paper chevrons on cream, from the Moon Fair.",
           "notes/icons/paper", "moon_fair"}},
         // The skin's receptors stand 2.9 units under its root.
         {0, kWindowCentreY + 2.9f * 0.8f},
         0.8f},
        {"Stage",
         "MAP-",
         "maps",
         {"default-map", "tutorial", "static_bloom", "salt_and_thunder", "ca_voi_tren_mai_nha"},
         {},
         {0, kWindowCentreY},
         0.45f},
    };
}

// Text made with this does not wrap; callers with longer text, such as captions and descriptions,
// switch wrapping on in their own copy.
ui_build::LabelStyle Style(float size, eng::Color colour = eng::Color::White()) {
    ui_build::LabelStyle style;
    style.fontSize = size;
    style.color = colour;
    style.wrap = eng::ui::TextWrap::Overflow;
    return style;
}

// A cell: its icon, a caption, and the lock, selected and in-use marks.
template <class Cell>
Cell& BuildCellBase(eng::SceneObject& root, const std::string& caption, float captionHeight) {
    // Works for a Cell type that has gSelect, gLock, gInUse and OnClick. It sets only those shared
    // parts; the icon and the item's own data are added by the caller afterwards.
    ui_build::PlaceRect(root, Place::Centered(kCellSize));
    root.AddComponent<eng::ui::Image>()->SetColor(kSlot);
    // A stripe along the cell's bottom edge: 8 units high and centred 4 above it, so it fills 0 to
    // 8.
    eng::ui::Image& chosen =
        ui_build::AddPanel(root, "Select", {{0, 0}, {1, 0}, {0, 4}, {0, 8}, {0.5f, 0.5f}}, kStripe);
    // The marks must not take presses, or they would keep them from the button on the cell's root.
    chosen.SetRaycastTarget(false);
    auto* cell = root.AddComponent<Cell>();
    cell->gSelect = &chosen.Owner();
    ui_build::LabelStyle small = Style(15, kDimText);
    small.wrap = eng::ui::TextWrap::Wrap;
    // The caption begins where the stripe ends. With a height of 44 its centre is 8 + 22 = 30
    // above the bottom, so it covers 8 to 52.
    ui_build::AddLabel(
        root, "Caption",
        {{0, 0}, {1, 0}, {0, 8 + captionHeight / 2}, {-8, captionHeight}, {0.5f, 0.5f}}, caption,
        small);
    // Anchored to the top right corner: a mark of 40 units centred 24 in from both edges leaves a
    // margin of 4.
    eng::ui::Image& lock =
        menu_build::AddArt(root, "Lock", Place{{1, 1}, {1, 1}, {-24, -24}, {40, 40}, {0.5f, 0.5f}},
                           art::kLocked, widget_look::kBerry);
    lock.SetRaycastTarget(false);
    cell->gLock = &lock.Owner();
    eng::ui::Text& inUse =
        ui_build::AddLabel(root, "InUse", {{0, 1}, {1, 1}, {0, -14}, {0, 26}, {0.5f, 0.5f}},
                           "IN USE", Style(16, kStripe));
    cell->gInUse = &inUse.Owner();
    auto* button = root.AddComponent<eng::ui::Button>();
    root.AddComponent<ButtonSound>();
    // The handler holds a Ref and looks the cell up at the click, so it does nothing once the cell
    // is gone.
    button->onClick.AddListener([cell = eng::Ref<Cell>(cell)] {
        if (Cell* c = cell.Get()) c->OnClick();
    });
    return *cell;
}

void BuildItemCell(eng::SceneObject& root, const std::string& caption) {
    CharacterSelectCell& cell = BuildCellBase<CharacterSelectCell>(root, caption, 44);
    // White leaves the sprite's own colours untinted.
    eng::ui::Image& icon =
        ui_build::AddPanel(root, "Icon", Place::Centered({96, 96}, {0, 14}), eng::Color::White());
    icon.SetRaycastTarget(false);
    // Keeps an icon that is not square from being stretched to the square frame.
    icon.SetPreserveAspect(eng::ui::PreserveAspect::Yes);
    cell.image = &icon;
}

// A stage's cell: a smaller face over three lines of caption (singer, rule, song).
void BuildStageCell(eng::SceneObject& root) {
    // The caption is empty at this point and only its space is reserved: 72 units high, it reaches
    // 80 above the cell's bottom edge, which is 5 above the centre. The face is therefore moved up
    // to 34, where its lower edge is at 4.
    CharacterSelectCell& cell = BuildCellBase<CharacterSelectCell>(root, "", 72);
    eng::ui::Image& icon =
        ui_build::AddPanel(root, "Icon", Place::Centered({60, 60}, {0, 34}), eng::Color::White());
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(eng::ui::PreserveAspect::Yes);
    cell.image = &icon;
}

// Calls an operation of a panel, while it is there.
template <class Panel>
std::function<void()> OnPanel(Panel& panel, void (Panel::*operation)()) {
    // The panel is held by Ref and not by reference, since the button that stores this function
    // may be pressed after the panel has been destroyed.
    return [ref = eng::Ref<Panel>(&panel), operation] {
        if (Panel* p = ref.Get()) (p->*operation)();
    };
}

// The panel's three buttons (use, unlock by advert or event, coin; hidden until a cell says
// otherwise) and its row of cells, set on the panel. Returns the coin button.
template <class Panel>
eng::SceneObject& BuildBand(eng::SceneObject& panel, Panel& select) {
    // Shared by CharacterSelect and WeaponSelect, so both must offer the three operations and the
    // fields set below. One look is reused for the three buttons, with only its fallback colour
    // changed between them.
    menu_build::ButtonLook look;
    look.frame = art::kConfirm;
    look.sound = ButtonSoundType::se_bt_ok;
    // All three buttons stand on this one place, so no more than one should be visible at a time.
    const ui_build::Place at = AtTop({240, 90}, kWindowBottom + 170);
    eng::SceneObject& use = menu_build::AddButton(panel, "BtnUse", at, "   USE", look,
                                                  OnPanel(select, &Panel::OnPreviewUse))
                                .Owner();
    look.fallback = widget_look::kBerry;
    eng::SceneObject& unlock =
        menu_build::AddButton(panel, "BtnUnlock", at, "FREE", look,
                              OnPanel(select, &Panel::OnPreviewUnlockWithAds))
            .Owner();
    // The advert mark beside the caption.
    ui_build::AddLabel(unlock, "InUse", Place::Centered({60, 40}, {86, 0}), "\u25B6",
                       Style(26, kStripe));
    look.fallback = widget_look::kViolet;
    // Made without a caption; the character panels lay a price label over it.
    eng::SceneObject& coin = menu_build::AddButton(panel, "BtnCoin", at, "", look,
                                                   OnPanel(select, &Panel::OnUnlockWithCoin))
                                 .Owner();
    for (eng::SceneObject* button : {&use, &unlock, &coin})
        button->SetActive(false);
    select.gButtonUse = &use;
    select.gButtonUnlockAds = &unlock;
    select.gButtonUnlockCoin = &coin;

    eng::SceneObject& view =
        ui_build::AddRect(panel, "Cells", AtTop({620, kCellSize.y + 16}, kWindowBottom + 300));
    // Almost invisible, but it gives the view a surface of its own, so a drag that starts in a gap
    // between cells still reaches the scroll.
    view.AddComponent<eng::ui::Image>()->SetColor({0, 0, 0, 0.01f});
    // Cuts off the cells that run past the view's edges.
    view.AddComponent<eng::ui::RectMask>();
    auto* scroll = view.AddComponent<eng::ui::ScrollRect>();
    // The cells form a single row, so only sideways scrolling is wanted.
    scroll->SetVertical(false);
    // Stretched to the view's height but with no width yet. Its anchors and pivot are on the left
    // edge, so the row starts there and grows to the right.
    eng::SceneObject& content =
        ui_build::AddRect(view, "Content", {{0, 0}, {0, 1}, {}, {0, 0}, {0, 0.5f}});
    scroll->SetContent(&eng::ui::RectTransform::Ensure(content));
    // With cells 124 wide, a spacing of 12 puts their left edges 136 units apart.
    auto* row = content.AddComponent<RowLayout>();
    row->spacing = 12;
    row->padding = 8;
    select.scrollRect = scroll;
    // Callers read this back as the parent for their cells, so the band has to be built before any
    // cell is.
    select.tParentIcon = &content;
    return coin;
}

// A world object where the panel's previews stand, shown only with the panel.
eng::SceneObject& AddHolder(eng::World& world, eng::SceneObject& panel, const char* name, Vec2 at) {
    // Created without a parent, so it stands in the world and not on the canvas; it is seen
    // through the opening between the two bands.
    eng::SceneObject* holder = world.CreateObject(name);
    holder->GetTransform().SetLocalPosition({at.x, at.y, 0});
    holder->SetActive(false);
    // This component on the panel ties the holder to it. The holder starts hidden, as its panel
    // does once the screen is built.
    panel.AddComponent<PreviewHolder>()->holder = holder;
    return *holder;
}

CharacterSelect& BuildPanel(eng::World& world, eng::SceneObject& parent, const PanelData& data,
                            eng::SceneObject& freePlay) {
    // Builds one panel in a fixed order: the component and its keys, the preview holder, the band
    // of buttons and cells, then the labels and the items. The later steps use what the earlier
    // ones have set on `select`.
    eng::SceneObject& panel =
        ui_build::AddRect(parent, std::string(data.tab) + "Panel", Place::Fill());
    auto* select = panel.AddComponent<CharacterSelect>();
    select->selectId = data.selectId;
    select->prefabFolder = data.folder;
    select->customScale = data.scale;
    select->listSpriteDefault = data.defaults;
    // The panel is given the free-play screen as the object to disable.
    select->listDisable = {&freePlay};
    eng::SceneObject& holder =
        AddHolder(world, panel, (std::string(data.tab) + "Preview").c_str(), data.holderAt);
    select->tCharacterShow = &holder;
    // Characters idle to their own beat; a skin's receptors flash in turn; a stage drifts.
    if (data.selectId == "NOTE-") holder.AddComponent<SkinPreviewBeat>();
    if (data.selectId == "MAP-") {
        auto* drift = holder.AddComponent<MovingLoop>();
        drift->range = 0.6f;
        drift->speed = 0.5f;
    }

    // Besides returning the coin button for the price label, this sets tParentIcon, which is read
    // below for the cells.
    eng::SceneObject& coin = BuildBand(panel, *select);
    eng::ui::Text& name =
        ui_build::AddLabel(panel, "Name", AtTop({600, 50}, kWindowBottom + 36), "", Style(38));
    name.SetStyle(eng::ui::FontStyle::Bold);
    select->tName = &name;
    ui_build::LabelStyle wrap = Style(24, kDimText);
    wrap.wrap = eng::ui::TextWrap::Wrap;
    select->tDescription =
        &ui_build::AddLabel(panel, "Description", AtTop({600, 60}, kWindowBottom + 88), "", wrap);
    // Fills the coin button, whose own caption is empty, so the panel can change the price through
    // this pointer alone.
    select->tCoinNumber = &ui_build::AddLabel(coin, "Price", Place::Fill(), "", Style(30));
    eng::SceneObject* cells = select->tParentIcon.Get();

    for (const Item& item : data.items) {
        // Created straight under the row's content, so the cells appear in the order of the item
        // list.
        eng::SceneObject* made = world.CreateObject(item.model, cells);
        BuildItemCell(*made, item.name);
        auto* cell = made->GetComponent<CharacterSelectCell>();
        // The cell needs its panel as well as its own data, since a press arrives at the cell
        // while the preview and the buttons belong to the panel.
        cell->BGSelect = select;
        cell->characterModel = item.model;
        cell->characterName = item.name;
        cell->characterDescription = item.description;
        cell->eventId = item.eventId;
        cell->sprite = LoadIconSprite(item.icon);
    }
    // The loop above made nothing for the stages. This component gets the panel and a template for
    // a cell instead, so the list does not depend on a table here.
    if (data.selectId == "MAP-") {
        auto* maps = cells->AddComponent<MapSelectListLoad>();
        maps->BGSelect = select;
        maps->cellTemplate = eng::Template("StageCell", BuildStageCell);
    }
    return *select;
}

// The weapon panel shares the band and the holder with the others but has its own component, a
// fixed note in place of name and description, and no price label, so the returned coin button is
// not kept.
WeaponSelect& BuildWeaponPanel(eng::World& world, eng::SceneObject& parent) {
    eng::SceneObject& panel = ui_build::AddRect(parent, "WeaponPanel", Place::Fill());
    auto* select = panel.AddComponent<WeaponSelect>();
    select->listDefault = {"star-mic"};
    eng::SceneObject& holder = AddHolder(world, panel, "WeaponPreview", {0, kFeetY});
    // Under the holder stands an object with nothing but a PlayerProperty added here; no model is
    // loaded for it.
    world.CreateObject("Rico", &holder)->AddComponent<PlayerProperty>();
    select->tWeaponShow = &holder;

    BuildBand(panel, *select);
    ui_build::AddLabel(panel, "Note", AtTop({600, 50}, kWindowBottom + 60),
                       "Weapons are kept for later shows", Style(24, kDimText));

    const struct {
        const char* id;
        const char* description;
        eng::Color colour;
    } kWeapons[] = {
        {"star-mic", "A microphone with a star on top.", {1, 0.82f, 0.25f, 1}},
        {"neon-keytar", "A keytar that glows in the dark.", {0.25f, 0.75f, 1, 1}},
        {"glow-sticks", "Two sticks for the front row.", {0.37f, 0.88f, 0.72f, 1}},
        {"thunder-drum", "One drum, one beat, very loud.", {0.89f, 0.24f, 0.42f, 1}},
    };
    for (const auto& w : kWeapons) {
        // `w` is captured by value because the template is moved into the cell and outlives this
        // loop. Its text pointers stay good, as they point to string literals.
        eng::Template model(w.id, [w](eng::SceneObject& root) {
            root.AddComponent<WeaponProperty>()->description = w.description;
        });
        eng::SceneObject* made = world.CreateObject(w.id, select->tParentIcon.Get());
        // The id is turned into a caption, so "star-mic" is shown as "star mic". The id itself
        // stays as the name of the object and the template.
        auto& cell = BuildCellBase<WeaponSelectCell>(*made, DashesToBlanks(w.id), 44);
        // A plain coloured square takes the place of an icon; it lets presses through to the
        // cell's button.
        ui_build::AddPanel(*made, "Icon", Place::Centered({70, 70}, {0, 14}), w.colour)
            .SetRaycastTarget(false);
        // The template is moved, so `model` must not be used after this.
        cell.Init(select, std::move(model));
    }
    return *select;
}

}  // namespace

// Builds the whole screen hidden and returns it for the caller to open. The bands and title come
// first, then the panels, each followed by its tab. `freePlay` is kept both by the screen and by
// the character panels, so it must be the screen that this one is opened from.
SelectionScreen& BuildSelectionScreen(eng::World& world, eng::SceneObject& freePlay) {
    eng::SceneObject* root = world.CreateObject("SelectionCanvas");
    ui_build::MakeCanvas(*root, kSelectionOrder);
    auto* screen = root->AddComponent<SelectionScreen>();
    screen->freePlayScreen = &freePlay;

    // The bands above and below the preview window; the window itself shows the world.
    ui_build::AddPanel(*root, "TopBand",
                       {{0, 1}, {1, 1}, {0, -kTopBand / 2}, {0, kTopBand}, {0.5f, 0.5f}},
                       widget_look::kInk);
    // The lower band fills what is left under the window: 1137.8 - 640 = 497.8 units.
    const float below = ui_build::kReferenceResolution.y - kWindowBottom;
    ui_build::AddPanel(*root, "BottomBand",
                       {{0, 0}, {1, 0}, {0, below / 2}, {0, below}, {0.5f, 0.5f}},
                       widget_look::kInk);
    ui_build::AddPanel(*root, "WindowEdge",
                       {{0, 1}, {1, 1}, {0, -kWindowBottom}, {0, 6}, {0.5f, 0.5f}}, kStripe);
    menu_build::AddTitle(*root, "Characters");
    menu_build::ButtonLook close;
    close.frame = art::kClose;
    close.sound = ButtonSoundType::se_bt_cancel;
    // Measured from the top right corner, so it keeps its place there whatever the canvas width.
    menu_build::AddButton(*root, "BtnClose", {{1, 1}, {1, 1}, {-60, -70}, {80, 80}, {0.5f, 0.5f}},
                          "", close, [screen = eng::Ref<SelectionScreen>(screen)] {
                              if (SelectionScreen* s = screen.Get()) s->Close();
                          });

    eng::SceneObject& tabs = ui_build::AddRect(*root, "Tabs", AtTop({630, 60}, 170));
    tabs.AddComponent<TabController>();
    eng::SceneObject& panels = ui_build::AddRect(*root, "Panels", Place::Fill());

    const std::vector<PanelData> data = Panels();
    // One tab more than there are panels, for the weapons. Five panels give six tabs, so the step
    // is 630 / 6 = 105; the first centre is -315 + 52.5 = -262.5 and the last is 262.5. A new
    // entry in Panels() narrows the tabs by itself.
    const float step = 630.0f / static_cast<float>(data.size() + 1);
    float x = -315 + step / 2;
    // Each call places a tab at `x` and moves `x` on, so the order of calls is the order on
    // screen. The lambda refers to locals of this function and must not be kept; the TabHeader it
    // returns belongs to the button's object.
    auto addTab = [&](const char* caption, eng::SceneObject& panel, std::function<void()> open) {
        menu_build::ButtonLook look;
        look.frame = "";
        look.fallback = kSlot;
        look.fontSize = 22;
        // The button's own caption is left empty, because the header needs a pointer to the text
        // and gets it from the separate label below.
        eng::ui::Button& button = menu_build::AddButton(tabs, std::string("Tab") + caption,
                                                        Place::Centered({step - 6, 56}, {x, 0}), "",
                                                        look, std::move(open));
        auto* tab = button.Owner().AddComponent<TabHeader>();
        tab->text =
            &ui_build::AddLabel(button.Owner(), "Caption", Place::Fill(), caption, Style(22));
        // Ties the header to the panel it stands for.
        tab->listObjActive = {&panel};
        x += step;
        return tab;
    };
    for (const PanelData& panel : data) {
        CharacterSelect& select = BuildPanel(world, panels, panel, freePlay);
        // The panel is given its tab as well, while the tab's button opens the panel, so each can
        // reach the other.
        select.tabCharacter =
            addTab(panel.tab, select.Owner(), [ref = eng::Ref<CharacterSelect>(&select)] {
                if (CharacterSelect* s = ref.Get()) s->Open();
            });
        // Hidden only after it is fully built; which panel is shown first is not decided here.
        select.Owner().SetActive(false);
        screen->panels.emplace_back(&select);
    }
    WeaponSelect& weapons = BuildWeaponPanel(world, panels);
    // No action is passed, because the one needed refers to the tab itself, which exists only when
    // addTab has returned. It is added as a listener just below.
    TabHeader* weaponTab = addTab("Weapon", weapons.Owner(), {});
    weaponTab->Owner().GetComponent<eng::ui::Button>()->onClick.AddListener(
        [tab = eng::Ref<TabHeader>(weaponTab), ref = eng::Ref<WeaponSelect>(&weapons)] {
            // A WeaponSelect is given no tab of its own here, so the handler marks the tab active
            // before it opens the panel. The two are checked apart, as either may be gone.
            if (TabHeader* t = tab.Get()) t->setActive(true);
            if (WeaponSelect* w = ref.Get()) w->Open();
        });
    weapons.Owner().SetActive(false);
    // Kept apart from `panels`, whose elements are CharacterSelect.
    screen->weapons = &weapons;
    root->SetActive(false);
    return *screen;
}

}  // namespace br::free_play
