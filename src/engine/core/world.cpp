/*
 * Runs a world's frame and takes its components through Created, Awake, Started and Destroyed.
 * Awaken leads to Enable, which queues a component for RunStarts; CallAll then reaches it once it
 * is Started. Destroy only queues, and ApplyDestroys does the work after the frame's callbacks.
 * Handlers can change the lists being walked, so passes go over copied handles, checked before
 * use, or by index over lists that Step shrinks at its end.
 */
#include "engine/core/world.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"

namespace eng {
namespace {
World* gCurrent = nullptr;
}

World::World()
    : active_(std::make_unique<Scene>(*this, "")),
      persistent_(std::make_unique<Scene>(*this, "KeptAcrossLoads")),
      previous_(gCurrent) {
    // The world that was current is kept in previous_, so worlds can nest; the destructor makes it
    // current again together with its routine scheduler.
    gCurrent = this;
    RoutineScheduler::SetCurrent(&routines_);
}

World::~World() {
    // Everything is told it goes, the kept objects last, before anything is freed.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        // Destroy handlers may add, move or free roots, so the walk uses handles taken up front.
        std::vector<Ref<SceneObject>> roots;
        for (const auto& r : s->roots_)
            roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) NotifyDestroy(*r);
    }
    active_.reset();
    persistent_.reset();
    if (gCurrent == this) {
        gCurrent = previous_;
        RoutineScheduler::SetCurrent(previous_ ? &previous_->routines_ : nullptr);
    }
}

World* World::Current() {
    return gCurrent;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    Scene* scene = parent ? parent->scene_ : active_.get();
    std::unique_ptr<SceneObject> object(new SceneObject(*this, scene, std::move(name)));
    SceneObject* raw = object.get();
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    (parent ? parent->children_ : scene->roots_).push_back(std::move(object));
    return raw;
}

// --- lifecycle -------------------------------------------------------------------------------

void World::RegisterComponent(Component& c) {
    c.updateIndex_ = updateList_.size();
    updateList_.push_back(&c);
}

void World::UnregisterComponent(Component& c) {
    // The slot is emptied, not erased, so that a running CallAll skips nobody and the other
    // indices stay right. The comparison keeps a component with a stale index from emptying
    // another's slot.
    if (c.updateIndex_ < updateList_.size() && updateList_[c.updateIndex_] == &c)
        updateList_[c.updateIndex_] = nullptr;
}

void World::Awaken(Component& c) {
    if (c.state_ != LifecycleState::Created) return;
    if (batchDepth_ > 0) {
        pendingAwake_.emplace_back(&c);
        return;
    }
    Ref<Component> ref(&c);
    // The state changes before Awake runs, so a nested Awaken of the same component returns at the
    // top. Awake may free or disable the component, hence the checks before Enable.
    c.state_ = LifecycleState::Awake;
    c.Awake();
    if (ref && c.enabled_ && c.owner_->ActiveInHierarchy() && !c.destroying_) Enable(c);
}

void World::Enable(Component& c) {
    Ref<Component> ref(&c);
    c.OnEnable();
    // Later enablings find the state past Awake, so Start comes once; startQueued_ prevents a
    // second entry when the component is switched off and on before RunStarts.
    if (ref && c.state_ == LifecycleState::Awake && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.emplace_back(&c);
    }
}

void World::Disable(Component& c) {
    c.OnDisable();
}

void World::EndBatch() {
    // Only the outermost call goes on, with the depth already at 0, so Awaken now acts instead of
    // queueing. Components whose object is inactive are dropped from the queue and stay Created.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Ref<Component>> pending;
    pending.swap(pendingAwake_);
    for (const Ref<Component>& ref : pending)
        if (Component* c = ref.Get(); c && c->owner_->ActiveInHierarchy()) Awaken(*c);
    GiveBack(pending, pendingAwake_);
}

void World::GiveBack(std::vector<Ref<Component>>& taken, std::vector<Ref<Component>>& list) {
    // The list keeps its room from frame to frame, so queueing a component allocates nothing
    // once it has been as long; a list refilled meanwhile (by a nested pass) keeps its own.
    taken.clear();
    if (list.empty()) list.swap(taken);
}

