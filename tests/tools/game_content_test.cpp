// Checks the game's content as a whole: every song of the two song lists has its charts, music and
// stage description where its week keeps them; every stage description names art, characters and
// a note skin that exist; every character and note skin is complete; the try week exists; and the
// pack week is found only in its pack, whose index lists every file with its size and SHA-256.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <optional>
#include <set>

#include "foundation/game_config.hpp"
#include "foundation/song_data.hpp"
#include "packtool/pack_builder.hpp"
#include "tools_test_support.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path kAssets = tools_test::SourceDir() / "assets";

// A failed parse is recorded but doesn't stop the test; the caller then gets whatever list the
// result holds, which is why some tests also check that theirs isn't empty.
br::SongData ReadSongList(const char* file) {
    br::SongData::ParseResult result =
        br::SongData::Parse(tools_test::ReadFile(kAssets / "data" / file), file);
    EXPECT_TRUE(result.Ok()) << file;
    return std::move(result.songData);
}

// Checking with accept first keeps invalid text from throwing. The caller gets an empty object
// instead, so lookups with a default give that default, while at() still throws and fails the
// test.
json ReadJson(const fs::path& path) {
    const std::string text = tools_test::ReadFile(path);
    EXPECT_TRUE(json::accept(text)) << path;
    return json::accept(text) ? json::parse(text) : json::object();
}

// The two places a song's content lives: the game's own roots, or its week's pack.
struct ContentRoots {
    fs::path committed;  // charts, stage descriptions, dialogue texts
    fs::path generated;  // music and art
};

// The flag on the song decides, not whether files exist: a pack song's files left in the game's
// folders are not found through these roots.
ContentRoots RootsOf(const br::Song& song) {
    if (song.isIncludeInBuild) return {kAssets, tools_test::BuildAssetsDir()};
    return {tools_test::SourceDir() / "packs" / song.weekId / "assets",
            tools_test::PackContentDir() / song.weekId};
}

// The frame names of an atlas, or nothing when its texts are missing.
std::optional<std::set<std::string>> AtlasFrames(const fs::path& base) {
    // Both the picture and a readable XML file are needed. The extension is appended to the text
    // of the path, so a dot in the name itself is kept.
    pugi::xml_document atlas;
    if (!fs::exists(base.string() + ".png") || !atlas.load_file((base.string() + ".xml").c_str()))
        return std::nullopt;
    // An atlas without frames gives an empty set, which differs from no atlas at all, so callers
    // can tell a missing file from a missing frame.
    std::set<std::string> names;
    for (const pugi::xpath_node& node : atlas.select_nodes("//SubTexture"))
        names.insert(node.node().attribute("name").value());
    return names;
}

// An atlas of the build's own art, looked for first in `preferred` (a pack's art).
std::optional<std::set<std::string>> FindAtlas(const std::string& path, const fs::path& preferred) {
    // A pack's own art wins over art of the same path in the game. For a stage of the game both
    // places are the same folder, and the second look finds nothing new.
    if (auto frames = AtlasFrames(preferred / path)) return frames;
    return AtlasFrames(tools_test::BuildAssetsDir() / path);
}

std::vector<std::shared_ptr<br::Song>> AllSongs() {
    std::vector<std::shared_ptr<br::Song>> songs = ReadSongList("songs.json").listSong;
    // The loop keeps the temporary song list alive, because it binds to a data member of it. The
    // songs are shared pointers, so they outlive that list.
    for (auto& song : ReadSongList("event_songs.json").listSong)
        songs.push_back(song);
    return songs;
}

// The paths are relative to a content root and match the asset paths in a pack's index, so one
// list serves both tests that look for charts.
std::vector<std::string> ChartFiles(const std::string& fileId) {
    return {"Level/" + fileId + "-easy.json", "Level/" + fileId + ".json",
            "Level/" + fileId + "-hard.json"};
}

std::vector<std::string> MusicFiles(const std::string& fileId) {
    return {"MusicData/" + fileId + "_Inst.mp3", "MusicData/" + fileId + "_Voices.mp3"};
}

