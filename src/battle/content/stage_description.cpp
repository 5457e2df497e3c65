/*
 * Reads a stage's JSON into a StageDescription, and loads the stages found under a set of asset
 * roots. One reader walks the top-level members and passes nested ones to helpers, which all
 * report into the same LoadProblems. A helper that meets a fault records it and leaves its part of
 * the description unfilled or partly filled, so the result counts only after `Accepted` has passed
 * it at the end. Checks for unknown members come after the last read of their object.
 */
#include "battle/content/stage_description.hpp"

#include <fmt/format.h>

#include "battle/content/description_files.hpp"
#include "engine/core/resources.hpp"

namespace br::content {
namespace {

constexpr std::size_t kChartCount = 3;

// Keeps the file's order. An entry is appended before its members are read, so a faulty sprite
// still takes its place in the list. The reference `s` is good only within one callback, as the
// next emplace_back may move the vector's storage.
std::vector<StageSprite> ReadSprites(JsonObjectReader& r, std::string_view name,
                                     LoadProblems& problems) {
    std::vector<StageSprite> sprites;
    ForEachObject(r, name, problems, [&](JsonObjectReader& reader) {
        StageSprite& s = sprites.emplace_back();
        reader.Text("name", s.name, Presence::Required);
        reader.Text("frame", s.frame, Presence::Required);
        ReadPoint(reader, "position", s.position);
        ReadPoint(reader, "scale", s.scale);
        reader.Int("sortingOrder", s.sortingOrder, Presence::Required);
        reader.Float("parallax", s.parallax, Presence::Required);
        ReadSpriteEffects(reader, problems, s.effects);
    });
    return sprites;
}

// `role` is both the JSON key and part of the path in messages, such as "characters.player". When
// the object is missing, `c` keeps its defaults.
void ReadCharacter(JsonObjectReader& characters, std::string_view role, LoadProblems& problems,
                   StageCharacter& c) {
    const nlohmann::json* object = characters.Object(role, Presence::Required);
    if (!object) return;
    JsonObjectReader reader(*object, fmt::format("characters.{}", role), problems);
    reader.Text("id", c.id, Presence::Required);
    ReadPoint(reader, "foot", c.foot);
    ReadPoint(reader, "scale", c.scale);
    reader.Int("sortingOrder", c.sortingOrder, Presence::Required);
    reader.ReportUnknownMembers();
}

void ReadCharacters(JsonObjectReader& r, LoadProblems& problems, StageDescription& d) {
    const nlohmann::json* object = r.Object("characters", Presence::Required);
    if (!object) return;
    JsonObjectReader reader(*object, "characters", problems);
    ReadCharacter(reader, "player", problems, d.player);
    ReadCharacter(reader, "girlfriend", problems, d.girlfriend);
    ReadCharacter(reader, "opponent", problems, d.opponent);
    reader.ReportUnknownMembers();
}

// Leaves `d.charts` either empty or with exactly three names, in file order. A stage without the
// member is accepted.
void ReadCharts(JsonObjectReader& r, StageDescription& d) {
    const nlohmann::json* charts = r.Array("charts");
    if (!charts) return;
    if (charts->size() != kChartCount) {
        r.Problem("member \"charts\" does not have three charts");
        return;
    }
    for (const nlohmann::json& chart : *charts) {
        if (!chart.is_string()) {
            r.Problem("member \"charts\" holds something other than a text");
            // Drops the names already copied, so no partial list is left: with a number in second
            // place, the first name has been added by now.
            d.charts.clear();
            return;
        }
        d.charts.push_back(chart.get<std::string>());
    }
}

// The music may be left out as a whole, but once the object is there it needs both tracks.
void ReadMusic(JsonObjectReader& r, LoadProblems& problems, StageDescription& d) {
    const nlohmann::json* music = r.Object("music");
    if (!music) return;
    JsonObjectReader reader(*music, "music", problems);
    reader.Text("inst", d.musicInst, Presence::Required);
    reader.Text("voices", d.musicVoices, Presence::Required);
    reader.ReportUnknownMembers();
}

}  // namespace

std::optional<StageDescription> ReadStageDescription(std::string_view source,
                                                     const std::string& text) {
    LoadProblems problems{std::string(source)};
    StageDescription d;
    if (std::optional<nlohmann::json> object = ParseDescription(text, problems)) {
        JsonObjectReader r(*object, "stage", problems);
        r.Text("art", d.art, Presence::Required);
        // Written as a negated "above 0" so that a NaN would be refused along with zero and
        // negative values.
        if (r.Float("pixelsPerUnit", d.pixelsPerUnit, Presence::Required) &&
            !(d.pixelsPerUnit > 0.0f))
            r.Problem("member \"pixelsPerUnit\" is not above 0");
        d.layers = ReadSprites(r, "layers", problems);
        d.objects = ReadSprites(r, "objects", problems);
        ReadCharacters(r, problems, d);
        r.Text("noteSkin", d.noteSkin, Presence::Required);
        ReadStageAnimations(r, "startAnimations", Presence::Required, problems, d.startAnimations);
        ReadStageAnimations(r, "endAnimations", Presence::Optional, problems, d.endAnimations);
        r.Int("maxHealth", d.maxHealth, Presence::Required);
        r.Float("enemyDamage", d.enemyDamage, Presence::Required);
        r.Bool("isAllowChangeCharacter", d.isAllowChangeCharacter, Presence::Required);
        r.Bool("isAllowSwapPosition", d.isAllowSwapPosition, Presence::Required);
        ReadCharts(r, d);
        ReadMusic(r, problems, d);
        ReadStageEffects(r, problems, d.effects);
        r.ReportUnknownMembers();
    }
    // A text that does not parse skips the whole block above and arrives here with a default
    // description, so this check must come before the return.
    if (!Accepted(source, problems)) return std::nullopt;
    return d;
}

// Uses the engine's own asset roots; the overload below takes any list of roots.
StageDescriptions LoadStageDescriptions() {
    return LoadStageDescriptions(eng::Resources::Roots());
}

// The id becomes the map key, while messages name the source as "maps/<id>.stage". A stage that
// fails to read is skipped and the rest still load; if an id turns up twice, emplace keeps the
// entry that came first.
StageDescriptions LoadStageDescriptions(const std::vector<std::filesystem::path>& roots) {
    StageDescriptions found;
    ForEachDescription(roots, "maps", ".stage.json",
                       [&found](const std::string& id, const std::string& text) {
                           auto d = ReadStageDescription(fmt::format("maps/{}.stage", id), text);
                           if (d) found.emplace(id, std::move(*d));
                       });
    return found;
}

}  // namespace br::content
