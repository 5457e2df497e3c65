#pragma once
// The tutorial of the first story song: pauses the battle at the first notes and shows what to do.
//
// Outline: added by the stage loader on the tutorial song; its behaviour is still to come.
#include "engine/core/component.hpp"

namespace br {

class TutorialController : public eng::Component {};

}  // namespace br
