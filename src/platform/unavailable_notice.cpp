/*
 * The flag is set before the line is written, and every later call returns at once.
 */
#include "platform/unavailable_notice.hpp"

#include "engine/core/log.hpp"

namespace plat {

void UnavailableNotice::Log() {
    if (logged_) return;
    logged_ = true;
    eng::Log::Info("{} :: not available in this build", kind_);
}

}  // namespace plat
