/*
 * Builds the pause menu and the three end screens, each as a hidden overlay under the HUD's root.
 * Their buttons reach the game by two paths: the result panel calls the battle controller through
 * OnController, while the pause and game over screens go through GameUI. The result and game over
 * screens share the boost row and the entrance animation. Components are given their references
 * while the overlay is still hidden, so these are in place when a screen is first shown.
 */
#include "battle/boost_item.hpp"
#include "battle/content/hud_builder.hpp"
#include "battle/game_over_controller.hpp"
#include "battle/game_result_panel.hpp"
#include "battle/game_ui.hpp"
#include "battle/replay_game.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/image_animate.hpp"
#include "screens/moving_lop_ui.hpp"
#include "screens/show_animation.hpp"
#include "screens/time_count_down.hpp"
#include "services/banner_ads.hpp"

namespace br::hud {
namespace {

// The three boost buttons for the next song, in a row centred at `y` on the parent: each its
// icon, its factor under it and an "ON" mark while the boost is switched on.
void BuildBoostRow(HudBuilder& b, eng::SceneObject* parent, float y) {
    const struct {
        const char* name;
        const char* frame;
        BoostType type;
        eng::Color fallback;
    } boosts[] = {{"BoostHealth", "boost health0000", BoostType::Health, kOpponentColour},
                  {"BoostSlow", "boost slow0000", BoostType::SpeedDown, kCoolColour},
                  {"BoostFast", "boost fast0000", BoostType::SpeedUp, kPerfectColour}};
    // Steps of 130 give x = -130, 0 and 130, which centres the row. The icons are 64 wide, leaving
    // 66 between neighbours for the 56 wide text at each icon's right side.
    float x = -130.0f;
    for (const auto& boost : boosts) {
        eng::ui::Image* icon =
            b.Image(boost.name, parent, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {64, 64}}, boost.frame,
                    boost.fallback);
        eng::SceneObject& button = icon->Owner();
        button.AddComponent<eng::ui::Button>();
        auto* item = button.AddComponent<BoostItem>();
        item->boostType = boost.type;
        item->txtInfo =
            b.Text("TxtInfo", &button, {{1.0f, 0.5f}, {1.0f, 0.5f}, {30, 0}, {56, 30}}, 22.0f);
        eng::ui::Image* mark =
            b.Image("InUse", &button, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, 4}, {50, 22}}, nullptr,
                    kPlayerColour);
        // The mark overlaps the icon's upper edge, and a press there must still reach the button.
        mark->SetRaycastTarget(false);
        b.Text("Label", &mark->Owner(), kFill, 16.0f)->SetText("ON");
        mark->Owner().SetActive(false);
        item->gInUse = &mark->Owner();
        x += 130.0f;
    }
}

// The entrance of an end screen's piece, played each time the screen opens.
void Entrance(eng::SceneObject& piece, ShowAnimType kind, float seconds, float delay = 0.0f) {
    // The zoom and height limits are set whatever the kind, so a caller chooses a kind and its
    // timing and nothing else.
    auto* show = piece.AddComponent<ShowAnimation>();
    show->showAnimType = kind;
    show->timeAnim = seconds;
    show->delayTime = delay;
    show->maxZoom = 2.5f;
    show->maxHeight = 900.0f;
}

}  // namespace

eng::SceneObject* BuildPauseMenu(HudBuilder& b, eng::SceneObject* root, GameUI* ui) {
    eng::SceneObject* panel = b.Overlay("PausePanel", root);
    b.Text("Title", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {400, 80}}, 54.0f)
        ->SetText("Paused");
    const eng::Ref<GameUI> hud = ui;
    // The handlers run long after this function has returned, so they keep references they can
    // test. Resume also passes the panel itself, as GameUI is not given it here.
    const eng::Ref<eng::SceneObject> self = panel;
    b.Button("BtnResume", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {260, 70}}, "Resume",
             [hud, self] {
                 if (hud) hud->OnPauseScreenPlayButtonClick(self.Get());
             });
    b.Button("BtnExit", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -80}, {260, 70}}, "Exit", [hud] {
        if (hud) hud->OnPauseScreenExitButtonClick();
    });
    return panel;
}

