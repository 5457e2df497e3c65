/*
 * Opens fonts on demand and caches them by pixel size and style in one Library that lives until
 * the program ends. Get starts SDL_ttf on first use, then looks in the cache before Open goes to
 * disk. Clear empties the cache and shuts SDL_ttf down, and the next Get starts it again.
 */
#include "engine/ui/font_library.hpp"

#include <map>
#include <string>
#include <utility>

#include "engine/core/log.hpp"

namespace eng::ui {
namespace {

const char* FileName(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontStyle::Italic:
            return "DejaVuSans-Oblique.ttf";
        case FontStyle::BoldItalic:
            return "DejaVuSans-BoldOblique.ttf";
        case FontStyle::Normal:
            break;
    }
    return "DejaVuSans.ttf";
}

int SyntheticStyle(FontStyle style) {
    switch (style) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

struct Library {
    std::map<std::pair<int, FontStyle>, TTF_Font*> fonts;
    bool initialised = false;
    bool reportedMissing = false;

    ~Library() { Close(); }
    void Close() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
        // Fonts must be closed before TTF_Quit. The flag keeps a second Close, such as the
        // destructor's after Clear, from quitting again. The missing-font flag is left set, so
        // Clear does not bring the log message back.
        if (initialised) TTF_Quit();
        initialised = false;
    }
    TTF_Font* Open(int size, FontStyle style) {
        std::string folder = FontLibrary::kFontFolder;
        if (TTF_Font* f = TTF_OpenFont((folder + FileName(style)).c_str(), size)) return f;
        TTF_Font* f = TTF_OpenFont((folder + FileName(FontStyle::Normal)).c_str(), size);
        if (f) {
            // The regular face stands in, with SDL_ttf imitating bold or italic.
            TTF_SetFontStyle(f, SyntheticStyle(style));
        } else if (!reportedMissing) {
            reportedMissing = true;
            Log::Error("Text :: no font at {} ({}); install fonts-dejavu-core", folder,
                       TTF_GetError());
        }
        return f;
    }
};

Library& Lib() {
    static Library library;
    return library;
}

}  // namespace

TTF_Font* FontLibrary::Get(int pixelSize, FontStyle style) {
    Library& lib = Lib();
    if (!lib.initialised) {
        // A failed start is tried again on each Get, but logged only once.
        if (TTF_Init() != 0) {
            if (!lib.reportedMissing) Log::Error("Text :: font engine failed: {}", TTF_GetError());
            lib.reportedMissing = true;
            return nullptr;
        }
        lib.initialised = true;
    }
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(pixelSize, style);
    auto it = lib.fonts.find(key);
    if (it != lib.fonts.end()) return it->second;
    TTF_Font* font = lib.Open(pixelSize, style);
    // A null result is cached too, so a missing font does not cost a disk lookup on each request;
    // only Clear allows another try.
    lib.fonts.emplace(key, font);
    return font;
}

// Pointers returned earlier by Get are dead after this.
void FontLibrary::Clear() {
    Lib().Close();
}

}  // namespace eng::ui
