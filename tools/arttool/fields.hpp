#pragma once
// Reading one JSON object of an art description. Every read names its member, so an error reads
// "poses.left.arms: expected ..."; Finish refuses the members nobody read (a misspelt name).
// Errors are songtool::DescriptionError, as for the other content tools.
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "colour.hpp"
#include "geometry.hpp"
#include "palette.hpp"

namespace arttool {

class Fields {
public:
    Fields(const nlohmann::json& object, std::string path, const Palette& palette);

    bool Has(const std::string& key) const;
    float Number(const std::string& key);
    float Number(const std::string& key, float fallback);
    int Integer(const std::string& key, int fallback);
    Vec2 Pair(const std::string& key);
    Vec2 Pair(const std::string& key, Vec2 fallback);
    // A [width, height] pair of whole pixels, each from `low` to `high`.
    std::pair<int, int> Size(const std::string& key, int low, int high);
    Colour ColourOf(const std::string& key);
    Colour ColourOf(const std::string& key, const Colour& fallback);
    std::string Text(const std::string& key, const std::string& fallback);
    // One of `choices`; the fallback when absent.
    std::string Choice(const std::string& key, const std::vector<std::string>& choices,
                       const std::string& fallback);
    std::vector<std::string> TextList(const std::string& key);
    Fields Object(const std::string& key);

    // Throws when the object has a member that was never read.
    void Finish() const;
    [[noreturn]] void Fail(const std::string& key, const std::string& message) const;

private:
    const nlohmann::json& Get(const std::string& key);
    Colour ColourFrom(const std::string& key, const nlohmann::json& value) const;
    std::string PathOf(const std::string& key) const;

    const nlohmann::json& object_;
    std::string path_;
    const Palette& palette_;
    std::set<std::string> read_;
};

}  // namespace arttool
