#pragma once
// Shows toasts: one-line messages that appear below the scene's ToastHolder, rise and go. Toast
// objects are recycled through a pool; each lives under the holder of the scene it was shown in
// and goes with that scene. Reached through Instance (a Singleton kept across scene loads).
// Main thread only.
#include <functional>
#include <string>

#include "foundation/object_pool.hpp"
#include "foundation/singleton.hpp"
#include "screens/i_cache_owner.hpp"

namespace br {

class ToastManager : public Singleton<ToastManager>, public ICacheOwner {
public:
    static constexpr const char* kNoHolderError = "Can not find toast holder. Please add one";

    // Shows the text under the current holder; `flag` has no effect. Without a holder it logs an
    // error and shows nothing (the action is never called).
    void showToast(const std::string& text, bool flag = false,
                   std::function<void()> onComplete = {});
    // Shows the text under the next holder that starts: a toast for the scene being changed to (a
    // song that cannot be played is told of where the player is taken back).
    static void ShowInNextScene(std::string text);
    // A holder's start: shows what ShowInNextScene left.
    static void ShowPending();
    void backToCache(eng::SceneObject& object) override;
    // A new toast object from the template "Toast"; null (logged) without the template.
    eng::SceneObject* CreateToast();

    // Its own creation handler, in place of the base's: the pool is made with the component.
    void Awake() override {}

    ObjectPool toastPool;

private:
    static inline std::string pending_;
};

}  // namespace br
