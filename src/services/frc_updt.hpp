#pragma once
// The force-update check, run after every finished song.
//
// Outline: the component the battle adds is here; the check itself is still to come.
#include "engine/core/component.hpp"

namespace br {

class FrcUpdt : public eng::Component {};

}  // namespace br
