/*
 * Steps through the sprite list on a timer: Update shows the frame at index, then moves index on.
 * While looping, index keeps growing and SetFrame folds it back into the list.
 */
#include "screens/image_animate.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace br {

void ImageAnimate::Start() {
    image = Owner().GetComponent<eng::ui::Image>();
    spriteRenderer = Owner().GetComponent<eng::SpriteRenderer>();
    if (autoPlay) Play();
}

void ImageAnimate::Play() {
    timer = 0.0f;
    index = 0;
    isPlaying = true;
}

void ImageAnimate::Stop() {
    isPlaying = false;
    index = static_cast<int>(spriteList.size()) - 1;
    SetFrame(index);
}

void ImageAnimate::SetFrame(int i) {
    const int count = static_cast<int>(spriteList.size());
    if (count == 0) return;
    // The second modulo is for negative numbers: with 4 frames, -1 becomes -1 + 4 = 3, the last
    // frame.
    const int frame = ((i % count) + count) % count;
    const std::shared_ptr<eng::Sprite>& sprite = spriteList[static_cast<std::size_t>(frame)];
    if (eng::ui::Image* shown = image.Get()) shown->SetSprite(sprite);
    if (eng::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetSprite(sprite);
}

void ImageAnimate::Update() {
    const int count = static_cast<int>(spriteList.size());
    if (count == 0 || (!image && !spriteRenderer) || timeChange <= 0.0f || !isPlaying) return;
    if (!isLoop && index > count) return;
    timer += static_cast<float>(GetWorld().GetTime().deltaTime);
    // Shows at most one frame per update and carries the excess over: at 0.1 s a frame, a timer of
    // 0.13 leaves 0.03.
    if (timer > timeChange) {
        timer -= timeChange;
        SetFrame(index);
        ++index;
    }
    if (index >= count && !isLoop) isPlaying = false;
}

}  // namespace br
