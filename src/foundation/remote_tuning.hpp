#pragma once
// The remote set of the tuning table: each remote key with the GameConfig field it writes, its
// value type and the check a value must pass, in the order the remote configuration applies them.
// Main thread only (it writes GameConfig).
#include <span>
#include <string_view>
#include <variant>

#include "foundation/color.hpp"

namespace br {

enum class RemoteValueType { Color, Int, Float };

// What a value must be for the field to take it: a value that would break play is refused.
enum class RemoteValueRule {
    Any,
    Positive,    // greater than 0
    Difficulty,  // 0, 1 or 2
};

struct RemoteTuningKey {
    std::string_view key;    // the remote key, also the preference key of its cached text
    std::string_view field;  // the GameConfig field's name
    RemoteValueType type;
    RemoteValueRule rule;
    std::variant<Color*, int*, float*> target;
};

enum class RemoteApplyResult {
    Applied,
    NotAValue,  // empty or unparsable text: the field keeps its value without a word
    Refused,    // parsed, but the rule forbids it: the field keeps its value and a line is logged
};

// All 40 remote keys: the five colours, the 25 integers, the nine decimals and "DGDMODE".
std::span<const RemoteTuningKey> RemoteTuningKeys();

// The entry of a remote key (exact, case-sensitive), or null.
const RemoteTuningKey* FindRemoteTuningKey(std::string_view key);

// Parses one remote text by the key's type (HTML colour text, decimal integer, decimal number;
// invariant culture) and writes it to the field when the key's rule allows it. A decimal that
// parses logs "KEY = value".
RemoteApplyResult ApplyRemoteText(const RemoteTuningKey& entry, std::string_view text);

}  // namespace br