// Charts and the stage description are looked for among the committed files and music among the
// generated ones. The icons are always taken from the game's own art, also for a song that ships
// in a pack.
TEST(GameContent, EverySongHasItsChartsMusicStageAndIcons) {
    const std::vector<std::shared_ptr<br::Song>> songs = AllSongs();
    ASSERT_FALSE(songs.empty());
    for (const auto& song : songs) {
        SCOPED_TRACE(song->id);
        const ContentRoots roots = RootsOf(*song);
        for (const std::string& chart : ChartFiles(song->GetFileId()))
            EXPECT_TRUE(fs::exists(roots.committed / chart)) << chart;
        for (const std::string& music : MusicFiles(song->GetFileId()))
            EXPECT_TRUE(fs::exists(roots.generated / music)) << music;
        EXPECT_TRUE(fs::exists(roots.committed / "maps" / (song->id + ".stage.json")));
        for (const std::string& icon : {song->myCharacterIcon, song->opCharacterIcon}) {
            const auto frames = AtlasFrames(tools_test::BuildAssetsDir() / icon);
            // The next line dereferences the frames, so a missing atlas has to end the test.
            ASSERT_TRUE(frames.has_value()) << icon;
            EXPECT_TRUE(frames->contains("icon") && frames->contains("iconDie")) << icon;
        }
    }
}

TEST(GameContent, TheFirstSongOfEveryWeekHasADialogue) {
    for (const char* list : {"songs.json", "event_songs.json"}) {
        // The set starts empty for each list, so a week number used in both lists needs a dialogue
        // in each.
        std::set<int> weeks;
        for (const auto& song : ReadSongList(list).listSong) {
            // insert reports false for a week already seen, so only the first song listed for a
            // week is checked. The order of the list therefore decides which song needs the
            // dialogue.
            if (!weeks.insert(song->week).second) continue;
            EXPECT_TRUE(fs::exists(RootsOf(*song).committed / "maps" / (song->id + "Dialogue.txt")))
                << list << ": " << song->id;
        }
    }
}

// Every line of four characters or more is a leading colon, a speaker, a colon and the words.
TEST(GameContent, DialogueTextsNameKnownSpeakers) {
    // Two speakers are accepted without a description of that name; the others come from the
    // character files, "rico.character.json" giving "rico".
    std::set<std::string> speakers{"bf", "gf"};
    for (const auto& entry : fs::directory_iterator(kAssets / "chars")) {
        const std::string file = entry.path().filename().string();
        if (file.ends_with(".character.json"))
            speakers.insert(file.substr(0, file.size() - std::string(".character.json").size()));
    }
    std::vector<fs::path> folders{kAssets / "maps"};
    for (const std::string& pack : tools_test::PackIds())
        folders.push_back(tools_test::SourceDir() / "packs" / pack / "assets/maps");
    std::size_t texts = 0;
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            // The folder holds stage descriptions too, so other files are passed over before
            // anything is counted.
            if (!file.ends_with("Dialogue.txt")) continue;
            ++texts;
            SCOPED_TRACE(file);
            std::istringstream lines(tools_test::ReadFile(entry.path()));
            int spoken = 0;
            for (std::string line; std::getline(lines, line);) {
                if (line.size() < 4) continue;
                ASSERT_EQ(line[0], ':') << line;
                // In ":bf:Hi" the second colon is at index 3, so the speaker is the 2 characters
                // from index 1, "bf". The search starts at 1 to step over the leading colon.
                const std::size_t colon = line.find(':', 1);
                ASSERT_NE(colon, std::string::npos) << line;
                EXPECT_TRUE(speakers.contains(line.substr(1, colon - 1))) << line;
                // ":bf:" has 4 characters and its colon at 3; 4 is not greater than 3 + 1, so a
                // speaker without words fails.
                EXPECT_GT(line.size(), colon + 1) << "a line with nothing to say: " << line;
                // getline removes the line feed only, so a carriage return from a Windows line
                // ending would still be in the text.
                EXPECT_EQ(line.find('\r'), std::string::npos) << "line feeds only";
                ++spoken;
            }
            EXPECT_GE(spoken, 2);
        }
    }
    // Guards against passing without having read much, for example after a folder or the file
    // ending has changed.
    EXPECT_GE(texts, 9u);
}

