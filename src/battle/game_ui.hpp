#pragma once
// The battle HUD: the score line, the five-step start count, the HUD hidden while a stage
// animation plays, the result panel, the revive offer and the game-over panel, and the handlers
// of the pause menu and of the end-screen buttons. It keeps no game state: every figure it shows
// is read from the battle controller and the host when it is drawn. Main thread only; its
// routines run on the component.
#include <string>
#include <vector>

#include "battle/numbered_sounds.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/routine/routine.hpp"

namespace eng {
class Animator;
namespace ui {
class Text;
}
}  // namespace eng

namespace br {

class GameUI : public eng::Component {
public:
    static constexpr float kCountDownStepSeconds = 0.5f;
    static constexpr int kCountDownFirstStep = 4;

    eng::Ref<eng::SceneObject> gStartGameCountDown;
    // Image k is the one shown at step k + 1 of the count.
    std::vector<eng::Ref<eng::SceneObject>> listCountDown;
    eng::Ref<eng::SceneObject> gReplayScreen;
    eng::Ref<eng::ui::Text> textInfo;
    eng::Ref<eng::SceneObject> gButtonSkip;
    eng::Ref<eng::SceneObject> gButtonSkipTutorial;
    // Hidden while a stage animation or an end screen is up.
    std::vector<eng::Ref<eng::SceneObject>> listStartGame;
    eng::Ref<eng::SceneObject> gGameResult;
    eng::Ref<eng::SceneObject> gGameOver;

    void Start() override;

    // Called by the battle controller.
    void UpdateScoreInfo();
    // Before a song: makes the score line's room for its largest figures, the song's every note
    // missed and a score of the most digits, so that it never grows in play.
    void ReserveScoreInfo(int noteCount);
    void StartGameCount();
    // Stops the count and hides it (a pause during the count).
    void StopGameCount();
    void StartAnimation();
    void EndAnimation();
    void ShowResultScreen();
    void ShowReplayScreen();
    // `animator`: the stage's own game-over animation, or none.
    void ShowGameOverScreen(eng::Animator* animator);

    // Bound to buttons of the scene.
    void OnPauseButtonClick(eng::SceneObject* pausePanel);
    void OnPauseScreenPlayButtonClick(eng::SceneObject* pausePanel);
    void OnPauseScreenExitButtonClick();
    void OnBtnReplayClick();
    void OnBtnHomeClick();
    void ShowAdsRewardToRevival();

    // The score line for these figures.
    static std::string FormatScoreInfo(const std::string& singer, const std::string& songName,
                                       float speedRate, int totalScore, int missCount,
                                       float accuracy);
    // The same line written over `out`, whose storage is reused.
    static void FormatScoreInfo(std::string& out, const std::string& singer,
                                const std::string& songName, float speedRate, int totalScore,
                                int missCount, float accuracy);
    void ShowCountDownStep(int step);

private:
    // The score line is rewritten on every hit; its storage is kept between hits.
    std::string scoreInfo_;
    // Writes the score line for these figures into scoreInfo_.
    void WriteScoreInfo(int totalScore, int missCount, float accuracy);
    eng::Routine CountDownRoutine();
    eng::Routine ReplayRoutine();
    eng::Routine GoHomeRoutine();
    // The first steps of the replay and home routines: music off, the closing sound, "Confirm"
    // on the game-over animator.
    void ConfirmGameOver();

    eng::RoutineHandle countDown_;
    // The count's sounds, one per step.
    NumberedSounds countSounds_{"intro", kCountDownFirstStep + 1};
    // Replay and home leave the scene: only the first press of either counts.
    bool isLeaving_ = false;
};

}  // namespace br
