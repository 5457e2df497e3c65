/*
 * Builds two scenes in code: the free-play song list and the stand-alone character selection. Both
 * start with the same progress store and camera and share the selection screen. For free play,
 * BuildScreen creates the controllers first, and the tab, search and list builders then fill in
 * their references. Click handlers hold the controllers through eng::Ref and check it at each
 * press. The order of the builders matters, because later ones capture objects that earlier ones
 * have set.
 */
#include "screens/scenes/level_select_scene.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "screens/free_play_controller.hpp"
#include "screens/icon_sprite.hpp"
#include "screens/list_song_controller.hpp"
#include "screens/menu_build.hpp"
#include "screens/scenes/free_play_templates.hpp"
#include "screens/selection_screen.hpp"
#include "screens/song_disc_avatar.hpp"
#include "screens/song_ui.hpp"
#include "screens/tab_header.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using eng::Vec2;
using menu_build::AtTop;
using ui_build::Place;

constexpr float kListTop = 330;    // below the title, the tabs and the search row
constexpr float kListBottom = 70;  // above the banner strip
// Sorting order of the popup's own canvas, which is separate from the screen's.
constexpr int kPopupOrder = 400;

// What BuildScreen hands to the later builders. The pointers own nothing; the objects belong to
// the world.
struct Screen {
    eng::SceneObject* root = nullptr;
    ListSongController* list = nullptr;
    FreePlayController* freePlay = nullptr;
};

// A tab of the bar: its caption lights up and its underline shows while it is the active one.
TabHeader& AddTab(eng::SceneObject& bar, const char* name, const char* caption, float x,
                  std::function<void()> onClick) {
    menu_build::ButtonLook look;
    look.frame = "";
    look.fallback = free_play::kSlot;
    look.fontSize = 28;
    // The button gets an empty caption because the tab adds its own label below, the one TabHeader
    // refers to.
    eng::ui::Button& button = menu_build::AddButton(bar, name, Place::Centered({148, 64}, {x, 0}),
                                                    "", look, std::move(onClick));
    auto* tab = button.Owner().AddComponent<TabHeader>();
    ui_build::LabelStyle style;
    style.fontSize = 28;
    style.wrap = eng::ui::TextWrap::Overflow;
    tab->text = &ui_build::AddLabel(button.Owner(), "Caption", Place::Fill(), caption, style);
    // Anchored to the tab's bottom edge: 6 high and centred at 3, it covers the lowest 6 units.
    // The width is the tab's less 16, so 132 for a tab of 148, with 8 free on each side.
    eng::ui::Image& line =
        ui_build::AddPanel(button.Owner(), "Underline",
                           {{0, 0}, {1, 0}, {0, 3}, {-16, 6}, {0.5f, 0.5f}}, free_play::kStripe);
    line.SetRaycastTarget(false);
    // Starts hidden; BuildTabs shows the one that belongs to the starting tab.
    line.Owner().SetActive(false);
    tab->listObjActive = {&line.Owner()};
    return *tab;
}

// The tabs are 148 wide and 156 apart, which leaves gaps of 8. The outer edges lie at -308 and
// 308, just inside the 620-wide bar, so a wider tab or a fifth one needs new positions.
void BuildTabs(eng::SceneObject& root, FreePlayController& freePlay) {
    eng::SceneObject& bar = ui_build::AddRect(root, "Tabs", AtTop({620, 64}, 160));
    bar.AddComponent<TabController>();
    // Makes a click handler for a given tab index. It captures a Ref, not the controller itself,
    // so a press does nothing when the controller is gone.
    auto select = [freePlay = eng::Ref<FreePlayController>(&freePlay)](int tab) {
        return [freePlay, tab] {
            if (FreePlayController* f = freePlay.Get()) f->selectListSong(tab);
        };
    };
    // Made without a handler because its handler needs a reference to the tab itself, which exists
    // only once AddTab has returned.
    TabHeader& all = AddTab(bar, "TabAll", "All", -234, {});
    // Selecting the all-songs tab changes no header itself: its button lights it.
    all.Owner().GetComponent<eng::ui::Button>()->onClick.AddListener(
        [all = eng::Ref<TabHeader>(&all), select = select(ListSongController::ALL_SONGS)] {
            if (TabHeader* t = all.Get()) t->setActive(true);
            select();
        });
    freePlay.tabAllSongs = &all;
    freePlay.tabFavoriteSongs = &AddTab(bar, "TabFavourites", "Favourites", -78,
                                        select(ListSongController::FAVOURITE_SONGS));
    freePlay.tabYoutubeSongs =
        &AddTab(bar, "TabOnline", "Online", 78, select(ListSongController::YOUTUBE_SONGS));
    freePlay.tabNewsSongs =
        &AddTab(bar, "TabNew", "New", 234, select(ListSongController::NEWS_SONGS));
    // The starting tab is marked by hand: flag and underline are set together so that they agree
    // before the first press, and no list is selected here.
    all.active = true;
    all.listObjActive.front()->SetActive(true);
}

