#pragma once
// Sprite atlases: a sheet texture cut into sprites by its atlas text. The text is an XML document
// whose SubTexture elements (at any depth, in document order) give each frame's name and its x, y,
// width and height in sheet pixels, y measured down from the top of the sheet; every other
// element and attribute is ignored. Numbers use a point as the decimal separator whatever the
// locale. Two frames whose x and y have the same whole-number parts are one frame (packers list a
// repeated frame once per use): it is cut once, and each of its names finds it. Each sprite's pivot
// is the bottom centre of its frame. A trimmed frame (frameWidth and frameHeight given) is the
// visible part of a larger frame: frameX and frameY are minus its offset in that frame, and the
// pivot stays at the whole frame's bottom centre, so the trimmed sprite draws where the whole one
// would. Parsing and cutting run on any thread; the resource loader
// (image_loaders.hpp) reads "path.xml" with the sheet "path.png".
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/sprite.hpp"

namespace eng {

// One SubTexture element as read.
struct AtlasEntry {
    std::string name;
    float x = 0, y = 0;
    float width = 0, height = 0;  // not read for a repeat
    // The whole frame of a trimmed entry (frameWidth and frameHeight above 0); not for a repeat.
    float frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    std::size_t sprite = 0;  // the sprite this entry names
    bool repeat = false;     // an earlier entry is the same frame
};

// The whole atlas text as read. On an error (not well-formed XML, a number that does not parse)
// nothing is kept: no entries, no sprites.
struct AtlasTable {
    std::vector<AtlasEntry> entries;  // every SubTexture, in document order
    std::size_t spriteCount = 0;      // entries that are not repeats
    std::string error;

    bool Ok() const { return error.empty(); }
};

AtlasTable ParseAtlasText(std::string_view text);

// The attribute's text, or the fallback when the element has no such attribute.
std::string AtlasAttribute(const pugi::xml_node& element, const char* name,
                           std::string_view fallback);
// The attribute as a number, the fallback when absent, nothing when present but not a finite
// number.
std::optional<float> AtlasFloatAttribute(const pugi::xml_node& element, const char* name,
                                         float fallback);
bool HasAtlasAttribute(const pugi::xml_node& element, const char* name);

class SpriteAtlas {
public:
    // The sprites of a table read without error; rectangles are measured from the bottom of the
    // sheet, as sprites are.
    SpriteAtlas(std::shared_ptr<Texture> texture, const AtlasTable& table,
                float pixelsPerUnit = 100);

    // Reads the text and cuts the sheet; null, with a log line, when the text has an error.
    static std::shared_ptr<SpriteAtlas> Cut(std::shared_ptr<Texture> texture,
                                            std::string_view atlasText, float pixelsPerUnit = 100);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Each frame once, in document order.
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
    // The frame with this name (any of its names when it is listed more than once), or null.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace eng
