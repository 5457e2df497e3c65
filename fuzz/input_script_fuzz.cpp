// Input scripts (--script): any text is refused with a line number or read into events in play
// order (runs of song-clock events in time order, each relative event where the file puts it),
// each with a lane from 0 to 3 where it names a lane.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/input_script.hpp"
#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    std::string error;
    const auto events =
        br::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!events) {
        if (error.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    using Kind = br::InputEvent::Kind;
    for (const br::InputEvent& e : *events) {
        if (!(e.time >= 0)) std::abort();
        const bool lane =
            e.kind == Kind::LaneDown || e.kind == Kind::LaneUp || e.kind == Kind::LaneTap;
        if (lane && (e.id < 0 || e.id > 3)) std::abort();
    }
    const br::InputEvent* previous = nullptr;
    for (const br::InputEvent& e : *events) {
        if (e.relative) {
            previous = nullptr;
            continue;
        }
        if (previous && e.time < previous->time) std::abort();
        previous = &e;
    }
    return 0;
}