// The search field with its two toggles.
void BuildSearch(eng::SceneObject& root, ListSongController& list) {
    // The row is laid out by hand: the field spans x from -300 to 100, the toggles 124 to 216 and
    // 224 to 316.
    eng::ui::Image& back =
        ui_build::AddPanel(root, "Search", AtTop({400, 64}, 240, -100), free_play::kSlot);
    ui_build::LabelStyle style;
    style.fontSize = 28;
    style.horizontal = eng::ui::HorizontalAlignment::Left;
    style.wrap = eng::ui::TextWrap::Overflow;
    // Fills the field less 15 units on each side. Text and placeholder share it, so the hint
    // stands exactly where typing will appear.
    Place inside = Place::Fill();
    inside.size = {-30, 0};
    eng::ui::Text& text = ui_build::AddLabel(back.Owner(), "Text", inside, "", style);
    // Changed after the text label is made, so the dim colour applies to the hint and not to what
    // the player types.
    style.color = free_play::kDimText;
    eng::ui::Text& hint =
        ui_build::AddLabel(back.Owner(), "Placeholder", inside, "Search songs or singers", style);
    auto* field = back.Owner().AddComponent<eng::ui::InputField>();
    field->SetTextComponent(&text);
    field->SetPlaceholder(&hint);
    field->SetCharacterLimit(40);
    list.searchInputField = field;

    // `x` also decides the wiring at the end of the loop: 170 is below 200 and goes to
    // toggleSearchSong, 270 goes to toggleSearchSinger. Moving a toggle across 200 would connect
    // it to the wrong field.
    const struct {
        const char* name;
        const char* caption;
        float x;
    } kToggles[] = {{"ByName", "Name", 170}, {"BySinger", "Singer", 270}};
    for (const auto& t : kToggles) {
        eng::ui::Image& face =
            ui_build::AddPanel(root, t.name, AtTop({92, 64}, 240, t.x), free_play::kSlot);
        eng::ui::Image& mark = ui_build::AddPanel(face.Owner(), "Mark",
                                                  {{0, 0}, {1, 0}, {0, 3}, {-16, 6}, {0.5f, 0.5f}},
                                                  free_play::kStripe);
        mark.SetRaycastTarget(false);
        ui_build::LabelStyle caption;
        caption.fontSize = 24;
        caption.wrap = eng::ui::TextWrap::Overflow;
        ui_build::AddLabel(face.Owner(), "Caption", Place::Fill(), t.caption, caption);
        auto* toggle = face.Owner().AddComponent<eng::ui::Toggle>();
        toggle->SetMark(&mark);
        // Both start on, so name and singer are both ticked at first. The silent setter keeps this
        // from counting as a change by the player.
        toggle->SetIsOnWithoutNotify(true);
        (t.x < 200 ? list.toggleSearchSong : list.toggleSearchSinger) = toggle;
    }
}

