#pragma once
// The loading overlay raised over scene changes, adverts and downloads, kept across scene loads.
// Raising it (StartLoading) fades its background in; lowering it (EndLoading) fades it out and
// removes the overlay after the fade, so that the next use builds a fresh one. Until the UI
// toolkit draws it, the overlay keeps the background's target alpha and its counters only.
// Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class AlphaLoading : public eng::Component {
public:
    static constexpr const char* kTemplateName = "AlphaLoadingCanvas";

    // The overlay in use, built when there is none; null without a world.
    static AlphaLoading* Instance();

    void StartLoading(float duration);
    void EndLoading(float duration);
    void Init();
    void Hide(float duration);

    void Awake() override;

    int percent = 0;
    float timer = 0;
    // The alpha the background is fading to: 1 while raised, 0 while lowered.
    float bgAlpha = 0;

private:
    static inline eng::Ref<AlphaLoading> instance;
};

}  // namespace br
