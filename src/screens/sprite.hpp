#pragma once
// A marker component without behaviour: names the object that carries a character's drawing.
#include "engine/core/component.hpp"

namespace br {

class sprite : public eng::Cloneable<sprite> {};

}  // namespace br