void World::RunStarts() {
    std::vector<Ref<Component>> pending;
    // With the queue swapped out, components enabled by a Start land in the emptied list and wait
    // for the next call.
    pending.swap(pendingStart_);
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks, so a component that is inactive now stays Awake and its next
        // Enable can queue it again.
        c->startQueued_ = false;
        if (c->state_ != LifecycleState::Awake || !c->IsActiveAndEnabled()) continue;
        c->state_ = LifecycleState::Started;
        c->Start();
    }
    GiveBack(pending, pendingStart_);
}

void World::CallAll(void (Component::*method)()) {
    // Components added during the pass wait for their Start, so the count is taken up front.
    std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || c->state_ != LifecycleState::Started || !c->enabled_ ||
            !c->owner_->ActiveInHierarchy())
            continue;
        (c->*method)();
    }
}

void World::CompactUpdateList() {
    // The order of the rest is kept. From A, empty, B, C the B moves from slot 2 to 1, and its
    // index must follow or UnregisterComponent would miss it.
    auto end = std::remove(updateList_.begin(), updateList_.end(), nullptr);
    if (end == updateList_.end()) return;
    updateList_.erase(end, updateList_.end());
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateIndex_ = i;
}

// --- destruction -----------------------------------------------------------------------------

void World::Destroy(SceneObject* object) {
    if (!object || object->destroying_) return;
    // The destroying flag is not set yet, so an object can be queued twice; ApplyDestroys skips
    // the second entry.
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    destroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(SceneObject* object) {
    if (object && !object->destroying_) DestroyObjectNow(*object);
}

void World::DestroyImmediate(Component* component) {
    if (component && !component->destroying_) DestroyComponentNow(*component);
}

void World::NotifyDestroy(SceneObject& o, std::vector<Ref<SceneObject>>* told) {
    if (o.destroying_) return;
    Ref<SceneObject> self(&o);
    if (told) told->push_back(self);
    bool wasActive = o.activeInHierarchy_;
    // Flagged before any handler runs, so a nested destroy of this object returns early. The
    // children's own active flags are still untouched, so their components get OnDisable in their
    // turn.
    o.destroying_ = true;
    o.activeInHierarchy_ = false;
    std::vector<Ref<Component>> snapshot;
    for (const auto& c : o.components_)
        snapshot.emplace_back(c.get());
    for (const Ref<Component>& ref : snapshot) {
        Component* c = ref.Get();
        if (!c) continue;
        c->destroying_ = true;
        c->StopAllRoutines();
        if (wasActive && c->state_ != LifecycleState::Created && c->enabled_) c->OnDisable();
    }
    // A second pass, so the first OnDestroy runs when the object's other components have already
    // been disabled and their routines stopped.
    for (const Ref<Component>& ref : snapshot)
        if (Component* c = ref.Get(); c && c->state_ != LifecycleState::Created) {
            c->state_ = LifecycleState::Destroyed;
            c->OnDestroy();
        }
    if (!self) return;
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : o.children_)
        children.emplace_back(child.get());
    for (const Ref<SceneObject>& child : children)
        if (child) NotifyDestroy(*child, told);
}

void World::DestroyObjectNow(SceneObject& o) {
    Ref<SceneObject> ref(&o);
    std::vector<Ref<SceneObject>> told;
    NotifyDestroy(o, &told);
    if (ref) o.Detach().reset();
    // An object told it goes but moved out of the tree on the way (by a destroy handler) is not
    // freed with it: free it on its own, so that its handles read empty too.
    for (const Ref<SceneObject>& escaped : told)
        if (SceneObject* left = escaped.Get()) left->Detach().reset();
}

