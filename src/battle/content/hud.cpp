/*
 * Builds the battle's interface as one tree under a single canvas and connects its parts to the
 * components that drive them. BuildBattleHud creates the root with its GameUI first, then lets the
 * helpers add their branches and stores the pieces in GameUI, HealthBar, MusicTimeBar and
 * TextScoreBonusEffect. Creation order is also sibling order, which decides what stands in front.
 * Parts that wait for their moment are created hidden. Handlers that need a HUD object capture an
 * eng::Ref and test it before use.
 */
#include "battle/content/hud.hpp"

#include "battle/content/hud_builder.hpp"

#include <functional>
#include <memory>
#include <string>

#include "battle/game_controller.hpp"
#include "battle/game_over_controller.hpp"
#include "battle/game_result_panel.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/music_time_bar.hpp"
#include "battle/replay_game.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "screens/canvas_scale_match_modifier.hpp"
#include "screens/time_count_down.hpp"
#include "services/banner_ads.hpp"

namespace br {
namespace {

using eng::Vec2;
using namespace hud;

// Two layers make the bar: the player's colour covers the whole track and the opponent's fill lies
// over it from the left, so the player's share is whatever the fill leaves visible. Both shares
// start at one half.
HealthBar* BuildHealthBar(HudBuilder& b, eng::SceneObject* root) {
    eng::ui::Image* frame =
        b.Image("HealthBar", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 150}, {440, 36}},
                "health bar0000", {0.1f, 0.1f, 0.12f, 1.0f});
    eng::SceneObject* bar = &frame->Owner();
    auto* health = bar->AddComponent<HealthBar>();
    const Place track{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {424, 20}};
    b.Image("PlayerTrack", bar, track, "health bar player0000", kPlayerColour);
    // The fill is the opponent's share, from the opponent's side (the left).
    eng::ui::Image* fill =
        b.Image("OpponentFill", bar, track, "health bar opponent0000", kOpponentColour);
    fill->SetType(eng::ui::ImageType::Filled);
    fill->SetFillOrigin(eng::ui::FillOrigin::LeftOrBottom);
    fill->SetFillAmount(0.5f);
    health->fillImage = fill;

    // The icons stand where the two shares meet: the slider's value is the player's share,
    // measured from the right.
    eng::SceneObject* sliderObject = b.Object("IconSlider", bar, track);
    auto* slider = sliderObject->AddComponent<eng::ui::Slider>();
    // The handle meets the edge of the fill when the fill is one minus the slider's value. On the
    // 424 wide track a player's share of 0.7 puts the handle 296.8 from the right, and an
    // opponent's fill of 0.3 ends 127.2 from the left, which is the same point.
    slider->SetDirection(eng::ui::SliderDirection::RightToLeft);
    // The slider displays a value; the player must not be able to drag it.
    slider->SetInteractable(false);
    eng::SceneObject* area = b.Object("HandleArea", sliderObject, kFill);
    // The handle has no width, so the icons' offsets of 42 to either side count from the exact
    // meeting point.
    eng::SceneObject* handle = b.Object("Handle", area, {{0, 0}, {0, 1}, {}, {0, 0}});
    slider->SetHandleRect(&eng::ui::RectTransform::Ensure(*handle));
    slider->SetValue(0.5f);
    health->iconSlider = slider;
    health->opIcon = b.Image("OpIcon", handle, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-42, 0}, {90, 90}},
                             nullptr, kOpponentColour);
    health->myIcon = b.Image("MyIcon", handle, {{0.5f, 0.5f}, {0.5f, 0.5f}, {42, 0}, {90, 90}},
                             nullptr, kPlayerColour);
    // The icons are 90 high on a bar of 36 and would otherwise take presses well outside it.
    health->myIcon->SetRaycastTarget(false);
    health->opIcon->SetRaycastTarget(false);
    // Under the bar's right end: beside it, an icon pushed to the end would cover it.
    health->txtHealth =
        b.Text("TxtHealth", bar, {{1.0f, 0.5f}, {1.0f, 0.5f}, {-35, -66}, {70, 28}}, 22.0f);
    return health;
}

