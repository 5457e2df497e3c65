/*
 * Turns the standard steady clock's time since its epoch into fractional seconds.
 */
#include "engine/core/time.hpp"

#include <chrono>

namespace eng {

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace eng
