#pragma once
// Polls the installed HTTP client, as the frame loop does, until a condition holds. A generous
// guard ends the wait so that a broken client fails its test instead of hanging the suite; no
// test measures time with it.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/platform_services.hpp"

namespace test {

inline bool PollServicesUntil(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > guard) return false;
        plat::PollServices();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
