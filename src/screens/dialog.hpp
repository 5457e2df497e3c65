#pragma once
// The dialogue box of stages and the try-week offer.
//
// Outline: with no dialogue yet, a load closes the box at once and calls its closing action once,
// as a text without a usable line does; the box itself is still to come.
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/core/scene_object.hpp"

namespace br {

class Dialog : public eng::Component {
public:
    void Load(std::string_view text, std::function<void()> onClose) {
        (void)text;
        Owner().SetActive(false);
        if (onClose) onClose();
    }
};

}  // namespace br
