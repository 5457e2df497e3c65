#pragma once
// Textures waiting for their upload to the window's renderer. Loaders queue what they decode (on
// any thread), and the renderer uploads a few of them each frame within a byte budget, so that a
// screen which loads many large sheets behind a loading overlay finds them on the device when it
// first draws them, instead of uploading them all in one long frame. The queue holds its textures
// weakly: one released before its turn is skipped. Off until a window turns it on, so headless
// runs, which draw nothing, keep their textures' pixels until a screenshot draws them.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "engine/render/texture.hpp"

namespace eng {

class TextureUploads {
public:
    // The queue the image loaders fill and window renderers drain.
    static TextureUploads& Shared();

    // While off, Add does nothing and the queue is emptied. Main thread.
    void SetEnabled(bool enabled);
    // Queues a texture whose pixels are complete and no longer written. Any thread.
    void Add(const std::shared_ptr<Texture>& texture);
    // Uploads queued textures in order until the next would take the bytes past the budget; the
    // first always goes, so a texture larger than the budget goes alone. Textures released or
    // already on this renderer cost nothing. Returns the bytes uploaded. Main thread.
    std::size_t Upload(SDL_Renderer* device, std::size_t budgetBytes);
    // Whether nothing waits for its upload. Any thread.
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<std::weak_ptr<Texture>> queue_;
    bool enabled_ = false;
};

}  // namespace eng
