#pragma once
// The entrance kinds of the entrance components; the numbers are those stored in scene data. And
// where each kind waits while its object is hidden, shared by the world and UI entrances.
#include <optional>

#include "engine/core/math.hpp"

namespace br {

enum class ShowAnimType : int {
    ZOOM_IN = 0,
    ZOOM_OUT = 1,
    SHAKE = 2,
    MOVE_FROM_BOTTOM = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_LEFT = 5,
    MOVE_FROM_RIGHT = 6,
};

// The scale a zoom waits at while hidden; nothing for the other kinds.
inline std::optional<eng::Vec3> HiddenZoomScale(ShowAnimType kind, eng::Vec3 rest, float maxZoom,
                                                float minZoom) {
    if (kind == ShowAnimType::ZOOM_IN) return rest * maxZoom;
    if (kind == ShowAnimType::ZOOM_OUT) return rest * minZoom;
    return std::nullopt;
}

// How far from its place a slide waits while hidden; nothing for the other kinds.
inline std::optional<eng::Vec2> HiddenSlideOffset(ShowAnimType kind, float maxWidth,
                                                  float maxHeight) {
    switch (kind) {
        case ShowAnimType::MOVE_FROM_BOTTOM:
            return eng::Vec2{0.0f, -maxHeight};
        case ShowAnimType::MOVE_FROM_TOP:
            return eng::Vec2{0.0f, maxHeight};
        case ShowAnimType::MOVE_FROM_LEFT:
            return eng::Vec2{-maxWidth, 0.0f};
        case ShowAnimType::MOVE_FROM_RIGHT:
            return eng::Vec2{maxWidth, 0.0f};
        default:
            return std::nullopt;
    }
}

}  // namespace br
