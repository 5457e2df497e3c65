#pragma once
// Physics for a 2D world without bodies: point hit tests over the world's colliders, trigger
// events and presses.
//
// Trigger rule: two colliders overlap-test each other when both take part (enabled, object
// active), they sit on different objects and at least one is a trigger; no rigid body is needed.
// In the world's Fixed phase every pair that began overlapping since the last step gets
// OnTriggerEnter2D, every pair that stopped (or whose collider was disabled or deactivated) gets
// OnTriggerExit2D. Exits come before enters; within each, pairs go in creation order of their
// colliders, and each pair tells the older collider's object first, then the newer's. Events go
// to the active, enabled components of each object. A pair whose collider was destroyed ends
// without an event: there is nothing left to name as the other collider.
//
// Presses: in the same phase, before the trigger events, each touch that began this frame (the
// mouse is touch 0; lane-key touches are not presses) is turned into a world point by the main
// camera, and the top-most collider under it has its object sent the message "OnMouseDown"
// (SceneObject::SendMessage) with the touch id as its argument.
//
// Top-most: by the sorting layer and order of the sprite renderer on the collider's object or
// its nearest ancestor with one (none counts as layer 0, order 0), then by creation, newest on
// top. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/shape_2d.hpp"

namespace eng {

class Collider2D;
class Component;
class World;

class Physics2D {
public:
    static constexpr const char* kPressMessage = "OnMouseDown";

    // Steps the world's triggers and presses in its Fixed phase until this object goes, which
    // must be before the world.
    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // Hit tests in the current world: the top-most collider containing the point, or null; all
    // of them, top-most first.
    static Collider2D* OverlapPoint(Vec2 worldPoint);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);

    // One step: presses, then trigger events. The Fixed-phase hook calls it.
    void Step();

private:
    struct Contact {
        std::uint64_t first, second;  // creation indices, first < second
        Ref<Collider2D> a, b;
        auto Key() const { return std::pair(first, second); }
    };
    void DispatchPresses();
    void UpdateContacts();
    enum class TriggerEvent { Enter, Exit };
    void Tell(Collider2D& receiver, Collider2D& other, TriggerEvent event);

    World& world_;
    int hookId_ = 0;
    // Kept between steps so that a step allocates nothing once they have grown.
    std::vector<Contact> contacts_;  // pairs overlapping at the last step, sorted by Key
    std::vector<Contact> current_;
    std::vector<Contact> exits_;
    std::vector<Contact> enters_;
    std::vector<Collider2D*> colliders_;
    std::vector<Shape2D> shapes_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace eng
