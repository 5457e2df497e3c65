#pragma once
// A marker component without behaviour, kept on debug overlays of the scenes.
#include "engine/core/component.hpp"

namespace br {

class InGameDebugAddToScreen : public eng::Cloneable<InGameDebugAddToScreen> {};

}  // namespace br
