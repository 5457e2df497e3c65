/*
 * Takes a toast object from the pool or builds one, puts it under the current holder and lets its
 * Toast run the message. When the rise ends, the toast calls backToCache, which releases the
 * object to the pool. A text for the next scene waits in a static string until a holder's Start
 * calls ShowPending.
 */
#include "screens/toast_manager.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "screens/toast.hpp"
#include "screens/toast_holder.hpp"

namespace br {

void ToastManager::showToast(const std::string& text, bool, std::function<void()> onComplete) {
    ToastHolder* holder = ToastHolder::Instance.Get();
    if (!holder) {
        eng::Log::Error(kNoHolderError);
        return;
    }
    eng::SceneObject* object = toastPool.Get();
    if (!object) {
        object = CreateToast();
        if (!object) return;
        toastPool.AddUsed(object);
    }
    object->SetActive(true);
    object->SetParent(&holder->Owner());
    eng::Transform& transform = object->GetTransform();
    transform.SetLocalScale(eng::Vec3::One());
    transform.SetPosition(eng::Vec3{});

    Toast* toast = object->GetComponent<Toast>();
    if (!toast) {
        eng::Log::Error("ToastManager :: {} has no toast on it", object->Name());
        return;
    }
    toast->showToast(*this, text, std::move(onComplete));
}

// Holds one text: a second call before a holder starts replaces the first.
void ToastManager::ShowInNextScene(std::string text) {
    pending_ = std::move(text);
}

void ToastManager::ShowPending() {
    if (pending_.empty()) return;
    // Emptied before showing, so a text appears at most once; without a manager it is dropped.
    const std::string text = std::exchange(pending_, {});
    if (ToastManager* toasts = Instance()) toasts->showToast(text);
}

void ToastManager::backToCache(eng::SceneObject& object) {
    toastPool.Release(&object);
}

eng::SceneObject* ToastManager::CreateToast() {
    const auto recipe = eng::Resources::Load<eng::Template>(Toast::kTemplateName);
    return recipe ? GetWorld().Instantiate(*recipe) : nullptr;
}

}  // namespace br
