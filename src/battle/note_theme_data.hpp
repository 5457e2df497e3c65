#pragma once
// A note skin ("notes/" + skin id): its tap area and its short and long note templates. The tap
// area is an object of the skin's own tree, which the stage loader moves out of the instance.
// Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace br {

class NoteThemeData : public eng::Cloneable<NoteThemeData> {
public:
    eng::Ref<eng::SceneObject> tapArea;
    eng::Template shortNote;
    eng::Template longNote;

    void RemapRefs(eng::RefRemap& remap) override { remap.Remap(tapArea); }
};

}  // namespace br
