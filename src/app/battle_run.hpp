#pragma once
// A song played straight from the command line: once the run's objects are awake, the chosen song
// becomes the level controller's current song in free play at the chosen difficulty and the
// battle loads as a screen would load it. The player's keys and mouse play it, and beside them the
// autoplay bot or a script of input events; one result line is printed when the song ends or is
// lost, after which a headless run quits. A song of a content pack fetches its pack first; without
// it the run fails with a message. Development runs may instead play an audio file as a custom
// song (converted first) or every battle on a test stage.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "battle/engine_input_writer.hpp"
#include "battle/input_script.hpp"
#include "foundation/song.hpp"

namespace eng {
class World;
}

namespace br {

// The game's song list (assets data/songs), in authoring order.
std::vector<std::shared_ptr<Song>> LoadSongList();

// "id<TAB>name<TAB>week" for each song.
std::string DescribeSongList(const std::vector<std::shared_ptr<Song>>& songs);

class BattleRun {
public:
    // Null with the reason in `error` when the song is unknown or the script cannot be read.
    static std::unique_ptr<BattleRun> Create(const CommandLine& commandLine, std::string& error);
    ~BattleRun();

    // Installs what the battle scene adds (bot, script), the result line, and
    // the entry into the battle that the first scene makes.
    void Install();
    // The run could not reach its battle (a custom song's file that is not audio, say).
    bool Failed() const { return failed_; }

private:
    BattleRun() = default;
    // Makes the song current on the level controller and loads the battle.
    void EnterBattle(eng::World& world);
    void EnterCustomSong(eng::World& world);
    void FetchPackThenEnter(eng::World& world, const Song& song);

    CommandLine commandLine_;
    // A song whose chart and audio are in the package but not in the song list.
    std::shared_ptr<Song> extraSong_;
    std::vector<InputEvent> events_;  // the script's, read once at the start
    EngineInputWriter writer_;
    bool failed_ = false;
    bool endedOnce_ = false;  // a result line has been printed
};

}  // namespace br
