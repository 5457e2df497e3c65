#pragma once
// The loading overlay raised over scene changes, adverts and downloads, kept across scene loads.
// It is built from the template "AlphaLoadingCanvas" on first use. Raising it (StartLoading)
// fades its full-screen background in; while it is raised the background takes every press, so
// nothing under it can be tapped. Its label counts a fake percentage up to 99 each frame, unless a
// caller has written its own text (a real load percentage, a download status). Lowering it
// (EndLoading) fades the background out, shows 100% and removes the overlay after the fade, so
// that the next use builds a fresh one; raising it again before then keeps it (and makes it
// count from 0 again, as a fresh one would). Main thread only; the label and the timers move in
// Update, in game time.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "screens/loading_percent.hpp"

namespace eng::ui {
class Image;
class Text;
}  // namespace eng::ui

namespace br {

class AlphaLoading : public eng::Component {
public:
    static constexpr const char* kTemplateName = "AlphaLoadingCanvas";

    // The overlay in use, built from the template when there is none; null without a world or
    // without the template (logged).
    static AlphaLoading* Instance();

    void StartLoading(float duration);
    void EndLoading(float duration);
    void Init();
    void Hide(float duration);
    void ShowCustomLoadingText(std::string_view text);
    // True from StartLoading until the next Hide: the background takes presses then.
    bool IsRaised() const { return raised_; }

    void Awake() override;
    void Start() override;
    void Update() override;

    // Seconds of game time after the last Init after which the overlay lowers itself.
    int maxTimeDestroy = 999999;
    eng::Ref<eng::ui::Text> loadingText;
    eng::Ref<eng::ui::Image> bg;
    int percent = 0;
    std::string percentSuffix = "%";
    PercentSteps percentSteps = kPercentSteps;
    float timer = 0;
    bool customTextShown = false;

private:
    void UpdateProgress();
    void FadeBackground(float alpha, float duration);
    void SetRaised(bool raised);
    eng::Routine DestroyAfter(float seconds);

    static inline eng::Ref<AlphaLoading> instance;
    bool raised_ = false;
    bool destroyPending_ = false;
};

}  // namespace br
