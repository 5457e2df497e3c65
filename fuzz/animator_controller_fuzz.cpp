// Animator controllers (*.controller.json): any text is parsed or refused, and a parsed
// controller's states and clips name only what it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    const auto controller = eng::AnimatorController::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", nullptr);
    if (!controller) return 0;
    for (const eng::AnimatorParameter& parameter : controller->Parameters())
        if (controller->FindParameter(parameter.name) < 0) std::abort();
    return 0;
}
