#include "engine/core/log.hpp"

int main() {
    eng::Log::Info("Beat Rival :: starting");
    return 0;
}
