#pragma once
// The entrance kinds of the entrance components; the numbers are those stored in scene data.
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

}  // namespace br
