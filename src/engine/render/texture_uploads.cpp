/*
 * Passes textures from loading threads to the main thread through a queue of weak references under
 * one mutex. Add appends at the back, and Upload takes from the front until the budget or the
 * queue runs out.
 */
#include "engine/render/texture_uploads.hpp"

namespace eng {

TextureUploads& TextureUploads::Shared() {
    static TextureUploads uploads;
    return uploads;
}

void TextureUploads::SetEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
    if (!enabled) queue_.clear();
}

void TextureUploads::Add(const std::shared_ptr<Texture>& texture) {
    std::lock_guard lock(mutex_);
    if (enabled_ && texture) queue_.push_back(texture);
}

std::size_t TextureUploads::Upload(SDL_Renderer* device, std::size_t budgetBytes) {
    std::size_t uploaded = 0;
    while (true) {
        std::shared_ptr<Texture> next;
        {
            // Taken one at a time: loaders may queue more while one uploads.
            std::lock_guard lock(mutex_);
            if (queue_.empty()) break;
            next = queue_.front().lock();
            if (next && !next->OnDevice()) {
                const std::size_t bytes = next->UploadBytes();
                // Leaves before the pop, so the texture stays first for the next call. With a
                // budget of 8 and sizes 5 and 4, the first goes and the second waits, as 5 + 4 >
                // 8.
                if (uploaded > 0 && uploaded + bytes > budgetBytes) break;
                uploaded += bytes;
            }
            queue_.pop_front();
        }
        // Outside the lock, so loaders can queue while the device works.
        if (next) next->DeviceTexture(device);
    }
    return uploaded;
}

bool TextureUploads::Empty() const {
    std::lock_guard lock(mutex_);
    return queue_.empty();
}

}  // namespace eng
