#pragma once
// A note skin ("notes/" + skin id): its tap area and its short and long note templates.
//
// Outline: the fields the stage loader reads are here; the skins themselves are still to come.
#include "engine/core/component.hpp"
#include "engine/core/template.hpp"

namespace br {

class NoteThemeData : public eng::Component {
public:
    // The skin's tap area: an object of the skin instance, moved out of it by the stage loader.
    eng::Ref<eng::SceneObject> tapArea;
    eng::Template shortNote;
    eng::Template longNote;
};

}  // namespace br