// A slider without a handle serves as the progress bar by stretching the fill inside its area.
// MusicTimeBar sits on the same object and receives the slider, both time texts and the skip
// button.
MusicTimeBar* BuildTimeBar(HudBuilder& b, eng::SceneObject* root) {
    eng::SceneObject* o =
        b.Object("MusicTimeBar", root, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -34}, {240, 14}});
    auto* bar = o->AddComponent<MusicTimeBar>();
    b.Image("Track", o, kFill, nullptr, {1.0f, 1.0f, 1.0f, 0.25f});
    eng::SceneObject* fillArea = b.Object("FillArea", o, kFill);
    eng::ui::Image* fill = b.Image("Fill", fillArea, kFill, nullptr, {1.0f, 1.0f, 1.0f, 0.85f});
    auto* slider = o->AddComponent<eng::ui::Slider>();
    slider->SetInteractable(false);
    slider->SetFillRect(fill->GetRectTransform());
    bar->sliderTime = slider;
    // The times stand under the bar, clear of the pause button and the tutorial's skip on the
    // corners of the same row.
    bar->txtTimeLeft =
        b.Text("TxtTimeLeft", o, {{0.5f, 0.0f}, {0.5f, 0.0f}, {55, -20}, {110, 28}}, 20.0f);
    bar->txtTime = b.Text("TxtTime", o, {{0.5f, 0.0f}, {0.5f, 0.0f}, {-55, -20}, {110, 28}}, 20.0f);
    eng::ui::Button* skip =
        b.Button("ButtonSkipTime", o, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, -62}, {120, 36}}, "+10 s",
                 [bar = eng::Ref<MusicTimeBar>(bar)] {
                     if (bar) bar->OnBtnSkipTimeClick();
                 });
    bar->buttonSkipTime = skip;
    return bar;
}

// The group and its images all start hidden, so showing a number takes activating the group as
// well as that one image.
eng::SceneObject* BuildCountDown(HudBuilder& b, eng::SceneObject* root, GameUI* ui) {
    eng::SceneObject* count =
        b.Object("StartGameCountDown", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {360, 240}});
    // Image k is shown at step k + 1: go, one, two, three.
    const struct {
        const char* frame;
        Vec2 size;
    } images[] = {{"countdown go0000", {360, 220}},
                  {"countdown one0000", {240, 240}},
                  {"countdown two0000", {240, 240}},
                  {"countdown three0000", {240, 240}}};
    // The table's order becomes the order of listCountDown, so rows must not be rearranged: index
    // 3, the three, belongs to step 4, and index 0, the go, to step 1.
    for (const auto& image : images) {
        eng::ui::Image* shown =
            b.Image(image.frame, count, {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, image.size}, image.frame,
                    {1.0f, 0.85f, 0.3f, 1.0f});
        shown->SetRaycastTarget(false);
        shown->Owner().SetActive(false);
        ui->listCountDown.emplace_back(&shown->Owner());
    }
    count->SetActive(false);
    return count;
}

// The judgement popup over the lanes: the label of each judgement drawn by the art tool (or its
// word, without the sheet) and the combo under it in the judgement's colour.
TextScoreBonusEffect* BuildJudgement(HudBuilder& b, eng::SceneObject* root) {
    eng::SceneObject* popup =
        b.Object("Judgement", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 430}, {300, 140}});
    auto* effect = popup->AddComponent<TextScoreBonusEffect>();
    // The member pointers name the label reference and the combo colour a row fills in the effect,
    // so one loop serves all four judgements. A new judgement needs both members in
    // TextScoreBonusEffect.
    const struct {
        const char* frame;
        const char* word;
        eng::Color colour;
        eng::Ref<eng::SceneObject> TextScoreBonusEffect::*label;
        eng::Color TextScoreBonusEffect::*combo;
    } judgements[] = {
        {"judgement perfect0000", "PERFECT", kPerfectColour, &TextScoreBonusEffect::gTextPerfect,
         &TextScoreBonusEffect::colorEffectPerfect},
        {"judgement good0000", "GOOD", kGoodColour, &TextScoreBonusEffect::gTextGood,
         &TextScoreBonusEffect::colorEffectGood},
        {"judgement cool0000", "COOL", kCoolColour, &TextScoreBonusEffect::gTextCool,
         &TextScoreBonusEffect::colorEffectCool},
        {"judgement bad0000", "BAD", kBadColour, &TextScoreBonusEffect::gTextBad,
         &TextScoreBonusEffect::colorEffectBad},
    };
    // With centred pivots the label takes the top 82 of the popup's 140 and the combo line the
    // bottom 52, which leaves 6 between them.
    const Place label{{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -41}, {300, 82}};
    for (const auto& j : judgements) {
        eng::SceneObject* shown = nullptr;
        // The frame itself is looked up, because a sheet may lack it; Image alone would then draw
        // a plain coloured rectangle that does not say which judgement it was.
        if (b.sheet_ && b.sheet_->Find(j.frame)) {
            eng::ui::Image* image = b.Image(j.word, popup, label, j.frame, j.colour);
            image->SetRaycastTarget(false);
            shown = &image->Owner();
        } else {
            eng::ui::Text* word = b.Text(j.word, popup, label, 52.0f);
            word->SetText(j.word);
            word->SetColor(j.colour);
            word->SetStyle(eng::ui::FontStyle::Bold);
            shown = &word->Owner();
        }
        shown->SetActive(false);
        // The effect gets the owning object, so it need not know whether a picture or a word was
        // built.
        effect->*j.label = shown;
        effect->*j.combo = j.colour;
    }
    eng::ui::Text* combo =
        b.Text("TxtCombo", popup, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 26}, {300, 52}}, 40.0f);
    combo->SetStyle(eng::ui::FontStyle::Bold);
    effect->mainText = combo;
    return effect;
}

}  // namespace

