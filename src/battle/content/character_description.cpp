/*
 * Reads character JSON into CharacterDescription values and gathers those that pass into a map by
 * id. One LoadProblems collects what goes wrong in the whole text, including the nested icons
 * object, and reading carries on after a problem so that a single load can report several. Only at
 * the end does Accepted decide whether the filled description is returned or dropped.
 */
#include "battle/content/character_description.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "battle/content/description_files.hpp"

namespace br::content {
namespace {

constexpr std::array<std::string_view, 3> kRoles{"player", "girlfriend", "opponent"};
constexpr std::size_t kLanes = 4;

void ReadIcons(JsonObjectReader& r, LoadProblems& problems, CharacterDescription& d) {
    const nlohmann::json* icons = r.Object("icons", Presence::Required);
    if (!icons) return;
    // The nested reader reports into the same `problems`, so a fault among the icons rejects the
    // whole character.
    JsonObjectReader reader(*icons, "icons", problems);
    reader.Text("atlas", d.iconAtlas, Presence::Required);
    reader.Text("normal", d.iconNormal, Presence::Required);
    reader.Text("losing", d.iconLosing, Presence::Required);
    reader.ReportUnknownMembers();
}

void ReadSingLongClips(JsonObjectReader& r, CharacterDescription& d) {
    const nlohmann::json* clips = r.Array("singLongClips", Presence::Required);
    if (!clips) return;
    // Exactly one clip per lane is required, and the list order is kept. Three or five clips are a
    // problem, and none of them is stored.
    if (clips->size() != kLanes) {
        r.Problem("member \"singLongClips\" does not have four clips");
        return;
    }
    for (const nlohmann::json& clip : *clips) {
        if (!clip.is_string()) {
            r.Problem("member \"singLongClips\" holds something other than a text");
            // Clips already added stay in `d`, which does no harm because the problem just
            // reported causes the description to be left out.
            return;
        }
        d.singLongClips.push_back(clip.get<std::string>());
    }
}

}  // namespace

std::optional<CharacterDescription> ReadCharacterDescription(std::string_view source,
                                                             const std::string& text) {
    LoadProblems problems{std::string(source)};
    CharacterDescription d;
    if (std::optional<nlohmann::json> object = ParseDescription(text, problems)) {
        JsonObjectReader r(*object, "character", problems);
        r.Text("name", d.name, Presence::Required);
        // The role is compared only when it was read as text, so a missing role does not also
        // bring a complaint about an empty one. The match is exact, so "Player" is refused.
        if (r.Text("role", d.role, Presence::Required) &&
            std::find(kRoles.begin(), kRoles.end(), d.role) == kRoles.end())
            r.Problem(fmt::format("role \"{}\" is not player, girlfriend or opponent", d.role));
        r.Text("sheet", d.sheet, Presence::Required);
        r.Text("controller", d.controller, Presence::Required);
        ReadIcons(r, problems, d);
        ReadColour(r, "healthBarColour", d.healthBarColour);
        // Written as a negated "above 0" so that NaN is refused along with zero and negative
        // values.
        if (r.Float("pixelsPerUnit", d.pixelsPerUnit, Presence::Required) &&
            !(d.pixelsPerUnit > 0.0f))
            r.Problem("member \"pixelsPerUnit\" is not above 0");
        ReadPoint(r, "frameSize", d.frameSize);
        ReadPoint(r, "footOffset", d.footOffset);
        ReadPoint(r, "centreOffset", d.centreOffset);
        r.Bool("isBoyfriendPrefab", d.isBoyfriendPrefab, Presence::Required);
        r.Float("characterSelectionScale", d.characterSelectionScale, Presence::Required);
        ReadColour(r, "missColour", d.missColour);
        r.Float("idleSpeedScale", d.idleSpeedScale, Presence::Required);
        r.Float("offsetShowCam", d.offsetShowCam, Presence::Required);
        r.Text("idleClip", d.idleClip, Presence::Required);
        ReadSingLongClips(r, d);
        // Comes after every known member has been asked for; a new member has to be read above
        // this line.
        r.ReportUnknownMembers();
    }
    if (!Accepted(source, problems)) return std::nullopt;
    return d;
}

CharacterDescriptions LoadCharacterDescriptions() {
    CharacterDescriptions found;
    ForEachDescription(
        "chars", ".character.json", [&found](const std::string& id, const std::string& text) {
            // The id "rico" is reported as "chars/rico.character". A description that fails is
            // skipped and the others still load.
            auto d = ReadCharacterDescription(fmt::format("chars/{}.character", id), text);
            if (d) found.emplace(id, std::move(*d));
        });
    return found;
}

}  // namespace br::content
