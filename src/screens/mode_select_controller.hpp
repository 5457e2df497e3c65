#pragma once
// The mode-select screen ("ModeSelect", and "WeekSelect", the same screen opened on its week
// panel): the story-week panel and the start of its week, the try of a locked week paid by a
// rewarded advert, free play, the event and the way back to the title. Every way out but the
// title runs once in the screen's life, behind "confirmMenu", the loading overlay, a second's
// pause and the interstitial gate. A content pack that fails to arrive, or a scene the game does
// not have yet, leaves the screen usable again with its music. Main thread only.
#include <string>

#include "engine/core/handle.hpp"
#include "screens/scene_controller.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class SelectMode;
class WeekSelect;

class ModeSelectController : public SceneController {
public:
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kSkippedAdsToast = "You skip ads! Finish ads to unlock character!";
    static constexpr const char* kTryWeekEvent = "WeekSelect:TryWeek:";

    eng::Ref<SelectMode> selectMode;
    eng::Ref<WeekSelect> weekSelect;
    eng::Ref<eng::SceneObject> gCharacterButton;
    // A way out of this screen is under way.
    bool isStarted = false;

    void Start() override;
    void Update() override;
    void OnClickStoryMode();
    void OnClickStartStoryMode();
    void OnClickTryWeekWithAds();
    void TryWeekAfterAd();
    void OnClickFreePlay();
    void OnClickHome();
    void OnClickEvent(std::string sceneName);
    // Closes the week panel, when it is open.
    void OnClickCloseWeek();

private:
    eng::Routine EnterSceneCor(std::string sceneName);
    eng::Routine FreePlayCor();
    void LoadSceneDirect(const std::string& sceneName);
    // Starts the current week's first song; false (logged) when the week has no songs.
    bool StartWeek(bool isTryWeek);
    // The screen is usable again after a way out that did not happen.
    void Reopen();
    Difficulty PickedDifficulty() const;
};

}  // namespace br