// The scrolling list with its slider along the right edge, and what an empty search shows.
void BuildList(eng::SceneObject& root, ListSongController& list) {
    // The height loses 330 + 70 = 400 and the centre moves down by 130, which leaves 330 free
    // above and 70 below. The width loses 24, all of it on the right, because the centre also
    // moves 12 to the left; the slider stands in that strip.
    const Place area{{0, 0},
                     {1, 1},
                     {-12, (kListBottom - kListTop) / 2},
                     {-24, -(kListTop + kListBottom)},
                     {0.5f, 0.5f}};
    eng::SceneObject& view = ui_build::AddRect(root, "List", area);
    // A nearly transparent surface, so the pointer can grab the list where no row is drawn.
    view.AddComponent<eng::ui::Image>()->SetColor({0, 0, 0, 0.01f});
    view.AddComponent<eng::ui::RectMask>();
    auto* scroll = view.AddComponent<eng::ui::ScrollRect>();
    scroll->SetHorizontal(false);
    eng::SceneObject& content = ui_build::AddRect(view, "Content", Place::Fill());
    scroll->SetContent(&eng::ui::RectTransform::Ensure(content));
    auto* listView = view.AddComponent<eng::ui::ListView>();
    list.scroller = listView;

    // Same vertical span as the list. Being 14 wide and centred 12 from the right edge, it covers
    // 5 to 19 units from that edge and so keeps 5 clear of the list. Change both areas together.
    eng::ui::Image& track = ui_build::AddPanel(root, "Slider",
                                               {{1, 0},
                                                {1, 1},
                                                {-12, (kListBottom - kListTop) / 2},
                                                {14, -(kListTop + kListBottom)},
                                                {0.5f, 0.5f}},
                                               free_play::kSlot);
    eng::SceneObject& handleArea = ui_build::AddRect(track.Owner(), "HandleArea", Place::Fill());
    eng::ui::Image& handle = ui_build::AddPanel(
        handleArea, "Handle", {{0, 0}, {1, 0}, {}, {0, 60}, {0.5f, 0.5f}}, free_play::kStripe);
    auto* slider = track.Owner().AddComponent<eng::ui::Slider>();
    slider->SetDirection(eng::ui::SliderDirection::BottomToTop);
    slider->SetHandleRect(handle.GetRectTransform());
    // With the direction bottom to top, larger values lie higher, so 1 starts the handle at the
    // upper end. Set silently, so building the scene does not scroll the list.
    slider->SetValueWithoutNotify(1);
    list.verticalSlider = slider;

    ui_build::LabelStyle style;
    style.fontSize = 30;
    style.color = free_play::kDimText;
    eng::ui::Text& inform = ui_build::AddLabel(root, "Inform", AtTop({560, 60}, 420),
                                               "No song matches your search", style);
    // This text and the button below start hidden and are handed to the list controller.
    inform.Owner().SetActive(false);
    list.informText = &inform;
    menu_build::ButtonLook look;
    look.fontSize = 28;
    // Captures the search field from the list controller, so BuildSearch must have run before.
    // Otherwise the captured reference would be empty and the button would do nothing.
    eng::ui::Button& showAll =
        menu_build::AddButton(root, "ShowAll", AtTop({320, 90}, 520), "Clear search", look,
                              [field = list.searchInputField] {
                                  if (eng::ui::InputField* f = field.Get()) f->SetText("");
                              });
    showAll.Owner().SetActive(false);
    list.buttonOrderSong2 = &showAll;
}

// The card that presents a newly unlocked song, hidden.
void BuildUnlockPopup(eng::World& world, FreePlayController& freePlay) {
    eng::SceneObject* canvas = world.CreateObject("UnlockSongCanvas");
    ui_build::MakeCanvas(*canvas, kPopupOrder);
    eng::ui::Image& dim =
        ui_build::AddPanel(*canvas, "UnlockSong", Place::Fill(), widget_look::kDim);
    eng::ui::Image& panel =
        ui_build::AddPanel(dim.Owner(), "Panel", Place::Centered({540, 420}), widget_look::kPanel);
    // One style is reused and changed between labels: 40 for the heading, 34 for the song name,
    // then 26 and dim for the singer. Each label takes the values set at that point, so the order
    // of these lines matters.
    ui_build::LabelStyle heading;
    heading.fontSize = 40;
    ui_build::AddLabel(panel.Owner(), "Heading", Place::Centered({500, 60}, {0, 160}),
                       "New song unlocked!", heading);
    // The same component as a list row uses, but here it gets just a picture, a name and a singer.
    auto* card = panel.Owner().AddComponent<SongUI>();
    card->avatar = &ui_build::AddPanel(panel.Owner(), "Disc", Place::Centered({150, 150}, {0, 40}),
                                       eng::Color::White());
    heading.fontSize = 34;
    card->songNameTxt = &ui_build::AddLabel(panel.Owner(), "Name",
                                            Place::Centered({500, 50}, {0, -70}), "", heading);
    heading.fontSize = 26;
    heading.color = free_play::kDimText;
    card->singerTxt = &ui_build::AddLabel(panel.Owner(), "Singer",
                                          Place::Centered({500, 40}, {0, -110}), "", heading);
    menu_build::AddButton(panel.Owner(), "BtnOk", Place::Centered({240, 86}, {0, -170}), "OK",
                          {menu_build::art::kConfirm},
                          [freePlay = eng::Ref<FreePlayController>(&freePlay)] {
                              if (FreePlayController* f = freePlay.Get()) f->hideUnlockSongScreen();
                          });
    // The dim layer is what gets switched, not the canvas. The canvas stays active, and with it
    // the disc pictures added to it below.
    dim.Owner().SetActive(false);
    freePlay.unlockSongScreen = &dim.Owner();
    freePlay.unlockSongUI = card;

    auto* discs = canvas->AddComponent<SongDiscAvatar>();
    // Each id fragment with its picture; the first is also the picture of every other song.
    discs->listId = {"tutorial", "lantern", "moon", "static", "storm"};
    // Pictures are paired with listId by position: "moon" is third there and its picture third
    // here. Insert or remove in both lists at the same place, or later songs show the wrong disc.
    for (const char* icon :
         {"chars/icons/rico", "chars/icons/rico_lantern", "chars/icons/lumi_moon",
          "chars/icons/neon_juno", "chars/icons/zephyra"})
        discs->listAvatar.push_back(LoadIconSprite(icon));
}

