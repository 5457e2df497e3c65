#include "app/boot_loader.hpp"

#include "engine/core/world.hpp"

namespace br {

void BootLoader::Start() {
    GetWorld().LoadSceneAsync("Main");
}

}  // namespace br
