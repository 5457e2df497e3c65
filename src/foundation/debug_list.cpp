#include "foundation/debug_list.hpp"

#include <charconv>

#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/console/debug_console.hpp"

namespace br {

void DebugList::Awake() {
    Singleton::Awake();
    // At once rather than at the first update: a headless run's first console lines are read
    // before any component's first update.
    plat::DebugConsole& console = plat::Console();
    console.Register("kc", "Khong chet", [](std::string_view argument) {
        int value = 0;
        auto [end, error] =
            std::from_chars(argument.data(), argument.data() + argument.size(), value);
        if (error != std::errc() || end != argument.data() + argument.size()) {
            eng::Log::Error("Khong chet :: not a number: \"{}\"", argument);
            return;
        }
        NotDie(value);
    });
    console.Register("sc", "Swap Character", [](std::string_view) { SwapCharacter(); });
}

void DebugList::Start() {
    for (const auto& object : listTestObject) {
        if (object) object->SetActive(false);
    }
}

void DebugList::NotDie(int value) {
    GameController::notDie = value >= 0;
}

void DebugList::SwapCharacter() {
    if (LevelController* levels = LevelController::ins.Get())
        levels->isSwapCharacter = !levels->isSwapCharacter;
    GameStatic* store = GameStatic::ins.Get();
    GameController* battle = store ? store->gameController.Get() : nullptr;
    if (!battle) return;
    if (MapData* stage = battle->mapData.Get()) stage->SwapCharacter();
}

}  // namespace br
