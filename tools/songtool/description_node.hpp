/*
 * Walks a parsed JSON document while building up the path to the current value. Each step down
 * through operator[] or At yields a new Node with a longer path, the typed readers check the value
 * before converting it, and their failures go through Fail, which puts the path in front of the
 * message.
 */
#pragma once
// A JSON value of a content description with the path that leads to it, so that every error names
// the field at fault ("effects.intro1.tones[0].wave: must be a string").
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "song_description.hpp"

namespace songtool {

struct Node {
    using json = nlohmann::json;

    // Borrowed, not copied: the JSON document must outlive each Node made from it.
    const json& value;
    std::string path;

    [[noreturn]] void Fail(std::string_view message) const {
        throw DescriptionError(fmt::format("{}: {}", path, message));
    }

    // A key whose value is null counts as present.
    bool Has(const char* key) const { return value.is_object() && value.contains(key); }

    Node operator[](const char* key) const {
        if (!value.is_object()) Fail("must be an object");
        if (!value.contains(key)) Fail(fmt::format("missing \"{}\"", key));
        return {value.at(key), fmt::format("{}.{}", path, key)};
    }

    // An index past the end raises the JSON library's own exception rather than a
    // DescriptionError, so take the bounds from Array() first.
    Node At(size_t index) const { return {value.at(index), fmt::format("{}[{}]", path, index)}; }

    const json& Array() const {
        if (!value.is_array()) Fail("must be an array");
        return value;
    }

    const json& Object() const {
        if (!value.is_object()) Fail("must be an object");
        return value;
    }

    std::string Text() const {
        if (!value.is_string()) Fail("must be a string");
        return value.get<std::string>();
    }

    double Number(double low, double high) const {
        if (!value.is_number()) Fail("must be a number");
        const double number = value.get<double>();
        if (!std::isfinite(number) || number < low || number > high) {
            Fail(fmt::format("{} is outside {} to {}", number, low, high));
        }
        return number;
    }

    int Integer(int low, int high) const {
        // Tests the stored type, so 4.0 is refused although its value is whole. Number then checks
        // the range before the cast, which therefore fits an int.
        if (!value.is_number_integer()) Fail("must be a whole number");
        return static_cast<int>(Number(low, high));
    }

    bool Flag() const {
        if (!value.is_boolean()) Fail("must be true or false");
        return value.get<bool>();
    }
};

// The fallback covers a missing key only; a key that is present with a bad value still fails in
// parse.
template <class T, class Parse>
inline T Optional(const Node& parent, const char* key, T fallback, Parse parse) {
    return parent.Has(key) ? parse(parent[key]) : fallback;
}

template <class T>
T Wrap(const Node& node, T (*parse)(std::string_view)) {
    try {
        return parse(node.Text());
    } catch (const std::invalid_argument& error) {
        // Turns a plain parser's invalid_argument into an error that names the field. Fail never
        // returns, so this path needs no return value.
        node.Fail(error.what());
    }
}

}  // namespace songtool