std::vector<fs::path> StageDescriptions() {
    std::vector<fs::path> stages;
    std::vector<fs::path> folders{kAssets / "maps"};
    for (const std::string& pack : tools_test::PackIds())
        folders.push_back(tools_test::SourceDir() / "packs" / pack / "assets/maps");
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().string().ends_with(".stage.json")) stages.push_back(entry.path());
        }
    }
    // Sorted because directory order is unspecified, so failures come in the same order on each
    // run.
    std::sort(stages.begin(), stages.end());
    return stages;
}

// The size is tested before the elements are read, and && stops at the first false part. Callers
// pass null for a missing member, which fails as not being an array.
void ExpectPair(const json& value, const std::string& what) {
    EXPECT_TRUE(value.is_array() && value.size() == 2 && value[0].is_number() &&
                value[1].is_number())
        << what << " is not [x, y]";
}

TEST(GameContent, EveryStageDescriptionNamesArtCharactersAndASkinThatExist) {
    // The key is the slot in the stage description, the value the role that the character's own
    // description must state.
    const std::map<std::string, std::string> roleOf = {
        {"player", "player"}, {"girlfriend", "girlfriend"}, {"opponent", "opponent"}};
    const std::vector<fs::path> stages = StageDescriptions();
    ASSERT_FALSE(stages.empty());
    for (const fs::path& path : stages) {
        SCOPED_TRACE(path.string());
        const json stage = ReadJson(path);
        // Two steps up from the file is the assets folder: packs/x/assets/maps/a.stage.json gives
        // packs/x/assets. Anything but the game's own assets is a pack, and one more step up gives
        // its id, x, which names the folder of its generated art and music.
        const fs::path committed = path.parent_path().parent_path();
        const bool inPack = committed != kAssets;
        const fs::path generated =
            inPack ? tools_test::PackContentDir() / committed.parent_path().filename()
                   : tools_test::BuildAssetsDir();
        const std::string art = stage.value("art", "");
        const std::optional<std::set<std::string>> frames = FindAtlas(art, generated);
        ASSERT_TRUE(frames.has_value()) << "no art " << art;
        // The default of 0 makes a missing value fail in the same way as a zero one.
        EXPECT_GT(stage.value("pixelsPerUnit", 0.0), 0.0);
        for (const char* list : {"layers", "objects"}) {
            // The stage is const, and [] on a const object must not be used with a missing key, so
            // contains has to come first.
            ASSERT_TRUE(stage.contains(list) && stage[list].is_array()) << list;
            for (const json& sprite : stage[list]) {
                const std::string frame = sprite.value("frame", "");
                EXPECT_TRUE(frames->contains(frame)) << frame << " in " << art;
                ExpectPair(sprite.value("position", json()), frame + " position");
                ExpectPair(sprite.value("scale", json()), frame + " scale");
                // Drawing order must be a whole number, while parallax may be any number.
                EXPECT_TRUE(sprite.contains("sortingOrder") &&
                            sprite["sortingOrder"].is_number_integer());
                EXPECT_TRUE(sprite.contains("parallax") && sprite["parallax"].is_number());
            }
        }
        for (const auto& [slot, role] : roleOf) {
            // A slot that is missing gives null, and asking null for its id throws, which gtest
            // reports as a failure of this test.
            const json character = stage.at("characters").value(slot, json());
            const std::string id = character.value("id", "");
            const fs::path description = kAssets / "chars" / (id + ".character.json");
            ASSERT_TRUE(fs::exists(description)) << slot << " " << id;
            // An existing character is not enough: one described as an opponent can't fill the
            // player's slot.
            EXPECT_EQ(ReadJson(description).value("role", ""), role) << id;
            ExpectPair(character.value("foot", json()), slot + " foot");
            ExpectPair(character.value("scale", json()), slot + " scale");
        }
        // Note skins and characters are looked for in the game's assets even when the stage
        // belongs to a pack.
        EXPECT_TRUE(fs::exists(kAssets / "notes" / (stage.value("noteSkin", "") + ".skin.json")));
        for (const char* list : {"startAnimations", "endAnimations"})
            for (const json& animation : stage.value(list, json::array())) {
                // Both animation lists may be absent. Dialogue is the only kind accepted, and its
                // text is named without ".txt", relative to the stage's own assets folder.
                EXPECT_EQ(animation.value("kind", ""), "dialogue");
                EXPECT_TRUE(fs::exists(committed / (animation.value("text", "") + ".txt")))
                    << animation;
            }
        // A pack's stage brings its own charts and music; a stage of the game finds them by name.
        EXPECT_EQ(stage.contains("charts"), inPack);
        EXPECT_EQ(stage.contains("music"), inPack);
        if (inPack) {
            for (const json& chart : stage.at("charts"))
                EXPECT_TRUE(fs::exists(committed / (chart.get<std::string>() + ".json"))) << chart;
            for (const json& music : stage.at("music"))
                EXPECT_TRUE(fs::exists(generated / (music.get<std::string>() + ".mp3"))) << music;
        }
    }
}