// The text, buttons and boosts are children of the panel, not of the screen, so they move with the
// panel's entrance while the dimmed background stays still.
eng::SceneObject* BuildResultPanel(HudBuilder& b, eng::SceneObject* root) {
    eng::SceneObject* screen = b.Overlay("GameResult", root);
    eng::ui::Image* panel =
        b.Image("Panel", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {480, 640}},
                "result panel0000", {0.12f, 0.1f, 0.22f, 1.0f});
    auto* result = screen->AddComponent<GameResultPanel>();
    eng::ui::Text* text = b.Text("TxtResult", &panel->Owner(),
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90}, {420, 300}}, 26.0f);
    text->SetLineSpacing(1.3f);
    result->txtResult = text;
    eng::SceneObject* banner =
        b.Object("Banner", screen, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 60}, {480, 80}});
    result->banner = banner->AddComponent<BannerAds>();
    // The banner has its own switch: showing the screen does not show it until this object is
    // activated too.
    banner->SetActive(false);
    // Shared by the three buttons to keep them in one row. At 130 wide and 140 apart they leave
    // gaps of 10.
    const float y = -170.0f;
    b.Button("BtnReplay", &panel->Owner(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {-140, y}, {130, 64}},
             "Replay", OnController(&GameController::ReplayLevel));
    b.Button("BtnHome", &panel->Owner(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {130, 64}}, "Home",
             OnController(&GameController::GoToHome));
    b.Button("BtnNext", &panel->Owner(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {140, y}, {130, 64}}, "Next",
             OnController(&GameController::NextLevel));
    // The panel is 640 high, so its lower edge is at -320; icons of 64 centred at -262 reach down
    // to -294 and stay inside.
    BuildBoostRow(b, &panel->Owner(), -262.0f);
    Entrance(panel->Owner(), ShowAnimType::ZOOM_OUT, 0.3f);
    return screen;
}

eng::SceneObject* BuildReplayScreen(HudBuilder& b, eng::SceneObject* root) {
    eng::SceneObject* screen = b.Overlay("ReplayScreen", root);
    // The offer starts when it is shown, so its countdown must exist when it wakes.
    eng::ui::Text* title =
        b.Text("Title", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {500, 80}}, 48.0f);
    title->SetText("Revive?");
    // Swings the title while the offer is open; the range and speed apply to the title's object
    // alone.
    auto* swing = title->Owner().AddComponent<MovingLopUI>();
    swing->range = 14.0f;
    swing->speed = 3.0f;
    // A heart that beats while the offer counts down.
    eng::ui::Image* heart =
        b.Image("Heart", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 270}, {96, 96}},
                "boost health0000", kOpponentColour);
    heart->SetRaycastTarget(false);
    auto* beat = heart->Owner().AddComponent<ImageAnimate>();
    beat->timeChange = 0.25f;
    // Without the sheet the list stays empty and the heart remains a plain coloured square. A
    // frame that is not found is left out, so the list holds no null sprites.
    if (b.sheet_)
        for (const char* frame : {"boost health0000", "boost health0001"})
            if (auto sprite = b.sheet_->Find(frame)) beat->spriteList.push_back(sprite);
    eng::ui::Text* seconds =
        b.Text("TxtCountDown", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {200, 160}}, 120.0f);
    auto* countDown = seconds->Owner().AddComponent<TimeCountDown>();
    countDown->text = seconds;
    // Added after the countdown so that it can be handed over at once; the screen is still hidden,
    // and the offer has not started.
    auto* offer = screen->AddComponent<ReplayGame>();
    offer->txtCountDown = countDown;
    // Declining goes to the offer itself rather than to GameUI, and does nothing if the offer is
    // gone by then.
    b.Button("BtnNoThanks", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -140}, {260, 64}}, "No thanks",
             [offer = eng::Ref<ReplayGame>(offer)] {
                 if (offer) offer->Skip();
             });
    return screen;
}

eng::SceneObject* BuildGameOver(HudBuilder& b, eng::SceneObject* root, GameUI* ui) {
    eng::SceneObject* screen = b.Overlay("GameOver", root);
    auto* over = screen->AddComponent<GameOverController>();
    eng::ui::Text* title =
        b.Text("GameOverArt", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 180}, {560, 120}}, 72.0f);
    title->SetText("GAME OVER");
    title->SetColor(kOpponentColour);
    // The entrance is on the title alone, so the buttons and boosts are in place as soon as the
    // screen opens.
    Entrance(title->Owner(), ShowAnimType::ZOOM_IN, 0.4f);
    // GameOverController gets the title through a list, so further pieces can be added beside it.
    over->listGameOverObject.emplace_back(&title->Owner());
    const eng::Ref<GameUI> hud = ui;
    b.Button("BtnReplay", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -40}, {170, 70}}, "Replay",
             [hud] {
                 if (hud) hud->OnBtnReplayClick();
             });
    b.Button("BtnHome", screen, {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, -40}, {170, 70}}, "Home", [hud] {
        if (hud) hud->OnBtnHomeClick();
    });
    // Here the row hangs on the screen itself, as there is no panel. The buttons above end at -75
    // and the icons begin at -138, so the two rows stay apart.
    BuildBoostRow(b, screen, -170.0f);
    return screen;
}

}  // namespace br::hud
