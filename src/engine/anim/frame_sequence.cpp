/*
 * Turns elapsed time into a frame index and puts that sprite on the object's SpriteTarget. Play
 * and SetFrame set the clock, Update advances it, and all three go through Show, which touches the
 * target only when the index changes.
 */
#include "engine/anim/frame_sequence.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/targets.hpp"

namespace eng {

void FrameSequence::Start() {
    if (playOnStart) Play();
}

void FrameSequence::Play() {
    playing_ = !frames.empty();
    time_ = 0;
    index_ = -1;  // show the first frame even when it is already up
    if (playing_) Show(0);
}

void FrameSequence::SetFrame(int index) {
    int count = static_cast<int>(frames.size());
    if (count == 0) return;
    // The second modulo brings negative indices into range: with 4 frames, -1 gives (-1 + 4) % 4 =
    // 3.
    int frame = ((index % count) + count) % count;
    if (frameRate > 0) time_ = frame / static_cast<double>(frameRate);
    Show(frame);
}

void FrameSequence::Update() {
    int count = static_cast<int>(frames.size());
    if (!playing_ || count == 0 || frameRate <= 0) return;
    time_ += GetWorld().GetTime().deltaTime;
    // The small bias keeps a product that rounding left just below a whole number on the frame it
    // belongs to.
    auto frame = static_cast<long long>(std::floor(time_ * frameRate + 1e-9));
    if (!loop && frame >= count) {
        playing_ = false;
        Show(count - 1);
        return;
    }
    Show(static_cast<int>(frame % count));
}

void FrameSequence::Show(int index) {
    if (index == index_) return;
    index_ = index;
    // A null entry leaves the previous sprite up, though the index still moves on.
    if (frames[index])
        if (auto* target = Owner().GetComponent<SpriteTarget>()) target->SetSprite(frames[index]);
}

}  // namespace eng
