// The song tool's sound effects and looping music, and the clips this build made of them for the
// game: every sound the game plays by name is there, short, clean and at its level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "songtool/audio_file.hpp"
#include "songtool/music_loop.hpp"
#include "songtool/song_description.hpp"
#include "songtool/sound_effects.hpp"
#include "tools_test_support.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The loudest sample of both channels by size, so a negative swing counts like a positive one. An
// empty buffer gives 0.
float Peak(const songtool::StereoBuffer& audio) {
    float peak = 0;
    for (float s : audio.samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

// The first frame louder than a whisper, in seconds.
double Onset(const songtool::StereoBuffer& audio) {
    // The samples are interleaved, left then right, so frame i lies at i * 2 and i * 2 + 1. One
    // channel above 0.01 is enough to count as sound.
    for (size_t i = 0; i < audio.Frames(); ++i)
        if (std::abs(audio.samples[i * 2]) > 0.01f || std::abs(audio.samples[i * 2 + 1]) > 0.01f)
            return static_cast<double>(i) / songtool::kSampleRate;
    // A silent buffer has no onset. The huge value makes each "starts at once" check fail instead
    // of passing on silence.
    return 1e9;
}

// An effect of one tone with the given wave and notes.
json OneTone(const char* wave, json notes) {
    // json::array is spelled out because nlohmann reads a bare brace list of string-led pairs as
    // an object. The effect is called "x" and valid apart from what the caller passes, so the
    // error a case expects comes from its wave or notes.
    return {
        {"effects",
         {{"x", {{"peak", 0.5}, {"tones", json::array({{{"wave", wave}, {"notes", notes}}})}}}}}};
}

TEST(SoundEffects, ABadDescriptionNamesTheFieldAtFault) {
    const json note = json::array({"A5", 0, 0.1});
    const json tone = {{"wave", "square"}, {"notes", json::array({note})}};
    // Each case pairs a broken document with a piece of text that the error must contain: the path
    // of the member at fault or the words of the complaint. Indexes count from 0, so notes[0][0]
    // is the pitch of the first note.
    const struct {
        json document;
        std::string field;
    } cases[] = {
        {json::object(), "effects"},
        {{{"effects", json::object()}}, "has no effect"},
        {{{"effects", {{"a/b", {{"peak", 0.5}, {"tones", json::array({tone})}}}}}}, "effects.a/b"},
        {{{"effects", {{"x", {{"tones", json::array({tone})}}}}}}, "effects.x: missing \"peak\""},
        {{{"effects", {{"x", {{"peak", 1.5}, {"tones", json::array({tone})}}}}}}, "effects.x.peak"},
        {{{"effects", {{"x", {{"peak", 0.5}}}}}}, "no tones and no noise"},
        {OneTone("sine", json::array({note})), "effects.x.tones[0].wave"},
        {OneTone("saw", json::array({json::array({"H5", 0, 0.1})})),
         "effects.x.tones[0].notes[0][0]"},
        {OneTone("saw", json::array({json::array({"A5", 0})})), "effects.x.tones[0].notes[0]"},
        {OneTone("saw", json::array()), "needs at least one note"},
        {OneTone("saw", json::array({json::array({"A5", 2.5, 1})})), "lasts more than"},
        {{{"effects", {{"x", {{"peak", 0.5}, {"noise", json::array({json::object()})}}}}}},
         "effects.x.noise[0]"},
    };
    for (const auto& c : cases) {
        // Getting past ParseEffects means that the document was accepted, which is a failure.
        // ADD_FAILURE does not leave the test, so the remaining cases still run. An exception of
        // another type is not caught here and fails the test through gtest.
        try {
            songtool::ParseEffects(c.document);
            ADD_FAILURE() << "accepted " << c.document.dump();
        } catch (const songtool::DescriptionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos)
                << error.what() << " should name " << c.field;
        }
    }
}

TEST(SoundEffects, AnEffectStartsAtOnceEndsInSilenceAndPeaksAtItsLevel) {
    // Two notes back to back, 0 to 0.05 s and 0.05 to 0.1 s, under a 0.01 s burst of noise. Tones
    // and noise together must still peak at 0.6.
    const json document = {
        {"effects",
         {{"blip",
           {{"peak", 0.6},
            {"tones", json::array({{{"wave", "square"},
                                    {"notes", json::array({json::array({"A5", 0, 0.05}),
                                                           json::array({"E6", 0.05, 0.05})})}}})},
            {"noise", json::array({{{"length", 0.01}, {"gain", 0.2}}})}}}}}};
    const std::vector<songtool::SoundEffect> effects = songtool::ParseEffects(document);
    // ASSERT rather than EXPECT, because effects[0] is read next and an empty list would make that
    // undefined.
    ASSERT_EQ(effects.size(), 1u);
    const songtool::StereoBuffer audio = songtool::RenderEffect(effects[0]);
    EXPECT_NEAR(Peak(audio), 0.6f, 1e-4f);
    EXPECT_LT(Onset(audio), 0.002);
    // The last two samples are the right and left channel of the final frame. Both must be exactly
    // zero, not just small, so that the clip cannot end in a step.
    EXPECT_EQ(audio.samples.back(), 0.0f);
    EXPECT_EQ(audio.samples[audio.samples.size() - 2], 0.0f);
    // Notes 0.1 s long, the default release 0.05 s and the end fade.
    EXPECT_NEAR(static_cast<double>(audio.Frames()) / songtool::kSampleRate, 0.155, 0.002);
    // Rendering the same effect again must give the same samples bit for bit, so its noise has to
    // come from a repeatable source.
    EXPECT_EQ(songtool::RenderEffect(effects[0]).samples, audio.samples) << "deterministic";
}

TEST(SoundEffects, MusicFoldedIntoALoopCarriesItsTailOntoItsStart) {
    // Frame i holds i + 1 in both channels, so a sum shows which frames were added together.
    songtool::StereoBuffer track(10);
    for (size_t i = 0; i < 10; ++i)
        track.samples[i * 2] = track.samples[i * 2 + 1] = static_cast<float>(i + 1);
    const songtool::StereoBuffer loop = songtool::FoldIntoLoop(track, 7);
    ASSERT_EQ(loop.Frames(), 7u);
    // Folding 10 frames into 7 lays frames 7, 8 and 9 (values 8, 9, 10) over frames 0, 1 and 2.
    // Sample 4 is the left of frame 2, so 3 + 10. Sample 6 is frame 3, the first without a tail,
    // and sample 13 is the right of frame 6.
    EXPECT_EQ(loop.samples[0], 1.0f + 8.0f);
    EXPECT_EQ(loop.samples[4], 3.0f + 10.0f);
    EXPECT_EQ(loop.samples[6], 4.0f);
    EXPECT_EQ(loop.samples[13], 7.0f);
    // A loop longer than the track: sample 22 is the left of frame 11, past the 10 frames there
    // are.
    EXPECT_EQ(songtool::FoldIntoLoop(track, 12).samples[22], 0.0f) << "padded with silence";
}

// Every clip the game plays by name, and the longest it may be.
TEST(SoundEffects, TheBuildMadeEverySoundTheGamePlaysShortCleanAndAtItsLevel) {
    // The names are file names without the extension, and a limit is in seconds. A sound added to
    // the list is checked for length, onset, level and ending by the loop below.
    const struct {
        const char* name;
        double maxSeconds;
    } clips[] = {
        {"intro1", 0.3},    {"intro2", 0.3},       {"intro3", 0.3},     {"intro4", 0.3},
        {"intro5", 0.5},    {"missnote1", 0.3},    {"missnote2", 0.3},  {"missnote3", 0.3},
        {"gameOverEnd", 2}, {"confirmMenu", 0.5},  {"clickText", 0.15}, {"se_bt", 0.15},
        {"se_bt_ok", 0.3},  {"se_bt_cancel", 0.3},
    };
    const fs::path audio = tools_test::BuildAssetsDir() / "Audio";
    for (const auto& clip : clips) {
        const fs::path file = audio / (std::string(clip.name) + ".wav");
        // Stops the whole test at a missing clip, since the next line has to read it.
        ASSERT_TRUE(fs::exists(file)) << file;
        const songtool::StereoBuffer sound = songtool::ReadAudioFile(file);
        const double seconds = static_cast<double>(sound.Frames()) / songtool::kSampleRate;
        EXPECT_LE(seconds, clip.maxSeconds) << clip.name;
        EXPECT_LT(Onset(sound), 0.005) << clip.name << " starts late";
        // The two peak limits leave a band from 0.5 up to just below 0.99: loud enough to hear,
        // with some room left below full scale.
        EXPECT_GE(Peak(sound), 0.5f) << clip.name << " is too quiet";
        EXPECT_LT(Peak(sound), 0.99f) << clip.name << " clips";
        // The clip is read back from a file, so its end is compared with a small tolerance and not
        // with exact zero.
        EXPECT_LT(std::abs(sound.samples.back()), 1e-3f) << clip.name << " ends in a click";
    }

    // The menu music: its description's bars exactly, and no jump where it wraps around.
    const songtool::SongDescription theme =
        songtool::LoadDescription(tools_test::SourceDir() / "tools/sounds/menu_theme.json");
    const songtool::StereoBuffer music = songtool::ReadAudioFile(audio / "menuTheme.mp3");
    // Beats times 60 over beats per minute gives seconds: 64 beats at 120 would be 32 s. Music
    // that is longer or shorter by more than 5 ms would drift from its bars at each repeat.
    EXPECT_NEAR(static_cast<double>(music.Frames()) / songtool::kSampleRate,
                theme.TotalBeats() * 60.0 / theme.bpm, 0.005);
    // Guards the indexing below, which needs a first and a last frame and at least one step
    // between neighbours.
    ASSERT_GT(music.Frames(), 2u);
    float largestStep = 0;
    // The largest change between neighbouring frames of the left channel, found inside the music
    // itself. It serves as the measure of a normal step.
    for (size_t i = 1; i < music.Frames(); ++i)
        largestStep =
            std::max(largestStep, std::abs(music.samples[i * 2] - music.samples[(i - 1) * 2]));
    // The step from the last frame back to the first, left channel again, may be no larger than
    // one that already occurs within the music. That avoids a fixed limit that would depend on the
    // tune.
    EXPECT_LE(std::abs(music.samples[0] - music.samples[music.samples.size() - 2]), largestStep);
    EXPECT_GT(Peak(music), 0.2f);
    EXPECT_LT(Peak(music), 1.0f);
}

}  // namespace
