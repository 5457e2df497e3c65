/*
 * Holds one generator and hands out a reference, so seeding it affects all later draws.
 */
#include "foundation/random_util.hpp"

#include <chrono>

namespace br {

std::mt19937& RandomUtil::SharedRandom() {
    static std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace br
