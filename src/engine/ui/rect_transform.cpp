/*
 * Works out a rectangle from the parent's size, the anchors, the size delta and the pivot, and
 * writes the resulting position to the object's Transform. Most setters first call
 * TakeDirectMoves, then change their value, then run ApplyLayout, which also lays out the children
 * below. A position set straight on the Transform is not lost: it is noticed because it differs
 * from the last one written here, and is turned into an anchored position.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"

namespace eng::ui {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

const Canvas* RootCanvasOn(const SceneObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    return c && c->IsRootCanvas() ? c : nullptr;
}

}  // namespace

RectTransform& RectTransform::Ensure(SceneObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return *object.AddComponent<RectTransform>();
}

void RectTransform::Awake() {
    ApplyLayout();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::GetRect() const {
    // A root canvas has the screen's size and its pivot in the middle, whatever it was given.
    if (const Canvas* c = RootCanvasOn(Owner())) {
        Vec2 s = c->RootSize();
        return {-s.x / 2, -s.y / 2, s.x, s.y};
    }
    return RectFor(ParentSize());
}

// The rectangle in the object's own space, where the pivot is the origin. Stretched over a parent
// 200 wide with size delta -20 and pivot 0.5, it is 180 wide and starts at -90.
Rect RectTransform::RectFor(Vec2 parentSize) const {
    Vec2 size = Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::ParentSize() const {
    RectTransform* p = ParentRect();
    // Without a parent rectangle the anchors span nothing, and the size is the size delta alone.
    return p ? p->Size() : Vec2{};
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    Affine m = Owner().GetTransform().LocalToWorld();
    auto at = [&](float x, float y) { return m.Apply(Vec3{x, y, 0}).XY(); };
    return {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height),
            at(r.x, r.y + r.height)};
}

// The point in the parent's space that the anchored position is measured from: the pivot's
// fraction of the way between the anchors. For a parent from -100 to 100, anchors 0.5 and 1 lie at
// 0 and 100, and pivot 0.25 gives 25.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 origin{parentRect.x, parentRect.y};
    Vec2 size{parentRect.width, parentRect.height};
    Vec2 lo = origin + Mul(anchorMin_, size);
    Vec2 hi = origin + Mul(anchorMax_, size);
    return lo + Mul(hi - lo, pivot_);
}

Vec2 RectTransform::CurrentReference() const {
    RectTransform* p = ParentRect();
    return AnchorReference(p ? p->GetRect() : Rect{});
}

// Must run before an anchor or the pivot changes, since the reference point depends on them. If 10
// was written, the Transform now says 15 and the reference is 4, the anchored position becomes 11.
// Before the first layout there is nothing to compare with.
void RectTransform::TakeDirectMoves() const {
    if (!hasWritten_) return;
    Vec2 local = Owner().GetTransform().LocalPosition().XY();
    if (local == written_) return;
    anchoredPosition_ = local - CurrentReference();
    written_ = local;
}

Vec2 RectTransform::AnchoredPosition() const {
    TakeDirectMoves();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    TakeDirectMoves();
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    TakeDirectMoves();
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    TakeDirectMoves();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(Vec2 v) {
    TakeDirectMoves();
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    hasWritten_ = false;  // the new value wins over any direct move made before it
    ApplyLayout();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    TakeDirectMoves();
    sizeDelta_ = v;
    ApplyLayout();
}

Vec2 RectTransform::OffsetMin() const {
    // The bottom-left corner measured from the lower anchor: position 10, size delta 40 and pivot
    // 0.5 give -10, and OffsetMax gives 30.
    return AnchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before anything changes, so the opposite corner stays put: with max 30, a new min of 0
    // gives size delta 30 and, at pivot 0.5, position 15.
    Vec2 max = OffsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = v + Mul(sizeDelta_, pivot_);
    hasWritten_ = false;
    ApplyLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = OffsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = min + Mul(sizeDelta_, pivot_);
    hasWritten_ = false;
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    TakeDirectMoves();
    Vec2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    ApplyLayout();
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {};
    anchoredPosition_ = {};
    // The old position is replaced outright, so a direct move made earlier must not be taken up by
    // the layout.
    hasWritten_ = false;
    ApplyLayout();
}

void RectTransform::ApplyLayout() {
    if (RootCanvasOn(Owner())) {
        // The canvas places itself over the screen and lays out what is below it.
        ApplyLayout(Rect{}, false);
        return;
    }
    RectTransform* p = ParentRect();
    ApplyLayout(p ? p->GetRect() : Rect{}, p != nullptr);
}

void RectTransform::ApplyLayout(const Rect& parentRect, bool parentHasRect) {
    const bool root = RootCanvasOn(Owner()) != nullptr;
    if (!root) {
        TakeDirectMoves();
        Transform& t = Owner().GetTransform();
        Vec3 local = t.LocalPosition();
        Vec2 at = (parentHasRect ? AnchorReference(parentRect) : Vec2{}) + anchoredPosition_;
        // Layout decides only x and y; the depth set on the Transform is kept.
        t.SetLocalPosition({at.x, at.y, local.z});
        written_ = at;
        hasWritten_ = true;
    }
    // Handing this rectangle down spares each child from working it out again through its parents.
    Rect own = root ? GetRect() : RectFor({parentRect.width, parentRect.height});
    SceneObject& o = Owner();
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        SceneObject* child = o.Child(i);
        // A child without a RectTransform ends the descent, so this pass does not reach rectangles
        // below it.
        if (auto* r = child->GetComponent<RectTransform>()) r->ApplyLayout(own, true);
    }
}

}  // namespace eng::ui
