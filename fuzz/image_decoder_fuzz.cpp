// Downloaded pictures through the engine's image decoder: any file decodes to pixels that fill
// their size, or to nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <SDL2/SDL.h>

#include "engine/core/log.hpp"
#include "engine/render/image_io.hpp"
#include "platform/files/temporary_data_folder.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::InitImageCodecs();
    // SDL makes its error text buffer once, at the first error: made here, it is not taken for
    // a leak of the first input that fails.
    SDL_SetError("none");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    static plat::TemporaryDataFolder folder;
    if (!folder.Folder().WriteText("picture",
                                   std::string_view(reinterpret_cast<const char*>(data), size)))
        std::abort();
    if (const auto image = eng::DecodeImageFile(folder.Root() / "picture"))
        if (image->width <= 0 || image->height <= 0 ||
            image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
            std::abort();
    return 0;
}