// GameUI has to exist before the pause menu, the start count and the game over screen are built,
// since they take its pointer. The result holds plain pointers to components on objects created in
// the world.
BattleHud BuildBattleHud(eng::World& world) {
    HudBuilder b(world);
    eng::SceneObject* root = world.CreateObject("GameUI");
    auto* scaler = root->AddComponent<eng::ui::CanvasScaler>();
    // Positions and sizes throughout the HUD are in units of this reference: 640 wide and 640 * 16
    // / 9 = 1137.78 high.
    scaler->SetReferenceResolution(kReference);
    root->AddComponent<eng::ui::Canvas>()->SetSortingOrder(kHudSortingOrder);
    root->AddComponent<CanvasScaleMatchModifier>()->canvasScaler = scaler;
    auto* ui = root->AddComponent<GameUI>();

    HealthBar* health = BuildHealthBar(b, root);
    eng::ui::Text* info =
        b.Text("TextInfo", root, {{0.5f, 0.0f}, {0.5f, 0.0f}, {0, 40}, {620, 56}}, 20.0f);
    ui->textInfo = info;
    MusicTimeBar* timeBar = BuildTimeBar(b, root);
    // Built ahead of its button because the button's handler captures the panel; the sibling order
    // this gives is corrected once the button exists.
    eng::SceneObject* pausePanel = BuildPauseMenu(b, root, ui);
    const eng::Ref<GameUI> hud = ui;
    const eng::Ref<eng::SceneObject> pause = pausePanel;
    eng::ui::Image* pauseImage =
        b.Image("BtnPause", root, {{1.0f, 1.0f}, {1.0f, 1.0f}, {-60, -60}, {80, 80}},
                "pause button0000", kButtonColour);
    pauseImage->Owner().AddComponent<eng::ui::Button>()->onClick.AddListener([hud, pause] {
        if (hud) hud->OnPauseButtonClick(pause.Get());
    });
    // The pause menu stands over the button that opens it.
    pausePanel->SetAsLastSibling();

    eng::ui::Button* skip =
        b.Button("ButtonSkip", root, {{1.0f, 0.0f}, {1.0f, 0.0f}, {-90, 230}, {150, 60}}, "Skip",
                 OnController(&GameController::SkipAnimation));
    skip->Owner().SetActive(false);
    ui->gButtonSkip = &skip->Owner();
    // The tutorial's own skip; the tutorial binds what it calls.
    eng::ui::Button* skipTutorial =
        b.Button("ButtonSkipTutorial", root, {{0.0f, 1.0f}, {0.0f, 1.0f}, {100, -60}, {170, 60}},
                 "Skip tutorial", nullptr);
    skipTutorial->Owner().SetActive(false);
    ui->gButtonSkipTutorial = &skipTutorial->Owner();

    TextScoreBonusEffect* judgement = BuildJudgement(b, root);
    ui->gStartGameCountDown = BuildCountDown(b, root, ui);
    // These four are active as built and form one group for GameUI. The pieces that start hidden,
    // such as the skip buttons and end screens, have members of their own instead.
    ui->listStartGame = {&health->Owner(), &info->Owner(), &timeBar->Owner(), &pauseImage->Owner()};
    ui->gGameResult = BuildResultPanel(b, root);
    ui->gReplayScreen = BuildReplayScreen(b, root);
    ui->gGameOver = BuildGameOver(b, root, ui);
    // The judgement popup is handed back without being stored in GameUI, so the choice between it
    // and a stage's own stays with the caller.
    return {ui, health, judgement};
}

}  // namespace br
