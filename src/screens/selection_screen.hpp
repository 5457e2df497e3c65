#pragma once
// The selection screen of free play: a tab per panel (player, opponent, girlfriend, note skin,
// stage, weapon), a window in the middle through which the world shows the preview, and a close
// button that brings the song list back. Scene data, with two helpers of its layout: a row that
// lines up its children, and a panel's world preview holder that is shown only with its panel.
// Main thread only.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class CharacterSelect;
class WeaponSelect;

class SelectionScreen : public eng::Component {
public:
    std::vector<eng::Ref<CharacterSelect>> panels;
    eng::Ref<WeaponSelect> weapons;
    // The free-play screen, hidden while this one is open.
    eng::Ref<eng::SceneObject> freePlayScreen;
    // A scene of its own: open from the start, and closing leaves for this scene.
    std::string closeScene;

    // Shows the screen on its first panel.
    void Open();
    // Closes the open panel and brings the free-play screen back, or leaves for `closeScene`.
    void Close();

    void Start() override;
};

// Lines up the active children left to right, `spacing` apart, each as wide as it is, and sizes
// its own rectangle to hold them (the content of a horizontal scroll view).
class RowLayout : public eng::Component {
public:
    float spacing = 0;
    float padding = 0;

    void LateUpdate() override;
};

// The note skin's preview dance: the receptors under its object flash their confirm frames in
// turn, one every `interval` seconds of game time, lane after lane.
class SkinPreviewBeat : public eng::Component {
public:
    float interval = 0.3f;

    void Update() override;

private:
    float timer_ = 0;
    std::size_t next_ = 0;
};

// Shows the world object holding a panel's preview while the panel is shown, and hides it with
// the panel.
class PreviewHolder : public eng::Component {
public:
    eng::Ref<eng::SceneObject> holder;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace br