void World::DestroyComponentNow(Component& c) {
    Ref<Component> ref(&c);
    c.destroying_ = true;
    c.StopAllRoutines();
    if (c.state_ != LifecycleState::Created) {
        if (c.enabled_ && c.owner_->ActiveInHierarchy()) c.OnDisable();
        // OnDisable may have freed the component, and so may OnDestroy, which is why ref is tested
        // again before the list is searched.
        if (ref) {
            c.state_ = LifecycleState::Destroyed;
            c.OnDestroy();
        }
    }
    if (!ref) return;
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void World::ApplyDestroys() {
    // Destroy handlers may queue more; run until the queues are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is taken over before the walk, so handlers can add to it. Components go before
        // objects: one whose object is queued too is already off it when NotifyDestroy comes, and
        // hears OnDestroy once.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Component>& ref : components)
            if (Component* c = ref.Get(); c && !c->destroying_) DestroyComponentNow(*c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<SceneObject>& ref : objects)
            if (SceneObject* o = ref.Get(); o && !o->destroying_) DestroyObjectNow(*o);
    }
}

void World::KeepAcrossSceneLoads(SceneObject* object) {
    if (!object) return;
    // Only roots can change scene here, so a child takes its topmost ancestor and that whole tree
    // along.
    SceneObject* root = object;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    std::unique_ptr<SceneObject> moved = root->Detach();
    moved->SetSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(moved));
}

SceneObject* World::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    // Depth first, parents before children; an inactive object hides its whole subtree. The lambda
    // receives itself as an argument because it cannot name itself in its own body.
    auto search = [&](auto& self, SceneObject& o) -> void {
        if (found || !o.activeInHierarchy_) return;
        if (o.name_ == name) {
            found = &o;
            return;
        }
        for (const auto& child : o.children_)
            self(self, *child);
    };
    ForEachRoot([&](SceneObject& root) { search(search, root); });
    return found;
}

// --- frame -----------------------------------------------------------------------------------

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void World::RemoveHook(int id) {
    auto it =
        std::find_if(hooks_.begin(), hooks_.end(), [id](const auto& h) { return h->id == id; });
    // Only marked, because the hook may be the one running and its function must outlive the call;
    // Step erases it at the end of the frame.
    if (it != hooks_.end()) (*it)->removed = true;
}

void World::RunHooks(FramePhase phase) {
    // The size is read on each turn, so a hook added during the pass for the same phase still runs
    // in it. Hooks are held by pointer, so h stays valid when the vector grows.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        Hook* h = hooks_[i].get();
        if (h->phase == phase && !h->removed && h->fn) h->fn();
    }
}

void World::Step(double measuredDelta) {
    inFrame_ = true;
    RoutineScheduler::SetCurrent(&routines_);
    time_.Advance(measuredDelta);
    RunHooks(FramePhase::Input);
    // Ahead of the update passes, so a component enabled in the last frame gets Start before its
    // first FixedUpdate.
    RunStarts();
    CallAll(&Component::FixedUpdate);
    routines_.RunFixedStep();
    RunHooks(FramePhase::Fixed);
    CallAll(&Component::Update);
    routines_.RunFrame();
    Resources::Poll();
    RunHooks(FramePhase::Load);
    AdvancePendingLoad();
    CallAll(&Component::LateUpdate);
    RunHooks(FramePhase::Tween);
    RunHooks(FramePhase::Render);
    routines_.RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    // Queued objects stay alive through the callbacks above, and are gone before a pending scene
    // is activated.
    ApplyDestroys();
    if (!pendingScene_.empty()) {
        // Taken out before activation, so a name set while the scene is activated is kept for the
        // next frame.
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        ActivateScene(name);
    }
    CompactUpdateList();
    std::erase_if(hooks_, [](const auto& h) { return h->removed; });
    inFrame_ = false;
}

void World::SetApplicationPaused(bool paused) {
    // Handlers may free components or register new ones; the copy skips the freed and leaves out
    // the new. Components still Created are not told, as their Awake has not run.
    std::vector<Ref<Component>> all(updateList_.begin(), updateList_.end());
    for (const Ref<Component>& ref : all)
        if (Component* c = ref.Get(); c && c->state_ != LifecycleState::Created)
            c->OnApplicationPause(paused);
}

void World::SetApplicationFocus(bool focused) {
    std::vector<Ref<Component>> all(updateList_.begin(), updateList_.end());
    for (const Ref<Component>& ref : all)
        if (Component* c = ref.Get(); c && c->state_ != LifecycleState::Created)
            c->OnApplicationFocus(focused);
}

}  // namespace eng
