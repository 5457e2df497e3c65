/*
 * Keeps a registry of enabled canvases and derives layout and drawing order from it. OnEnable and
 * OnDisable add and remove a canvas; ForceUpdateCanvases and Layers both walk the registry. Scale
 * comes from the outermost canvas, so nested canvases share their root's factor.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> registry;
    return registry;
}

std::vector<Canvas*>& LayerList() {
    static std::vector<Canvas*> layers;
    return layers;
}

unsigned long gNextSerial = 1;

}  // namespace

// The registry holds raw pointers, so a canvas destroyed while still registered has to take itself
// out.
Canvas::~Canvas() {
    if (registration_.registered) std::erase(Registry(), this);
}

void Canvas::OnEnable() {
    RectTransform::Ensure(Owner());
    if (!registration_.registered) {
        Registry().push_back(this);
        registration_.registered = true;
        // The layer list is rebuilt on every press: it keeps room for every canvas there is.
        LayerList().reserve(Registry().capacity());
    }
    // A new serial on each enable puts a re-enabled canvas in front of others with the same
    // sorting order.
    registration_.serial = gNextSerial++;
    if (IsRootCanvas()) LayOut();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    registration_.registered = false;
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* p = Owner().Parent(); p; p = p->Parent())
        if (const auto* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const auto* scaler = root.Owner().GetComponent<CanvasScaler>();
    float s = scaler ? scaler->ScaleFactorFor(Screen::Size()) : 1.0f;
    // A factor of zero or less becomes 1, because RootSize divides by it.
    return s > 0 ? s : 1.0f;
}

Vec2 Canvas::RootSize() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::LayOut() {
    Transform& t = Owner().GetTransform();
    Vec2 screen = Screen::Size();
    float s = ScaleFactor();
    t.SetLocalRotation(0);
    t.SetLocalScale({s, s, 1});
    // The root's position is the middle of the screen: 1920 by 1080 gives (960, 540). Its z is
    // kept.
    t.SetPosition({screen.x / 2, screen.y / 2, t.Position().z});
    if (auto* r = Owner().GetComponent<RectTransform>()) r->ApplyLayout();
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : Registry())
        if (c->IsRootCanvas()) c->LayOut();
}

std::span<Canvas* const> Canvas::Layers() {
    std::vector<Canvas*>& layers = LayerList();
    layers.clear();
    for (Canvas* c : Registry())
        if (c->IsLayer()) layers.push_back(c);
    // Serials differ between canvases, so ties never depend on std::sort, which does not keep
    // equal elements in order.
    std::sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->registration_.serial < b->registration_.serial;
    });
    return layers;
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) {
    // Flipping y is its own inverse: at height 1080, y 100 becomes 980 and 980 becomes 100.
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

Vec2 Canvas::WorldToScreen(Vec2 world) {
    return {world.x, static_cast<float>(Screen::Height()) - world.y};
}

}  // namespace eng::ui
