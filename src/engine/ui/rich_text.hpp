#pragma once
// The rich-text subset of UI texts: <b>, <i>, <size=N> and <color=#RRGGBB> or <color=#RRGGBBAA>,
// each closed by its own end tag and nestable. A tag that is not one of these, is malformed or
// closes nothing stays in the text as it is written. Any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/text_spares.hpp"

namespace eng::ui {

struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    float size = 0;              // in the text's own units
    std::optional<Color> color;  // the text's own colour when none
};

enum class Markup { Plain, Rich };

// Splits the text into runs of one style. Plain text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Markup markup);

// What parsing keeps from one text to the next: a text parsed again and again (a score) parses
// without allocating once these have grown to fit it.
struct RichTextBuffers {
    std::vector<TextRun> runs;  // the runs of the text parsed last
    Spares<TextRun> spareRuns;
    std::vector<float> sizes;  // the open tags
    std::vector<Color> colors;
};
void ParseRichText(std::string_view text, float baseSize, Markup markup, RichTextBuffers& into);

}  // namespace eng::ui
