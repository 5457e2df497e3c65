/*
 * Finds what lies under a point and tells objects about presses and trigger overlaps. Each step
 * rebuilds the list of overlapping pairs and compares it with the one kept from the step before;
 * the differences become exit and enter events. Handlers run in the middle of a step and may
 * destroy colliders or components, so pairs and receivers are held as Refs and checked again
 * before each call.
 */
#include "engine/physics/physics_2d.hpp"

#include <algorithm>
#include <iterator>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace eng {
namespace {

// Where a collider stands in the drawing order, for "top-most".
std::tuple<int, int, std::uint64_t> StackKey(const Collider2D& c) {
    if (const auto* r = c.Owner().GetComponentInParent<SpriteRenderer>())
        return {r->SortingLayer(), r->SortingOrder(), r->CreationIndex()};
    return {0, 0, c.CreationIndex()};
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
    hookId_ = world_.AddHook(FramePhase::Fixed, [this] { Step(); });
}

Physics2D::~Physics2D() {
    world_.RemoveHook(hookId_);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) {
    std::vector<Collider2D*> hits;
    const World* world = World::Current();
    if (!world) return hits;
    Collider2D::CollectActive(*world, hits);
    std::erase_if(hits, [&](const Collider2D* c) { return !c->OverlapPoint(worldPoint); });
    std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
        // Greater-than puts the top first, and the layer decides before the order: (1, 0, 7) comes
        // ahead of (0, 5, 9).
        return StackKey(*a) > StackKey(*b);
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint) {
    std::vector<Collider2D*> hits = OverlapPointAll(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

void Physics2D::Step() {
    // Presses go first, so a collider moved by a press handler is tested at its new place in the
    // same step.
    DispatchPresses();
    UpdateContacts();
}

void Physics2D::DispatchPresses() {
    const Input* input = Input::Current();
    if (!input) return;
    for (const Touch& touch : input->Touches()) {
        if (touch.phase != TouchPhase::Began || touch.fingerId >= Input::kLaneTouchBase) continue;
        const Camera* camera = Camera::Main(&world_);
        if (!camera) return;
        Vec2 point = camera->ScreenToWorld(Vec3{touch.position.x, touch.position.y, 0}).XY();
        if (Collider2D* hit = OverlapPoint(point))
            hit->Owner().SendMessage(kPressMessage, fmt::format("{}", touch.fingerId));
    }
}

void Physics2D::UpdateContacts() {
    colliders_.clear();
    Collider2D::CollectActive(world_, colliders_);
    shapes_.clear();
    // Shapes share the colliders' indices and are worked out once per collider, not once per pair:
    // 20 colliders make 190 pairs but 20 shapes.
    for (const Collider2D* c : colliders_)
        shapes_.push_back(c->WorldShape());

    // Colliders are in creation order, so the pairs come out sorted by Key.
    current_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i)
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            if ((!a->isTrigger && !b->isTrigger) || &a->Owner() == &b->Owner()) continue;
            if (Overlaps(shapes_[i], shapes_[j]))
                current_.push_back({a->CreationIndex(), b->CreationIndex(), a, b});
        }

    exits_.clear();
    enters_.clear();
    auto byKey = [](const Contact& x, const Contact& y) { return x.Key() < y.Key(); };
    // Both inputs must be sorted by Key. With (1,2) and (1,5) kept from the last step and (1,5)
    // and (3,4) found now, exits_ gets (1,2), enters_ gets (3,4), and (1,5) raises nothing.
    std::set_difference(contacts_.begin(), contacts_.end(), current_.begin(), current_.end(),
                        std::back_inserter(exits_), byKey);
    std::set_difference(current_.begin(), current_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(enters_), byKey);
    // The new pairs become the record before any trigger handler runs, and the old buffer is
    // reused by the next step.
    std::swap(contacts_, current_);

    for (const auto* events : {&exits_, &enters_})
        for (const Contact& c : *events) {
            const TriggerEvent event =
                events == &enters_ ? TriggerEvent::Enter : TriggerEvent::Exit;
            if (c.a && c.b) Tell(*c.a, *c.b, event);
            // Asked again because the first Tell may have destroyed either collider.
            if (c.a && c.b) Tell(*c.b, *c.a, event);
        }
}

void Physics2D::Tell(Collider2D& receiver, Collider2D& other, TriggerEvent event) {
    Ref<Collider2D> otherRef(&other);
    receivers_.clear();
    // Works from a copy of the list, since a handler may add or remove components while it is
    // being walked.
    for (const auto& component : receiver.Owner().Components())
        receivers_.emplace_back(component.get());
    for (const Ref<Component>& ref : receivers_) {
        Component* c = ref.Get();
        // An earlier handler in this loop may have destroyed or disabled this component, or
        // destroyed the other collider.
        if (!c || !otherRef || !c->IsActiveAndEnabled() || c->IsDestroying()) continue;
        if (event == TriggerEvent::Enter)
            c->OnTriggerEnter2D(other);
        else
            c->OnTriggerExit2D(other);
    }
}

}  // namespace eng