// The ids come from the art tool's sources, not from the finished assets, so a newly drawn
// character or skin fails until its description is added.
std::vector<std::string> ArtIds(const char* folder) {
    std::vector<std::string> ids;
    for (const auto& entry : fs::directory_iterator(tools_test::SourceDir() / "tools/art" / folder))
        ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(GameContent, EveryCharacterHasADescriptionIconsAndAController) {
    std::map<std::string, int> roles;
    for (const std::string& id : ArtIds("chars")) {
        SCOPED_TRACE(id);
        const json character = ReadJson(kAssets / "chars" / (id + ".character.json"));
        // Counted for the minimums after the loop. A character without a role is counted under the
        // empty name and helps none of them.
        ++roles[character.value("role", "")];
        EXPECT_FALSE(character.value("name", "").empty());
        EXPECT_EQ(character.value("sheet", ""), "chars/" + id + "/sheet");
        EXPECT_TRUE(AtlasFrames(tools_test::BuildAssetsDir() / character.value("sheet", "")));
        const json icons = character.value("icons", json::object());
        const auto iconFrames =
            AtlasFrames(tools_test::BuildAssetsDir() / icons.value("atlas", ""));
        ASSERT_TRUE(iconFrames.has_value());
        EXPECT_TRUE(iconFrames->contains(icons.value("normal", "")));
        EXPECT_TRUE(iconFrames->contains(icons.value("losing", "")));
        const fs::path controller =
            kAssets / (character.value("controller", "") + ".controller.json");
        ASSERT_TRUE(fs::exists(controller));
        std::set<std::string> clips;
        // The clips are copied into a variable because at() returns a reference into the temporary
        // document. Looping over that reference directly would read a destroyed object.
        const json clipList = ReadJson(controller).at("clips");
        for (const json& clip : clipList) {
            // Every clip has to draw from the character's own sheet, since a controller could name
            // another atlas.
            EXPECT_EQ(clip.value("atlas", ""), character.value("sheet", ""));
            clips.insert(clip.value("name", ""));
        }
        // The names gathered from the controller are what the description's idle clip and its hold
        // clips must refer to.
        EXPECT_TRUE(clips.contains(character.value("idleClip", "")));
        for (const json& hold : character.at("singLongClips"))
            EXPECT_TRUE(clips.contains(hold.get<std::string>())) << hold;
        EXPECT_EQ(character.value("healthBarColour", "").size(), 7u);
        ExpectPair(character.value("footOffset", json()), "footOffset");
        ExpectPair(character.value("centreOffset", json()), "centreOffset");
    }
    // A role that no character has is created here with a count of 0, so it fails instead of
    // throwing.
    EXPECT_GE(roles["opponent"], 5) << "the first opponent and at least four more";
    EXPECT_GE(roles["player"], 3) << "the player and two other looks";
    EXPECT_GE(roles["girlfriend"], 1);
}

TEST(GameContent, EveryNoteSkinHasADescriptionItsFramesAndFourReceptors) {
    const std::vector<std::string> skins = ArtIds("notes");
    EXPECT_GE(skins.size(), 3u);
    for (const std::string& id : skins) {
        SCOPED_TRACE(id);
        const json skin = ReadJson(kAssets / "notes" / (id + ".skin.json"));
        const auto frames = AtlasFrames(tools_test::BuildAssetsDir() / skin.value("sheet", ""));
        ASSERT_TRUE(frames.has_value());
        EXPECT_TRUE(AtlasFrames(tools_test::BuildAssetsDir() / skin.value("icon", "")));
        // There is one entry for each of the four lanes, and each needs all its frames in the
        // skin's single sheet as well as a controller for its receptor.
        ASSERT_EQ(skin.at("lanes").size(), 4u);
        for (const json& lane : skin.at("lanes")) {
            for (const char* frame : {"note", "hold", "holdEnd", "receptor"})
                EXPECT_TRUE(frames->contains(lane.value(frame, ""))) << lane;
            EXPECT_TRUE(
                fs::exists(kAssets / (lane.value("receptorController", "") + ".controller.json")))
                << lane;
        }
    }
}

TEST(GameContent, TheTryWeekExistsAndIsInTheGame) {
    int songs = 0;
    for (const auto& song : ReadSongList("songs.json").listSong) {
        // Songs of other weeks are ignored; those of the try week must be part of the game itself,
        // as it can't depend on a pack.
        if (song->week != br::GameConfig::tryWeekId) continue;
        ++songs;
        EXPECT_TRUE(song->isIncludeInBuild) << song->id;
    }
    EXPECT_GE(songs, 2);
}

// The index is checked from two sides: whatever it lists must exist with the stated size and hash,
// and whatever the pack's songs need must be listed. The same files must then be absent from the
// game.
TEST(GameContent, PackSongsAreOnlyInTheirPackWhoseIndexListsEveryFile) {
    std::map<std::string, std::vector<std::shared_ptr<br::Song>>> packs;
    for (const auto& song : ReadSongList("songs.json").listSong) {
        if (!song->isIncludeInBuild) packs[song->weekId].push_back(song);
    }
    // With no pack songs the loop would check nothing and the test would pass.
    ASSERT_FALSE(packs.empty());
    for (const auto& [weekId, songs] : packs) {
        SCOPED_TRACE(weekId);
        const fs::path pack = tools_test::PacksDir() / weekId;
        const json index = ReadJson(pack / "index.json");
        EXPECT_EQ(index.value("pack", ""), weekId);
        // Maps a file's name in the pack to the asset path the index gives for it.
        std::map<std::string, std::string> pathOf;
        for (const json& asset : index.at("assets")) {
            const std::string file = asset.at("file");
            pathOf[file] = asset.at("path");
            ASSERT_TRUE(fs::exists(pack / file)) << file;
            // Size and hash are worked out from the file as it is now, so an index left over from
            // an earlier build of the pack fails.
            EXPECT_EQ(asset.at("size").get<std::uintmax_t>(), fs::file_size(pack / file)) << file;
            EXPECT_EQ(asset.at("sha256").get<std::string>(), packtool::FileSha256(pack / file))
                << file;
        }
        for (const auto& song : songs) {
            SCOPED_TRACE(song->id);
            std::vector<std::string> files = ChartFiles(song->GetFileId());
            for (const std::string& music : MusicFiles(song->GetFileId()))
                files.push_back(music);
            files.push_back("maps/" + song->id + ".stage.json");
            for (const std::string& file : files) {
                // Asserted before the lookup below, because [] would add a missing file with an
                // empty path.
                ASSERT_TRUE(pathOf.contains(file)) << file << " is not in the pack's index";
                // The asset path is the file name without its last extension only:
                // "maps/a.stage.json" becomes "maps/a.stage".
                EXPECT_EQ(pathOf[file], file.substr(0, file.rfind('.')));
                // Both the committed assets and the build's assets are searched, since a copy in
                // either would put pack content into the game.
                EXPECT_FALSE(fs::exists(kAssets / file)) << file << " is in the game";
                EXPECT_FALSE(fs::exists(tools_test::BuildAssetsDir() / file))
                    << file << " is in the build's assets";
            }
            // The pack's stage art comes with it, and nowhere else.
            const json stage = ReadJson(pack / "maps" / (song->id + ".stage.json"));
            // The art's name comes from the stage description inside the finished pack. Its
            // picture and its atlas text both have to be indexed.
            const std::string art = stage.value("art", "");
            EXPECT_TRUE(pathOf.contains(art + ".png") && pathOf.contains(art + ".xml")) << art;
            EXPECT_FALSE(fs::exists(tools_test::BuildAssetsDir() / (art + ".png"))) << art;
        }
    }
}

}  // namespace
