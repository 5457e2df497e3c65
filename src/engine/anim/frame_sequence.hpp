#pragma once
// A frame-sequence animation: plays a list of sprites at a frame rate on the SpriteTarget of its
// object (a world sprite or a UI image), once or looping. A sequence that does not loop stops on
// its last frame. Advances in Update with the scaled frame time. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"

namespace eng {

class FrameSequence : public Cloneable<FrameSequence> {
public:
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12;  // frames per second; 0 or less holds the current frame
    bool loop = true;
    bool playOnStart = true;

    // Starts from the first frame, which shows at once.
    void Play();
    // Stays on the frame it shows.
    void Stop() { playing_ = false; }
    // Shows frame `index` modulo the number of frames; playing goes on from there.
    void SetFrame(int index);
    bool IsPlaying() const { return playing_; }
    int FrameIndex() const { return index_; }

    void Start() override;
    void Update() override;

private:
    void Show(int index);

    double time_ = 0;  // seconds since the first frame of this pass
    int index_ = -1;
    bool playing_ = false;
};

}  // namespace eng
