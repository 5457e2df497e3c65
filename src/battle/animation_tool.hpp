#pragma once
// The handlers that a stage's animations call from their animation events (intro, outro,
// scripted moments): replace a character or its animator, move the shared or the second health,
// start the letter mini-game, play a sound or change the background music, and steer the camera.
// Nothing in code calls them; the bindings are the animators' event data, which name a handler
// and pass one text argument (a child name, a resource path, a whole number). Handlers that reach
// the battle do nothing outside it. Main thread only.
#include <memory>
#include <string_view>

#include "engine/core/component.hpp"

namespace eng {
class AnimatorController;
class AudioClip;
}  // namespace eng

namespace br {

class Character;
class GameController;
class MapData;

class AnimationTool : public eng::Cloneable<AnimationTool> {
public:
    bool HandleMessage(std::string_view name, std::string_view argument) override;

    void ChangeMyPlayerInMap(std::string_view name);
    void ChangeMyPlayerInMap(eng::SceneObject* object);
    void ChangeOpPlayerInMap(std::string_view name);
    void ChangeOpPlayerInMap(eng::SceneObject* object);
    void ChangeMyPlayer(std::shared_ptr<const eng::AnimatorController> controller);
    void ChangeOpponentPlayer(std::shared_ptr<const eng::AnimatorController> controller);
    void ChangeGirlfriendPlayer(std::shared_ptr<const eng::AnimatorController> controller);
    void ChangeMainPlayerHealth(int n);
    void ChangePlayerHealth2(int delta);
    void ShowTextGameController(int seconds);
    void PlaySound(std::shared_ptr<const eng::AudioClip> clip);
    // No clip stops the background music.
    void PlayBGMusic(std::shared_ptr<const eng::AudioClip> clip);
    void LockFocusCharacter();
    void UnlockFocusCharacter();
    // 0 the girlfriend, 1 the player's slot, anything else the opponent's slot.
    void FocusCharacter(int who);

private:
    enum class Side { My, Opponent };
    // The battle controller of the progress store, or null outside the battle.
    static GameController* Battle();
    static MapData* Stage();
    static Character* GetMyCharacter();
    static Character* GetOpponentCharacter();
    void ChangeInMap(Side side, std::string_view name);
    void ChangeInMap(Side side, eng::SceneObject* object);
};

}  // namespace br
