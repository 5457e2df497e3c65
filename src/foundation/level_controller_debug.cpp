// The level and week jumps of the debug console.
#include <charconv>
#include <optional>
#include <string>

#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

// Takes the text as one decimal int or not at all. from_chars skips no white space and accepts no
// leading "+", so "12" and "-3" are read while "", " 12", "+12" and a number too large for an int
// give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Without the test of the end, "3x" would pass as 3.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void LogNotFound(auto value) {
    eng::Log::Error("Can not find level id {}", value);
}

// Runs an index command with its argument read as a number; a text that is not one is a bad
// index like any other.
void WithIndex(std::string_view argument, void (*command)(int)) {
    if (auto index = ParseInt(argument)) {
        command(*index);
    } else {
        LogNotFound(argument);
    }
}

// Looks the controller up anew for each command and warns when there is none; the callers then
// return without touching anything.
LevelController* Live() {
    LevelController* controller = LevelController::ins.Get();
    if (!controller) eng::Log::Warning("Console :: no level controller");
    return controller;
}

}  // namespace

void LevelController::RegisterDebugCommands() {
    plat::DebugConsole& console = plat::Console();
    console.Register("cl", "Change level", [](std::string_view a) { WithIndex(a, ChangeLevel); });
    console.Register("nl", "Next level", [](std::string_view) { NextLevel(); });
    console.Register("cw", "Change week", [](std::string_view a) { WithIndex(a, ChangeWeek); });
    console.Register("cli", "Change level id", [](std::string_view a) { ChangeLevelId(a); });
    console.Register("uw", "Unlock week", [](std::string_view a) {
        if (auto week = ParseInt(a)) {
            UnlockWeek(*week);
        } else {
            eng::Log::Error("Unlock week :: not a week number: \"{}\"", a);
        }
    });
}

// The jumps set currentSongId before they call this, so without a battle the new song stays
// selected and only the reload is left out.
void LevelController::ReloadBattle() {
    GameStatic* store = GameStatic::ins.Get();
    GameController* battle = store ? store->gameController.Get() : nullptr;
    if (!battle) {
        eng::Log::Info("Console :: no battle to reload");
        return;
    }
    battle->ReloadScene();
}

void LevelController::ChangeLevel(int index) {
    LevelController* self = Live();
    if (!self) return;
    // With ten songs the indexes 0 to 9 pass; a refused one leaves the current song as it was.
    if (index < 0 || index >= static_cast<int>(self->listSong.size())) {
        LogNotFound(index);
        return;
    }
    self->currentSongId = index;
    ReloadBattle();
}

// Goes through ChangeLevel for its range check: on the last of ten songs it asks for index 10,
// which is logged and not taken.
void LevelController::NextLevel() {
    if (LevelController* self = Live()) ChangeLevel(self->currentSongId + 1);
}

void LevelController::ChangeWeek(int week) {
    LevelController* self = Live();
    if (!self) return;
    const auto songs = self->GetWeekSong(week);
    if (songs.empty()) {
        LogNotFound(week);
        return;
    }
    self->currentSongId = self->FindSong(songs.front()->id);
    ReloadBattle();
}

void LevelController::ChangeLevelId(std::string_view id) {
    LevelController* self = Live();
    if (!self) return;
    const int index = self->FindSong(id);
    // Unlike a bad index, an unknown id moves the selection back to the first song, though the
    // battle is not reloaded.
    if (index < 0) {
        self->currentSongId = 0;
        LogNotFound(id);
        return;
    }
    self->currentSongId = index;
    ReloadBattle();
}

// Sets the stored week rather than raising it: with 5 stored, an argument of 2 leaves 2. NextSong
// reads the same key.
void LevelController::UnlockWeek(int week) {
    LevelController* self = Live();
    if (!self) return;
    plat::Prefs().SetInt(self->WeekUnlockKey(), week);
}

}  // namespace br