Screen BuildScreen(eng::World& world) {
    Screen screen;
    screen.root = &menu_build::MakeScreen(world, "LevelSelectCanvas");
    eng::SceneObject& root = *screen.root;
    menu_build::AddTitle(root, "Free Play");

    // The controllers live on an object of their own, not under the screen's root, so they stay
    // active while the selection screen hides that root.
    eng::SceneObject* controllers = world.CreateObject("FreePlay");
    // The list starts before the screen, so the screen's first rebuild (the jump to the first
    // locked song) is the one the player sees.
    screen.list = controllers->AddComponent<ListSongController>();
    screen.freePlay = controllers->AddComponent<FreePlayController>();
    // The screen needs the list, and the list needs its two row templates; all are set here while
    // the scene is still being built.
    screen.freePlay->listSongController = screen.list;
    screen.list->songPrefab = free_play::SongRowTemplate();
    screen.list->textNoticeSongPrefab = free_play::NoticeRowTemplate();

    menu_build::AddBackButton(root, [freePlay = eng::Ref<FreePlayController>(screen.freePlay)] {
        if (FreePlayController* f = freePlay.Get()) f->OnBackButtonClick();
    });
    BuildTabs(root, *screen.freePlay);
    // Must come before BuildList, whose clear button captures the search field set here.
    BuildSearch(root, *screen.list);
    BuildList(root, *screen.list);
    return screen;
}

// The scene's progress store, with the level controller's song list, and the camera under which
// the selection screen previews characters, skins and stages.
void AddSceneBasics(eng::World& world) {
    // Without a level controller the store is still created, but its song list is left as it was.
    auto* progress = world.CreateObject("GameStatic")->AddComponent<GameStatic>();
    progress->currentScreen = GameScreen::MAIN_MENU_SCREEN;
    if (const LevelController* levels = LevelController::ins.Get())
        progress->songData = levels->songData;
    eng::SceneObject* cameraObject = world.CreateObject("Main Camera");
    // Set back 10 units from the z = 0 plane.
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject->SetTag(eng::Camera::kMainCameraTag);
    cameraObject->AddComponent<eng::Camera>();
}

}  // namespace

// The popup needs the free-play controller and the selection screen needs the root it hides, so
// BuildScreen comes before both.
void BuildLevelSelectScene(eng::World& world) {
    AddSceneBasics(world);

    Screen screen = BuildScreen(world);
    BuildUnlockPopup(world, *screen.freePlay);
    SelectionScreen& selection = free_play::BuildSelectionScreen(world, *screen.root);
    menu_build::ButtonLook look;
    look.fontSize = 22;
    // Added last because its handler needs the selection screen. It hangs from the upper right
    // corner: 128 x 72 centred at (-72, -70), so 8 units from the right edge and 34 from the top.
    menu_build::AddButton(*screen.root, "BtnCharacters",
                          {{1, 1}, {1, 1}, {-72, -70}, {128, 72}, {0.5f, 0.5f}}, "Characters", look,
                          [selection = eng::Ref<SelectionScreen>(&selection)] {
                              if (SelectionScreen* s = selection.Get()) s->Open();
                          });
}

// Offers the selection screen as a scene of its own, with no song list or free-play controller. An
// otherwise empty screen takes the place of the free-play one that BuildSelectionScreen expects.
void BuildCharacterSelectScene(eng::World& world) {
    AddSceneBasics(world);
    // The screen's backdrop stays hidden under the selection screen; its toast holder serves.
    eng::SceneObject& screen = menu_build::MakeScreen(world, "CharacterSelectCanvas");
    SelectionScreen& selection = free_play::BuildSelectionScreen(world, screen);
    // The free-play scene leaves this unset, since there the selection screen is opened over a
    // screen it can return to.
    selection.closeScene = "ModeSelect";
    selection.Owner().SetActive(true);  // it opens its first panel when it starts
}

}  // namespace br
