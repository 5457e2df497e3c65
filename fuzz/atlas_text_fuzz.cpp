// Atlas texts arrive with content packs: any bytes must give a table or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/sprite_atlas.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::AtlasTable table = eng::ParseAtlasText(text);
    if (table.Ok()) {
        eng::SpriteAtlas atlas(nullptr, table);
        for (const eng::AtlasEntry& e : table.entries)
            if (!atlas.Find(e.name)) __builtin_trap();
    }
    return 0;
}
