#pragma once
// Layout rectangles of the UI. A RectTransform places its object inside the rectangle of its
// parent's RectTransform: anchors (fractions of the parent's rectangle, min and max) give the
// reference area, the pivot is the point of the rectangle that sits at the anchored position, and
// the size delta is what the rectangle adds to the anchors' span. Canvas units are y-up with (0, 0)
// at the bottom-left of the parent. The rectangle drives the object's Transform (local position),
// so children and every drawing follow; a direct move of the Transform (a tween) is taken back
// into the anchored position. Canvases lay out their trees before input and before drawing;
// every setter lays out its own subtree at once. Main thread only.
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng::ui {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Cloneable<RectTransform> {
public:
    // The RectTransform of the object, added when it has none.
    static RectTransform& Ensure(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size along one axis, keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors at both corners of the parent with no offsets: the rectangle fills its parent.
    void Stretch();

    // The rectangle in the object's own space (its pivot at the origin), in canvas units.
    Rect GetRect() const;
    Vec2 Size() const {
        Rect r = GetRect();
        return {r.width, r.height};
    }
    // The four corners in world space (bottom-left, bottom-right, top-right, top-left). On an
    // overlay canvas world space is screen pixels, y up.
    std::array<Vec2, 4> WorldCorners() const;
    // The parent's RectTransform, if the parent has one.
    RectTransform* ParentRect() const;

    // Writes the object's local position from the layout, then does the same for every
    // RectTransform below it.
    void ApplyLayout();

    void Awake() override;

private:
    void ApplyLayout(const Rect& parentRect, bool parentHasRect);
    Vec2 ParentSize() const;
    Rect RectFor(Vec2 parentSize) const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    Vec2 CurrentReference() const;
    void TakeDirectMoves() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{};
    // The local position last written, to notice moves made through the Transform.
    mutable Vec2 written_{};
    mutable bool hasWritten_ = false;
};

}  // namespace eng::ui
