#pragma once
// A flip-book of sprites on the UI image and the sprite renderer of its object (each when there is
// one): one frame every `timeChange` seconds, looping or stopping on the last frame. The battle's
// receptors play it on taps and stop it when a hold ends; UI art plays it on its own. Main thread
// only; advances in Update on scaled time.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace eng {
class SpriteRenderer;
struct Sprite;
}  // namespace eng
namespace eng::ui {
class Image;
}

namespace br {

class ImageAnimate : public eng::Cloneable<ImageAnimate> {
public:
    std::vector<std::shared_ptr<eng::Sprite>> spriteList;
    float timeChange = 0.0f;
    bool isLoop = true;
    bool autoPlay = true;
    eng::Ref<eng::ui::Image> image;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    float timer = 0.0f;
    int index = 0;  // the next frame to show
    bool isPlaying = false;

    void Start() override;
    void Update() override;
    void RemapRefs(eng::RefRemap& remap) override {
        remap.Remap(image);
        remap.Remap(spriteRenderer);
    }

    void Play();
    // Stops and shows the last frame at once.
    void Stop();
    // Shows frame i modulo the number of frames.
    void SetFrame(int i);
};

}  // namespace br
