/*
 * Holds the installed provider in a function-local static, which is built on first use and so does
 * not depend on initialisation order between files.
 */
#include "engine/anim/sprite_frame_provider.hpp"

namespace eng {
namespace {

std::shared_ptr<SpriteFrameProvider>& Installed() {
    static std::shared_ptr<SpriteFrameProvider> provider;
    return provider;
}

}  // namespace

void SetSpriteFrameProvider(std::shared_ptr<SpriteFrameProvider> provider) {
    Installed() = std::move(provider);
}

// The pointer is borrowed: replacing the provider can destroy the object behind it.
SpriteFrameProvider* CurrentSpriteFrameProvider() {
    return Installed().get();
}

}  // namespace eng
