#pragma once
// Canvases: the roots of UI trees, drawn over the world as screen-space overlays in the
// screen-UI render pass. A root canvas (one with no canvas above it) covers the whole screen; its
// size in canvas units is the screen's size over its scale factor (its CanvasScaler's, or 1), and
// world space under it is screen pixels with y up. Canvases draw in ascending sorting order (ties
// in the order they were enabled); a canvas nested in another draws with its parent unless it
// overrides sorting, and then takes a place of its own in that order, still clipped and faded by
// what is above it. Within a canvas, later siblings draw over earlier ones and children over their
// parents. Layout runs in the input phase (EventSystem) and before drawing. Main thread only.
#include <span>

#include "engine/core/component.hpp"
#include "engine/core/fresh.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Renderer;
}

namespace eng::ui {

class CanvasScaler;

class Canvas : public Cloneable<Canvas> {
public:
    Canvas() = default;
    ~Canvas() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Only for nested canvases: draw in a place of their own in the sorting order.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    bool IsRootCanvas() const;
    const Canvas& RootCanvas() const;
    // Draws in a place of its own: a root canvas, or a nested one that overrides sorting.
    bool IsLayer() const { return IsRootCanvas() || overrideSorting_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The size of a root canvas in canvas units.
    Vec2 RootSize() const;

    // Lays out every enabled canvas now (after the screen or a scaler changed).
    static void ForceUpdateCanvases();
    // Draws every canvas, back to front: the screen-UI render pass.
    static void DrawAll(Renderer& renderer);
    // The enabled canvases that draw as layers, back to front. Valid until the next call.
    static std::span<Canvas* const> Layers();
    // Screen pixels (y down) to overlay world space (y up), and back.
    static Vec2 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec2 world);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Places a root canvas over the screen and lays out its tree.
    void LayOut();

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    struct Registration {
        unsigned long serial = 0;  // enabling order, for ties in the sorting order
        bool registered = false;
    };
    Fresh<Registration> registration_;  // a copy registers when it is enabled
};

}  // namespace eng::ui
