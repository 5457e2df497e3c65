#pragma once
// Note skins: "notes/" + skin id, one for every note-skin description: a root with `NoteThemeData`
// and the tap area (four receptors in lane order, each flipping through its lane's confirm frames
// when tapped and resting on its grey frame), and the skin's short and long note templates,
// registered as "notes/<id>/shortNote", "notes/<id>/longNote" and "notes/<id>/tapArea" so that
// stages can use them too. "notes/default-note" is the default skin. Main thread only.
#include <string_view>

#include "battle/content/skin_description.hpp"
#include "engine/core/template.hpp"

namespace br::content {

inline constexpr std::string_view kDefaultNoteSkin = "notes/default-note";
// The description the default skin is drawn from.
inline constexpr std::string_view kDefaultSkinId = "bright";

// Registers every described skin and the default with their parts; the templates of a registered
// skin by their role.
void RegisterNoteSkins(const SkinDescriptions& descriptions);
const eng::Template* SkinPart(std::string_view skin, std::string_view part);

}  // namespace br::content
