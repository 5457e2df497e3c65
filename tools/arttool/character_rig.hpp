#pragma once
// The character rig: draws a character description in a pose, front on, with its feet on the
// bottom centre of the picture (the sprites' pivot), and draws its head alone for the icons.
#include "canvas.hpp"
#include "character_description.hpp"

namespace arttool {

// Height of the feet above the bottom edge of a character frame.
constexpr float kFootMargin = 6;

// `drop` lowers the hips (an idle bob or a slump) on top of the pose's own shift.
void DrawCharacter(Canvas& canvas, const CharacterDescription& character, const Pose& pose,
                   float drop = 0);
// The head with its hair and accessories, centred on `centre`; the pose gives tilt and face.
void DrawHead(Canvas& canvas, const CharacterDescription& character, const Pose& pose, Vec2 centre);

}  // namespace arttool
