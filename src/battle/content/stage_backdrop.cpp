#include "battle/content/stage_backdrop.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/content/content_art.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"

namespace br::content {
namespace {

// Sampled well inside a frame, so that the stretched quad never reads a neighbour's pixels.
constexpr float kInset = 2.0f;
// How far below the sky's top its top colour takes over from the gradient, in world units.
constexpr float kTopOverlap = 1.5f;

const PlacedLayer* Find(const std::vector<PlacedLayer>& layers, const char* frame) {
    for (const PlacedLayer& layer : layers)
        if (layer.frame == frame && layer.object && layer.sprite &&
            layer.sprite->pixelsPerUnit > 0.0f)
            return &layer;
    return nullptr;
}

// The backdrop is laid in tiles of at most this many world units a side (an earlier software
// renderer drew a quad thousands of pixels across wrongly or not at all; the tiles are kept).
constexpr float kTile = 3.0f;

// Whether the source's colours change along its height (the sky's gradient) or it is one colour.
enum class Source { OneColour, VerticalGradient };

// `source` (texture pixels) stretched over `size` world units of the layer, laid in tiles: its
// pivot (a fraction of the whole) at `at` in the layer's space.
void Piece(const PlacedLayer& layer, const std::shared_ptr<eng::Sprite>& frame, const char* name,
           eng::Rect source, Source kind, eng::Vec2 pivot, eng::Vec2 at, eng::Vec2 size) {
    const float ppu = frame->pixelsPerUnit;
    const int columns = static_cast<int>(std::ceil(size.x / kTile));
    const int rows = static_cast<int>(std::ceil(size.y / kTile));
    const eng::Vec2 origin{at.x - pivot.x * size.x, at.y - pivot.y * size.y};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float x = static_cast<float>(column) * kTile;
            const float y = static_cast<float>(row) * kTile;
            const eng::Vec2 tile{std::min(kTile, size.x - x), std::min(kTile, size.y - y)};
            // A gradient's tile samples its share of the rows, so the gradient runs on unbroken; a
            // colour's tile samples all of it (a sliver of a texel would be no sample at all).
            auto sprite = std::make_shared<eng::Sprite>(*frame);
            sprite->name = frame->name + " " + name;
            sprite->rect = source;
            if (kind == Source::VerticalGradient) {
                sprite->rect.y = source.y + source.height * y / size.y;
                sprite->rect.height = source.height * tile.y / size.y;
            }
            sprite->pivot = {0.0f, 0.0f};
            sprite->frame = {};
            eng::SceneObject* object = Child(
                *layer.object, fmt::format("{} {} {}_{}", layer.object->Name(), name, column, row),
                {origin.x + x, origin.y + y, 0.0f},
                {tile.x * ppu / sprite->rect.width, tile.y * ppu / sprite->rect.height, 1.0f});
            Draw(*object, std::move(sprite), layer.sortingOrder - 1);
        }
}

}  // namespace

void AddStageBackdrop(const std::string& art, float pixelsPerUnit,
                      const std::vector<PlacedLayer>& layers) {
    const float reach = kBackdropReach;
    if (const PlacedLayer* sky = Find(layers, "sky0000")) {
        if (auto gradient = AtDensity(Frame(art, "sky gradient0000"), pixelsPerUnit)) {
            const eng::Rect r = gradient->rect;
            const eng::Sprite& s = *sky->sprite;
            const float ppu = s.pixelsPerUnit;
            // The sky's own height and pivot, so that the gradient lines up with it.
            const float height = s.rect.height / ppu;
            const float bottom = -s.pivot.y * height;
            const float centre = (0.5f - s.pivot.x) * s.rect.width / ppu;
            // A texel short of the frame's top and bottom, so that no tile samples the very edge
            // of the sheet.
            const eng::Rect column{r.x + kInset, r.y + 1.0f, r.width - 2 * kInset, r.height - 2.0f};
            Piece(*sky, gradient, "sides", column, Source::VerticalGradient, {0.5f, 0.0f},
                  {centre, bottom}, {2 * reach, height});
            const eng::Rect topRow{r.x + kInset, r.y + r.height - 1.5f, r.width - 2 * kInset, 1.0f};
            // The top colour starts a little below the sky's top, over the gradient's last rows:
            // the top of a sky is one colour, and no seam shows where the two meet.
            Piece(*sky, gradient, "above", topRow, Source::OneColour, {0.5f, 0.0f},
                  {centre, bottom + height - kTopOverlap}, {2 * reach, reach});
        }
    }
    if (const PlacedLayer* floor = Find(layers, "floor0000")) {
        if (auto ground = AtDensity(Frame(art, "ground0000"), pixelsPerUnit)) {
            const eng::Rect r = ground->rect;
            const eng::Sprite& s = *floor->sprite;
            const float top = (1.0f - s.pivot.y) * s.rect.height / s.pixelsPerUnit;
            const float centre = (0.5f - s.pivot.x) * s.rect.width / s.pixelsPerUnit;
            const eng::Rect middle{r.x + kInset, r.y + kInset, r.width - 2 * kInset,
                                   r.height - 2 * kInset};
            Piece(*floor, ground, "below", middle, Source::OneColour, {0.5f, 1.0f}, {centre, top},
                  {2 * reach, reach});
        }
    }
}

}  // namespace br::content
