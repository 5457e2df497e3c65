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
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0)) return std::nullopt;
    return size;
}

struct Style {
    int bold = 0;
    int italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

class Parser {
public:
    Parser(float baseSize) : baseSize_(baseSize) {}

    std::vector<TextRun> Run(std::string_view text) {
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
            if (tag.find('<') != std::string_view::npos) {
                // A lone "<": it is text, and the tag may start further on.
                Append(text.substr(open, 1));
                at = open + 1;
                continue;
            }
            if (!Apply(tag)) Append(text.substr(open, close - open + 1));
            at = close + 1;
        }
        return std::move(runs_);
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++style_.bold, true;
        if (tag == "i") return ++style_.italic, true;
        if (tag == "/b") return style_.bold > 0 ? (--style_.bold, true) : false;
        if (tag == "/i") return style_.italic > 0 ? (--style_.italic, true) : false;
        if (tag == "/size") return Pop(style_.sizes);
        if (tag == "/color") return Pop(style_.colors);
        if (tag.starts_with("size=")) {
            auto size = ParseSize(tag.substr(5));
            if (size) style_.sizes.push_back(*size);
            return size.has_value();
        }
        if (tag.starts_with("color=")) {
            auto color = ParseHexColor(tag.substr(6));
            if (color) style_.colors.push_back(*color);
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

    void Append(std::string_view text) {
        if (text.empty()) return;
        TextRun style;
        style.bold = style_.bold > 0;
        style.italic = style_.italic > 0;
        style.size = style_.sizes.empty() ? baseSize_ : style_.sizes.back();
        if (!style_.colors.empty()) style.color = style_.colors.back();
        if (!runs_.empty()) {
            TextRun& last = runs_.back();
            if (last.bold == style.bold && last.italic == style.italic && last.size == style.size &&
                last.color == style.color) {
                last.text.append(text);
                return;
            }
        }
        style.text = std::string(text);
        runs_.push_back(std::move(style));
    }

    float baseSize_;
    Style style_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize, Markup markup) {
    if (markup == Markup::Plain) {
        if (text.empty()) return {};
        TextRun run;
        run.text = std::string(text);
        run.size = baseSize;
        return {std::move(run)};
    }
    return Parser(baseSize).Run(text);
}

}  // namespace eng::ui
