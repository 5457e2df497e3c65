/*
 * Keeps one list of the enabled drawables of all worlds, joined on enable and left on disable or
 * destruction. CollectVisible filters it for one world, and DrawsAfter gives the order its caller
 * sorts by.
 */
#include "engine/render/world_drawable.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/live_list.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {
namespace {

LiveList<WorldDrawable> gDrawables;

}  // namespace

// Copies the sorting only; the copy joins the list through its own OnEnable.
WorldDrawable::WorldDrawable(const WorldDrawable& other)
    : Component(other), sortingLayer_(other.sortingLayer_), sortingOrder_(other.sortingOrder_) {}

WorldDrawable::~WorldDrawable() {
    gDrawables.Remove(this);
}

void WorldDrawable::OnEnable() {
    gDrawables.Add(this);
}

void WorldDrawable::OnDisable() {
    gDrawables.Remove(this);
}

bool WorldDrawable::DrawsAfter(const WorldDrawable& o) const {
    // Compared left to right: layer 1, order 0 draws after layer 0, order 99.
    return std::tuple(sortingLayer_, sortingOrder_, CreationIndex()) >
           std::tuple(o.sortingLayer_, o.sortingOrder_, o.CreationIndex());
}

void WorldDrawable::CollectVisible(const World& world, std::vector<WorldDrawable*>& out) {
    for (WorldDrawable* d : gDrawables.Items())
        if (&d->GetWorld() == &world && d->IsActiveAndEnabled()) out.push_back(d);
}

}  // namespace eng
