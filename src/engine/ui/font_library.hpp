#pragma once
// The fonts texts are drawn with: DejaVu Sans (from fonts-dejavu-core) in its regular, bold,
// oblique and bold oblique faces, opened once per pixel size and kept until Clear. When a face's
// file is missing the regular face is styled instead; when no face can be opened, texts draw
// nothing and the log says why once. Main thread only.
#include <SDL2/SDL_ttf.h>

namespace eng::ui {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

class FontLibrary {
public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

    // The face at a pixel size (at least 1), or null.
    static TTF_Font* Get(int pixelSize, FontStyle style);
    // Closes every open font (they reopen on the next Get).
    static void Clear();
};

}  // namespace eng::ui
