#pragma once
// The base of the menu screens that leave their scene through a confirmed change (mode select,
// character selection, the event screen). A confirmed change plays "confirmMenu", raises the
// loading overlay, waits a second, passes the interstitial gate and loads the next scene in the
// background with its percentage on the overlay. Entering the battle for a song first fetches
// the song's content pack when the song is not part of the installed game. A screen makes at
// most one confirmed change in its life: the scene that replaces it ends it. Main thread only;
// everything runs as routines of the component.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"
#include "foundation/difficulty.hpp"
#include "foundation/play_mode.hpp"

namespace br {

class Song;

class SceneController : public eng::Component {
public:
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kPackFailedToast = "Load asset fail, please try again!";

    // A scene change of this screen is under way; set once and never cleared.
    bool isLoadingScene = false;

    void LoadScene(std::string sceneName);
    eng::Routine EnterSceneCor(std::string sceneName);
    // Loads the scene in the background, showing whole percentages on the overlay.
    eng::Routine LoadSceneAsyncCor(std::string sceneName);
    void LoadGameScene();
    // Enters the battle: the level controller starts the game in `mod` at `mode`; `song` only
    // decides whether a content pack is fetched first. A pack that fails shows a toast, lowers the
    // overlay and calls `onPackFailed` (the caller's own guard), and the battle is not entered.
    // Callers play the confirm sound, raise the overlay and set their guard themselves.
    eng::Routine EnterGameCor(std::shared_ptr<Song> song, PlayMode mod, Difficulty mode,
                              bool isTryWeek, std::function<void()> onPackFailed = {});

protected:
    // The confirmed change behind `guard` (a field of the screen): nothing when it is set;
    // otherwise the sound, the overlay, the guard set, a second, then `load` past the gate.
    eng::Routine ConfirmedChange(bool& guard, std::function<void()> load);
};

}  // namespace br
