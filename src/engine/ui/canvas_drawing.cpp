// Drawing every canvas in the screen-UI pass: layers back to front, each tree depth first with
// children over their parents. Nothing here allocates: texts redraw their texture only when they
// change.
#include "engine/core/scene_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_node_state.hpp"

namespace eng::ui {
namespace {

Rect ToScreen(Rect world, float screenHeight) {
    return {world.x, screenHeight - world.y - world.height, world.width, world.height};
}

void DrawNode(SceneObject& object, UiNodeState state, DrawContext& context) {
    state = EnterGroup(object, state);
    if (state.alpha <= 0) return;  // everything below is invisible too
    context.alpha = state.alpha;
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) g->Draw(context);

    UiNodeState below = EnterMask(object, state);
    const bool clips = below.clipped && (!state.clipped || !(below.clip == state.clip));
    if (clips) context.renderer.PushClipRect(ToScreen(below.clip, context.screenHeight));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.Child(i);
        if (child->ActiveInHierarchy() && !IsOwnLayer(*child)) DrawNode(*child, below, context);
    }
    if (clips) context.renderer.PopClipRect();
}

}  // namespace

void Canvas::DrawAll(Renderer& renderer) {
    ForceUpdateCanvases();
    DrawContext context{renderer};
    context.screenHeight = renderer.OutputSize().y;
    for (Canvas* canvas : Layers()) {
        SceneObject& root = canvas->Owner();
        if (!root.ActiveInHierarchy()) continue;
        context.pixelScale = canvas->ScaleFactor();
        UiNodeState above = canvas->IsRootCanvas() ? UiNodeState{} : StateAbove(root);
        if (above.clipped) renderer.PushClipRect(ToScreen(above.clip, context.screenHeight));
        DrawNode(root, above, context);
        if (above.clipped) renderer.PopClipRect();
    }
}

}  // namespace eng::ui
