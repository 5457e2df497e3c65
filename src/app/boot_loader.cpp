/*
 * Passes the component's world to the start hook, if set.
 */
#include "app/boot_loader.hpp"

#include "engine/core/world.hpp"

namespace br {

void BootLoader::Start() {
    if (start) start(GetWorld());
}

}  // namespace br
