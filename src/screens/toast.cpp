#include "screens/toast.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "screens/i_cache_owner.hpp"

namespace br {

void Toast::showToast(ICacheOwner& owner, std::string message, std::function<void()> done) {
    cache = dynamic_cast<eng::Component*>(&owner);
    if (!cache) eng::Log::Error("Toast :: the cache owner is not a component; it is not kept");
    onComplete = std::move(done);
    infoText = std::move(message);
    text = Owner().GetComponentInChildren<eng::ui::Text>(eng::IncludeInactive::Yes);
    rectTransform = Owner().GetComponent<eng::ui::RectTransform>();
    eng::ui::RectTransform* rect = rectTransform.Get();
    if (!rect) {
        eng::Log::Error("Toast :: {} has no rectangle", Name());
        return;
    }

    rect->SetAnchoredPosition({0, startPosition});
    if (eng::ui::Text* label = text.Get()) label->SetText(infoText);
    StartRoutine(FitAfterLayout());
    Owner().SetAsLastSibling();

    // The rise is keyed by the toast's object, so a reused toast drops what its last run left.
    eng::TweenManager& tweens = eng::Tweens();
    tweens.Kill(&Owner());
    eng::Ref<eng::ui::RectTransform> target = rect;
    eng::Ref<Toast> self = this;
    tweens
        .To<float>(
            &Owner(), [target] { return target ? target->AnchoredPosition().y : 0.0f; },
            [target](float y) {
                if (eng::ui::RectTransform* r = target.Get())
                    r->SetAnchoredPosition({r->AnchoredPosition().x, y});
            },
            startPosition + kRise, kRiseSeconds)
        .SetEase(eng::Ease::OutQuad)
        .SetUpdate(eng::TimeMode::Unscaled)
        .OnComplete([self] {
            if (self) self->OnComplete();
        });
}

void Toast::FitBackgroundToText() {
    eng::ui::Text* label = text.Get();
    eng::ui::RectTransform* rect = rectTransform.Get();
    if (!label || !rect) return;
    const eng::Vec2 size = label->PreferredSize();
    rect->SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, size.x + kPadding);
    rect->SetSizeWithCurrentAnchors(eng::ui::Axis::Vertical, size.y + kPadding);
}

void Toast::OnComplete() {
    Owner().SetActive(false);
    if (auto* owner = dynamic_cast<ICacheOwner*>(cache.Get())) owner->backToCache(Owner());
    // Taken out first: the action may show a new toast on this very object.
    if (std::function<void()> done = std::exchange(onComplete, {})) done();
}

eng::Routine Toast::FitAfterLayout() {
    // Fixed steps run once a frame whatever the time scale: real time, as the rise.
    co_await eng::NextFixedStep{};
    co_await eng::NextFixedStep{};
    FitBackgroundToText();
}

}  // namespace br
