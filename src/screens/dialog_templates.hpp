#pragma once
// The dialogue boxes, made in code: the box every dialogue uses (BuildDialogBox), and the
// templates looked up by name: "DialogBox" (a plain box), "tutorial-opponent-note" (the
// tutorial's explanations, with its own text on the opponent's notes) and "try-week-dialog" (the
// notice when the try week is first lost, with its own text). A box is a canvas of its own over
// the whole screen, under the battle's HUD, that takes every other press while it is up, so a
// tap anywhere (a lane key too) moves the dialogue on. Main thread only.
#include <span>
#include <string>
#include <vector>

#include "engine/core/resources.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class Dialog;

// A speaker's portrait: the icon atlas of a character ("chars/icons/rico"), on the player's side
// (right) or the other (left).
struct DialogPortrait {
    std::string speaker;  // the speaker id the portrait answers to
    std::string iconAtlas;
    bool playerSide = false;
};

enum class PortraitMatch {
    PlayerOrOpponent,  // the first player-side portrait for "bf", the first other one for the rest
    BySpeaker,         // each speaker its own portrait, by speaker id (custom mode)
};

// Fills `root` with a dialogue box, inactive until it loads a text.
Dialog& BuildDialogBox(eng::SceneObject& root, std::span<const DialogPortrait> portraits,
                       PortraitMatch match);

// What BuildDialogBox loads (the panel's art, the portraits' icons), for loading it first.
std::vector<eng::AssetRef> DialogBoxAssets(std::span<const DialogPortrait> portraits);

void RegisterDialogTemplates();

}  // namespace br
