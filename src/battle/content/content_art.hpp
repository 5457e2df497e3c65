#pragma once
// Small helpers the template recipes share: frames of the art set's atlases, re-pivoted or
// re-sized where a template needs it, and sprite-drawn children. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {
class SceneObject;
class SpriteRenderer;
struct Sprite;
}  // namespace eng

namespace br::content {

// A frame of the atlas at the resource path, or null (logged once by the resources).
std::shared_ptr<eng::Sprite> Frame(std::string_view atlas, std::string_view name);
// The same frame with its pivot at its centre (the art's pivots are at the bottom centre).
std::shared_ptr<eng::Sprite> Centred(const std::shared_ptr<eng::Sprite>& sprite);
// The same frame drawn at `pixelsPerUnit` art pixels per world unit.
std::shared_ptr<eng::Sprite> AtDensity(const std::shared_ptr<eng::Sprite>& sprite,
                                       float pixelsPerUnit);
// The same frame drawn at another density, so that it spans `height` world units.
std::shared_ptr<eng::Sprite> WithHeight(const std::shared_ptr<eng::Sprite>& sprite, float height);

// A child object at a local position and scale.
eng::SceneObject* Child(eng::SceneObject& parent, std::string name, eng::Vec3 position = {},
                        eng::Vec3 scale = eng::Vec3::One());
// A sprite renderer on the object, drawn at the sorting order.
eng::SpriteRenderer* Draw(eng::SceneObject& object, std::shared_ptr<eng::Sprite> sprite,
                          int sortingOrder);
// The sprite drawn in tiles of at most kMaxTile art pixels a side, each on its own child at the
// object's origin and pivoted so that together they stand where the whole frame would (a limit
// from an earlier software renderer whose texture lookup went wrong across very large quads; the
// tiles cost little and are kept). A missing frame is one empty renderer on the object.
inline constexpr float kMaxTile = 256.0f;
std::vector<eng::SpriteRenderer*> DrawTiled(eng::SceneObject& object,
                                            const std::shared_ptr<eng::Sprite>& sprite,
                                            int sortingOrder);

}  // namespace br::content
