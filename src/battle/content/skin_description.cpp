/*
 * Reads note-skin JSON into SkinDescription values, noting problems as it goes instead of stopping
 * at the first. The description is filled in place and may be incomplete when something is wrong,
 * so it is returned only if the closing `Accepted` check passes.
 */
#include "battle/content/skin_description.hpp"

#include <fmt/format.h>

#include "battle/content/description_files.hpp"

namespace br::content {
namespace {

// A lane's place in the file is its lane number, which the note templates index by, so "up" must
// be the third entry.
constexpr std::array<std::string_view, 4> kLaneOrder{"left", "down", "up", "right"};

void ReadLanes(JsonObjectReader& r, LoadProblems& problems, SkinDescription& d) {
    const nlohmann::json* lanes = r.Array("lanes", Presence::Required);
    if (!lanes) return;
    // Checked before the loop, which indexes the JSON array without a bounds check.
    if (lanes->size() != d.lanes.size()) {
        r.Problem("member \"lanes\" does not have four lanes");
        return;
    }
    for (std::size_t i = 0; i < d.lanes.size(); ++i) {
        const std::string where = fmt::format("lanes[{}]", i);
        if (!(*lanes)[i].is_object()) {
            // Goes on to the next lane, so one load reports the faults of all four.
            problems.Add(where, "not an object");
            continue;
        }
        JsonObjectReader reader((*lanes)[i], where, problems);
        SkinLane& lane = d.lanes[i];
        // The order is compared only when the name was read, so a missing name is not also
        // reported as misplaced.
        if (reader.Text("lane", lane.lane, Presence::Required) && lane.lane != kLaneOrder[i])
            reader.Problem(
                fmt::format("lane \"{}\" where \"{}\" belongs", lane.lane, kLaneOrder[i]));
        reader.Text("note", lane.note, Presence::Required);
        reader.Text("hold", lane.hold, Presence::Required);
        reader.Text("holdEnd", lane.holdEnd, Presence::Required);
        reader.Text("receptor", lane.receptor, Presence::Required);
        reader.Text("receptorController", lane.receptorController, Presence::Required);
        reader.ReportUnknownMembers();
    }
}

}  // namespace

std::optional<SkinDescription> ReadSkinDescription(std::string_view source,
                                                   const std::string& text) {
    LoadProblems problems{std::string(source)};
    SkinDescription d;
    if (std::optional<nlohmann::json> object = ParseDescription(text, problems)) {
        JsonObjectReader r(*object, "skin", problems);
        r.Text("name", d.name, Presence::Required);
        r.Text("sheet", d.sheet, Presence::Required);
        r.Text("icon", d.icon, Presence::Required);
        if (r.Float("pixelsPerUnit", d.pixelsPerUnit, Presence::Required) &&
            !(d.pixelsPerUnit > 0.0f))
            r.Problem("member \"pixelsPerUnit\" is not above 0");
        ReadLanes(r, problems, d);
        r.ReportUnknownMembers();
    }
    if (!Accepted(source, problems)) return std::nullopt;
    return d;
}

SkinDescriptions LoadSkinDescriptions() {
    SkinDescriptions found;
    ForEachDescription("notes", ".skin.json",
                       [&found](const std::string& id, const std::string& text) {
                           // A description with problems gets no entry, and emplace keeps the
                           // first one should an id come twice.
                           auto d = ReadSkinDescription(fmt::format("notes/{}.skin", id), text);
                           if (d) found.emplace(id, std::move(*d));
                       });
    return found;
}

}  // namespace br::content
