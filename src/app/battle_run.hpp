#pragma once
// A song played straight from the command line: the battle's standalone host over the game's song
// list, the chosen song and difficulty in free play, the autoplay bot or a script of input events,
// and, headless, one result line when the song ends or is lost, after which the program quits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "foundation/song.hpp"

namespace eng {
class World;
}

namespace br {

class ScriptedTouches;

// The game's song list (assets data/songs), in authoring order.
std::vector<std::shared_ptr<Song>> LoadSongList();

// "id<TAB>name<TAB>week" for each song.
std::string DescribeSongList(const std::vector<std::shared_ptr<Song>>& songs);

class BattleRun {
public:
    // Null with the reason in `error` when the song is unknown or the script cannot be read.
    static std::unique_ptr<BattleRun> Create(const CommandLine& commandLine, std::string& error);
    ~BattleRun();

    // Installs the host and the touch input, registers stand-in stages and what the battle scene
    // adds (bot, script), and the result line.
    void Install(eng::World& world);

private:
    BattleRun() = default;

    CommandLine commandLine_;
    std::vector<std::shared_ptr<Song>> songs_;
    int songIndex_ = 0;
    ScriptedTouches* touches_ = nullptr;  // owned by the installed touch input
};

}  // namespace br
