#pragma once
// Clips everything below its object to the object's rectangle (its screen-aligned bounds), in
// drawing and in hit tests. The object's own graphics are not clipped. Masks inside masks
// intersect. Main thread only.
#include "engine/core/component.hpp"

namespace eng::ui {

class RectMask : public Cloneable<RectMask> {};

}  // namespace eng::ui
