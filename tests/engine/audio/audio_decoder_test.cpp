/*
 * Writes known sines to a temporary folder, decodes them and checks the resulting clip against the
 * SineSpec that produced the file. A table of formats drives one shared test, so its expectations
 * come from the row and not from constants in the body. The other tests damage or withhold bytes:
 * input that gives no clip, memory input compared with file input, and headers that misstate the
 * length. Log checks only see what is written while a LogCapture is alive, so the captures are
 * opened before the decode they watch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "audio_files.hpp"
#include "audio_test_clips.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/core/log.hpp"

namespace eng::testing {
namespace {

// One row of the format table. The stem of `file` is the clip name the test expects, and its
// extension becomes the name of the test instance, so a second .wav row would clash with the
// first.
struct DecodeCase {
    const char* file;
    SineSpec spec;
    double lengthTolerance;  // seconds; MP3 frames round the length
};

class DecodeFormats : public ::testing::TestWithParam<DecodeCase> {};

// Zero crossings of the left channel per second: twice the frequency, whatever the file's rate.
double CrossingsPerSecond(const AudioClip& clip) {
    // Samples are interleaved, so frame i has its left value at index 2 * i. The loop starts at 1
    // because each step compares a frame with the one before it; a sample of exactly zero counts
    // as positive.
    const auto samples = clip.Samples();
    int crossings = 0;
    for (std::int64_t i = 1; i < clip.Frames(); ++i)
        if ((samples[static_cast<std::size_t>(2 * i - 2)] < 0) !=
            (samples[static_cast<std::size_t>(2 * i)] < 0))
            ++crossings;
    return crossings / clip.Length();
}

TEST_P(DecodeFormats, DecodesToStereoSixteenBitAtTheFilesOwnRate) {
    const DecodeCase& c = GetParam();
    TempAudioFolder folder;
    const auto path = folder / c.file;
    ASSERT_TRUE(WriteSine(path, c.spec));

    const auto clip = DecodeAudioFile(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).stem().string());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), c.spec.sampleRate);
    EXPECT_EQ(clip->Frames(), static_cast<std::int64_t>(clip->Samples().size() / 2));
    EXPECT_NEAR(clip->Length(), c.spec.seconds, c.lengthTolerance);
    // 440 Hz should give about 880 crossings per second. This ties the samples to the reported
    // rate: 48000 Hz data labelled 44100 would give about 808 and fail.
    EXPECT_NEAR(CrossingsPerSecond(*clip), 2 * c.spec.frequency, 4.0);

    // Mono gives two equal channels; stereo keeps its two (here the second is inverted).
    double energy = 0.0;
    for (std::int64_t i = 0; i < clip->Frames(); ++i) {
        const float left = clip->Sample(static_cast<std::size_t>(2 * i));
        const float right = clip->Sample(static_cast<std::size_t>(2 * i + 1));
        // ASSERT stops at the first bad frame; EXPECT would report tens of thousands of them.
        ASSERT_NEAR(right, c.spec.channels == 1 ? left : -left, 1e-3f) << "frame " << i;
        energy += left * left;
    }
    // The RMS of a sine is its amplitude divided by the square root of two, so 0.5 gives about
    // 0.354. A decoder that scaled samples wrongly would keep the crossings right but miss this.
    const double rms = std::sqrt(energy / static_cast<double>(clip->Frames()));
    EXPECT_NEAR(rms, c.spec.amplitude / std::sqrt(2.0), 0.02);
}

// The tolerance is in seconds: 1e-4 is about 4 frames at 44100 Hz, while the MP3 row's 0.06 allows
// about 2646.
INSTANTIATE_TEST_SUITE_P(
    Files, DecodeFormats,
    ::testing::Values(
        DecodeCase{"mono44.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1.0}, 1e-4},
        DecodeCase{"stereo48.flac", {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 1.0}, 1e-4},
        DecodeCase{"song.mp3", {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 2.0}, 0.06}),
    [](const auto& test) {
        return std::filesystem::path(test.param.file).extension().string().substr(1);
    });

TEST(AudioDecoder, MissingEmptyAndGarbageFilesGiveOneLineAndNoClip) {
    TempAudioFolder folder;
    WriteBytes(folder / "empty.wav", {});
    // Not empty, so it has to be refused for its content and not for its size.
    WriteBytes(folder / "garbage.mp3", std::vector<char>(4000, 'x'));
    const struct {
        const char* file;
        const char* line;
    } cases[] = {{"missing.mp3", "Audio clip :: file not found :: "},
                 {"empty.wav", "Audio clip :: empty file :: "},
                 {"garbage.mp3", "Audio clip :: not an audio file :: "}};
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the count of one line from including earlier cases.
        LogCapture capture;
        EXPECT_FALSE(DecodeAudioFile(folder / c.file)) << c.file;
        // Must be fatal, because the next checks index Lines()[0].
        ASSERT_EQ(capture.Lines().size(), 1u) << c.file;
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(capture.Contains(c.line)) << capture.Lines()[0].text;
        EXPECT_TRUE(capture.Contains(c.file)) << capture.Lines()[0].text;
    }
    LogCapture capture;
    EXPECT_FALSE(DecodeAudioMemory("nothing", {}));
    EXPECT_TRUE(capture.Contains("Audio clip :: empty file :: memory :: nothing"));
}

TEST(AudioDecoder, MemoryDecodesLikeTheFile) {
    TempAudioFolder folder;
    const auto path = folder / "beat.flac";
    ASSERT_TRUE(WriteSine(path, {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 0.5}));
    const std::vector<char> bytes = ReadBytes(path);
    const auto fromFile = DecodeAudioFile(path);
    const auto fromMemory =
        DecodeAudioMemory("beat", std::as_bytes(std::span(bytes.data(), bytes.size())));
    ASSERT_TRUE(fromFile && fromMemory);
    EXPECT_EQ(fromMemory->Name(), "beat");
    // Equal frame counts are needed before the comparison below, since this form of std::equal
    // reads as many samples from the second clip as the first one has.
    ASSERT_EQ(fromMemory->Frames(), fromFile->Frames());
    EXPECT_TRUE(std::equal(fromFile->Samples().begin(), fromFile->Samples().end(),
                           fromMemory->Samples().begin()));
}

TEST(AudioDecoder, FilesWhoseHeaderLiesAboutTheLengthAreReadToTheirEnd) {
    TempAudioFolder folder;
    // A VBR MP3 without its length tag: the header's estimate is a fraction of the real length.
    const auto tagged = folder / "tagged.mp3";
    ASSERT_TRUE(WriteSine(tagged, {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 3.0}));
    std::vector<char> bytes = ReadBytes(tagged);
    bool stripped = false;
    // The bound keeps the four-byte compare inside the buffer and the search within the first 4096
    // bytes, away from the audio further on.
    for (std::size_t i = 0; i + 4 < std::min<std::size_t>(bytes.size(), 4096); ++i) {
        if (std::memcmp(&bytes[i], "Xing", 4) == 0 || std::memcmp(&bytes[i], "Info", 4) == 0) {
            // Zeroed in place and not erased, so the MP3 frame that holds the tag keeps its size.
            std::memset(&bytes[i], 0, 4);
            stripped = true;
        }
    }
    // Without this check a file that never had a tag would pass and prove nothing.
    ASSERT_TRUE(stripped);
    WriteBytes(folder / "untagged.mp3", bytes);
    LogCapture capture;
    const auto untagged = DecodeAudioFile(folder / "untagged.mp3");
    ASSERT_TRUE(untagged);
    // Without the tag the encoder's delay and padding stay in: a little longer, never shorter.
    EXPECT_GE(untagged->Length(), 2.99);
    EXPECT_LE(untagged->Length(), 3.1);
    EXPECT_FALSE(capture.Contains("Audio clip"));

    // A WAV cut short: its header promises twice the data there is.
    const auto whole = folder / "whole.wav";
    ASSERT_TRUE(WriteSine(whole, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, 1.0}));
    bytes = ReadBytes(whole);
    // One second at 48000 Hz is 96000 bytes of samples; dropping 48000 leaves 24000 frames, hence
    // the 0.5 s expected below.
    bytes.resize(bytes.size() - 48000);  // half of the 16-bit mono data
    WriteBytes(folder / "cut.wav", bytes);
    const auto cut = DecodeAudioFile(folder / "cut.wav");
    ASSERT_TRUE(cut);
    EXPECT_NEAR(cut->Length(), 0.5, 1e-3);
    // The capture opened before the first decode is still running, so neither odd file may have
    // logged a clip message.
    EXPECT_FALSE(capture.Contains("Audio clip"));
}

}  // namespace
}  // namespace eng::testing
