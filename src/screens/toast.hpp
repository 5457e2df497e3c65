#pragma once
// One toast message: starts at `startPosition` below its holder, rises 50 units over 2.5 s of
// real time with an out-quad ease, then deactivates and hands its object back to its cache. The
// background fits the label two fixed steps after the text is set, once the label has been laid
// out. Sits on the root of the template "Toast". Main thread only; the rise runs in the Tween
// phase.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class RectTransform;
class Text;
}  // namespace eng::ui

namespace br {

class ICacheOwner;

class Toast : public eng::Component {
public:
    static constexpr const char* kTemplateName = "Toast";
    static constexpr float kRise = 50;
    static constexpr float kRiseSeconds = 2.5f;
    // Padding added around the label when the background fits it.
    static constexpr float kPadding = 10;

    // `cache` must be a component (it is held by handle); a toast whose cache is gone keeps its
    // object.
    void showToast(ICacheOwner& cache, std::string message, std::function<void()> onComplete);
    void FitBackgroundToText();
    void OnComplete();

    eng::Ref<eng::ui::Text> text;
    eng::Ref<eng::ui::RectTransform> rectTransform;
    std::string infoText;
    float startPosition = -400;
    eng::Ref<eng::Component> cache;
    std::function<void()> onComplete;

private:
    eng::Routine FitAfterLayout();
};

}  // namespace br
