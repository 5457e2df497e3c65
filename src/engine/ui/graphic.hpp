#pragma once
// The base of everything a canvas draws (images, texts): a colour with alpha, a tint that controls
// lay over it (a pressed button's), and the raycast-target flag that decides whether presses land
// on it. A graphic fills its object's RectTransform. Drawn by the canvas it is under, in the
// render phase. Main thread only.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/targets.hpp"

namespace eng {
class Renderer;
}

namespace eng::ui {

class Canvas;
class RectTransform;

// What the canvas passes down to each graphic it draws.
struct DrawContext {
    Renderer& renderer;
    float alpha = 1;         // the canvas groups above, multiplied
    float pixelScale = 1;    // screen pixels per canvas unit
    float screenHeight = 0;  // to turn world space (y up) into screen pixels (y down)
};

class Graphic : public Component, public ColorTarget {
public:
    Color GetColor() const override { return color_; }
    void SetColor(Color color) override { color_ = color; }
    // Multiplies the colour when drawn, apart from it, so a tint and a colour tween do not fight.
    Color Tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above the graphic, if any.
    const Canvas* GetCanvas() const;

    virtual void Draw(const DrawContext& context) = 0;
    // Whether a point in world space lands on the graphic: inside its rectangle.
    virtual bool Raycast(Vec2 worldPoint) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    // The colour to draw with: colour x tint x the groups' alpha.
    Color DrawColor(const DrawContext& context) const;
    // The corners of a rectangle of the object's space in screen pixels, in the renderer's order
    // (bottom-left, bottom-right, top-right, top-left).
    std::array<Vec2, 4> ScreenQuad(const Rect& local, const DrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace eng::ui
