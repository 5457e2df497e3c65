/*
 * Splits marked-up text into styled runs in one pass from left to right. Run cuts the text at
 * angle brackets, Apply turns a tag into a style change, and Append adds the visible text in the
 * style that is open at that moment. Bold and italic are counters while sizes and colours are
 * stacks, so the kinds are tracked apart and need not close in nesting order. Runs and stacks live
 * in the caller's buffers, which a Parser resets when it is constructed.
 */
#include "engine/ui/rich_text.hpp"

#include <charconv>

namespace eng::ui {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.size() < 1 || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    // Only even lengths get past here, so v[i + 1] below stays in range. With six digits the alpha
    // keeps its preset 1: "#FF0000" gives 1, 0, 0, 1.
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); i += 2) {
        auto hi = HexDigit(v[i]), lo = HexDigit(v[i + 1]);
        if (!hi || !lo) return std::nullopt;
        channel[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

std::optional<float> ParseSize(std::string_view v) {
    float size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must use up the whole value, so "12px" fails. Written as !(size > 0), the test
    // refuses NaN as well as zero and negative sizes.
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0)) return std::nullopt;
    return size;
}

class Parser {
public:
    Parser(float baseSize, RichTextBuffers& buffers) : baseSize_(baseSize), b_(buffers) {
        b_.spareRuns.TakeAll(b_.runs);
        // Tags left open at the end of the last text would otherwise style this one.
        b_.sizes.clear();
        b_.colors.clear();
    }

    void Run(std::string_view text) {
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t open = text.find('<', at);
            if (open == std::string_view::npos) {
                Append(text.substr(at));
                break;
            }
            Append(text.substr(at, open - at));
            std::size_t close = text.find('>', open);
            if (close == std::string_view::npos) {
                Append(text.substr(open));
                break;
            }
            std::string_view tag = text.substr(open + 1, close - open - 1);
            // In "2 < 3 <b>x" the first candidate is " 3 <b". Only the first bracket becomes text,
            // and the search resumes behind it and finds the real tag.
            if (tag.find('<') != std::string_view::npos) {
                // A lone "<": it is text, and the tag may start further on.
                Append(text.substr(open, 1));
                at = open + 1;
                continue;
            }
            if (!Apply(tag)) Append(text.substr(open, close - open + 1));
            at = close + 1;
        }
    }

    void Append(std::string_view text) {
        if (text.empty()) return;
        const bool bold = bold_ > 0, italic = italic_ > 0;
        const float size = b_.sizes.empty() ? baseSize_ : b_.sizes.back();
        const std::optional<Color> color =
            b_.colors.empty() ? std::nullopt : std::optional<Color>(b_.colors.back());
        // Joins text that was cut without a change of style, so "a<b></b>c" gives the single run
        // "ac".
        if (!b_.runs.empty()) {
            TextRun& last = b_.runs.back();
            if (last.bold == bold && last.italic == italic && last.size == size &&
                last.color == color) {
                last.text.append(text);
                return;
            }
        }
        // All five fields are set below, so nothing a reused run may still hold can show through.
        TextRun run = b_.spareRuns.Get();
        run.text.assign(text);
        run.bold = bold;
        run.italic = italic;
        run.size = size;
        run.color = color;
        b_.runs.push_back(std::move(run));
    }

private:
    // Returns false for a tag that has no effect, and Run then appends it with its brackets. Names
    // match exactly: "B" or "b " is refused. Sizes and colours are pushed only once their value
    // has parsed.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        if (tag == "i") return ++italic_, true;
        // The counter must not go below zero, or a stray end tag would cancel the next opening
        // one.
        if (tag == "/b") return bold_ > 0 ? (--bold_, true) : false;
        if (tag == "/i") return italic_ > 0 ? (--italic_, true) : false;
        if (tag == "/size") return Pop(b_.sizes);
        if (tag == "/color") return Pop(b_.colors);
        if (tag.starts_with("size=")) {
            auto size = ParseSize(tag.substr(5));
            if (size) b_.sizes.push_back(*size);
            return size.has_value();
        }
        if (tag.starts_with("color=")) {
            auto color = ParseHexColor(tag.substr(6));
            if (color) b_.colors.push_back(*color);
            return color.has_value();
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    float baseSize_;
    RichTextBuffers& b_;
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Markup markup) {
    RichTextBuffers buffers;
    ParseRichText(text, baseSize, markup, buffers);
    return std::move(buffers.runs);
}

// Plain text bypasses Run, so its brackets are never looked at. Empty text gives no run at all, in
// either mode.
void ParseRichText(std::string_view text, float baseSize, Markup markup, RichTextBuffers& into) {
    Parser parser(baseSize, into);
    // Plain text is one run, in the base style.
    if (markup == Markup::Plain)
        parser.Append(text);
    else
        parser.Run(text);
}

}  // namespace eng::ui
