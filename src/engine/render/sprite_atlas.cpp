/*
 * Turns an XML sprite sheet description into sprites that share one texture and are found by name.
 * ParseAtlasText gathers the SubTexture elements into a table, giving elements at the same
 * position one sprite index. The constructor then makes one sprite for each entry that is not a
 * repeat, in table order, so those indices also address its sprite list. Cut joins the two steps
 * and returns null, with a logged error, when the text cannot be parsed.
 */
#include "engine/render/sprite_atlas.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/log.hpp"

namespace eng {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The whole text must be one finite number: "12px" stops short of the end, and "inf" and "nan",
// which from_chars accepts, are turned away by isfinite. A leading plus is dropped first because
// from_chars does not take one.
std::optional<float> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Collects SubTexture elements in document order, at any depth.
struct SubTextureWalker : pugi::xml_tree_walker {
    // These are handles into the document, usable only while it lives, so ParseAtlasText copies
    // what it needs out of them before returning.
    std::vector<pugi::xml_node> found;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element && std::string_view(node.name()) == "SubTexture")
            found.push_back(node);
        return true;
    }
};

}  // namespace

// The fallback stands in only for an absent attribute; one that is present but empty gives an
// empty string.
std::string AtlasAttribute(const pugi::xml_node& element, const char* name,
                           std::string_view fallback) {
    pugi::xml_attribute a = element.attribute(name);
    return a ? std::string(a.value()) : std::string(fallback);
}

// An absent attribute gives the fallback, while one that is present but unreadable gives nullopt,
// so callers can tell an omission from a mistake.
std::optional<float> AtlasFloatAttribute(const pugi::xml_node& element, const char* name,
                                         float fallback) {
    pugi::xml_attribute a = element.attribute(name);
    if (!a) return fallback;
    return ParseNumber(a.value());
}

bool HasAtlasAttribute(const pugi::xml_node& element, const char* name) {
    return static_cast<bool>(element.attribute(name));
}

AtlasTable ParseAtlasText(std::string_view text) {
    AtlasTable table;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        table.error = fmt::format("not well-formed XML at offset {}: {}", parsed.offset,
                                  parsed.description());
        return table;
    }
    SubTextureWalker walker;
    doc.traverse(walker);

    // With x = 10.2 and then x = 10.9 at the same y, both keys hold 10, so the second element is a
    // repeat that takes the first one's index.
    std::map<std::pair<double, double>, std::size_t> seen;  // frame key to its sprite
    auto number = [&](const pugi::xml_node& e, const char* name, float& out) {
        std::optional<float> v = AtlasFloatAttribute(e, name, 0);
        if (!v) {
            table.error =
                fmt::format("SubTexture '{}' has {}=\"{}\", which is not a number",
                            AtlasAttribute(e, "name", ""), name, AtlasAttribute(e, name, ""));
            return false;
        }
        out = *v;
        return true;
    };
    for (const pugi::xml_node& e : walker.found) {
        AtlasEntry entry;
        entry.name = AtlasAttribute(e, "name", "");
        if (!number(e, "x", entry.x) || !number(e, "y", entry.y)) break;
        // The whole-number parts, truncated towards zero, name the frame.
        auto [at, fresh] =
            seen.try_emplace({std::trunc(entry.x), std::trunc(entry.y)}, table.spriteCount);
        entry.sprite = at->second;
        entry.repeat = !fresh;
        // A repeat's size and frame are not read, so they may differ or be malformed without
        // failing the table.
        if (fresh) {
            if (!number(e, "width", entry.width) || !number(e, "height", entry.height)) break;
            if (!number(e, "frameX", entry.frameX) || !number(e, "frameY", entry.frameY) ||
                !number(e, "frameWidth", entry.frameWidth) ||
                !number(e, "frameHeight", entry.frameHeight))
                break;
            // Counted only after the index was handed out, so indices start at 0 and have no gaps.
            ++table.spriteCount;
        }
        table.entries.push_back(std::move(entry));
    }
    // A failure part-way leaves earlier entries behind; dropping them keeps a caller from cutting
    // half a sheet.
    if (!table.Ok()) {
        table.entries.clear();
        table.spriteCount = 0;
    }
    return table;
}

SpriteAtlas::SpriteAtlas(std::shared_ptr<Texture> texture, const AtlasTable& table,
                         float pixelsPerUnit)
    : texture_(std::move(texture)) {
    const float sheetHeight = texture_ ? static_cast<float>(texture_->Height()) : 0;
    sprites_.reserve(table.spriteCount);
    for (const AtlasEntry& e : table.entries) {
        byName_.emplace(e.name, e.sprite);
        // The name is already registered, so a repeat adds another name for a sprite, not another
        // sprite.
        if (e.repeat) continue;
        auto sprite = std::make_shared<Sprite>();
        sprite->name = e.name;
        sprite->texture = texture_;
        // The atlas measures from the top of the sheet, sprites from the bottom.
        sprite->rect = {e.x, sheetHeight - e.y - e.height, e.width, e.height};
        sprite->pivot = {0.5f, 0.0f};
        // The frame sizes are 0 when absent, which marks an untrimmed sprite; the width and height
        // are divisors below. For an 80 x 60 cut with frameX -10, frameY -20 and a 100 x 100
        // frame, the frame starts at (-10, -20) and the pivot is (0.5, -0.33), below the cut
        // itself.
        if (e.frameWidth > 0 && e.frameHeight > 0 && e.width > 0 && e.height > 0) {
            // The whole frame's bottom centre, in the trimmed rectangle's fractions.
            sprite->frame = {e.frameX, e.height - e.frameY - e.frameHeight, e.frameWidth,
                             e.frameHeight};
            sprite->pivot = {(sprite->frame.x + e.frameWidth * 0.5f) / e.width,
                             sprite->frame.y / e.height};
        }
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprites_.push_back(std::move(sprite));
    }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Cut(std::shared_ptr<Texture> texture,
                                              std::string_view atlasText, float pixelsPerUnit) {
    AtlasTable table = ParseAtlasText(atlasText);
    if (!table.Ok()) {
        Log::Error("Sprite atlas :: {}: {}", texture ? texture->Name() : "", table.error);
        return nullptr;
    }
    return std::make_shared<SpriteAtlas>(std::move(texture), table, pixelsPerUnit);
}

// Gives null for an unknown name, and also for an index past the sprites made, since the
// constructor takes the table's indices as they come.
std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it != byName_.end() && it->second < sprites_.size() ? sprites_[it->second] : nullptr;
}

}  // namespace eng
