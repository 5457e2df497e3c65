/*
 * Builds short tracks of tone bursts in memory and uses them first to check the lag measurement,
 * then to check MP3 encoding with it. The order matters for reading a failure: the round trip
 * relies on the measured lag, so a fault there shows up in both places. Files go to a per-process
 * folder that is created before a test body and removed after it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <iterator>

#include "songtool/audio_alignment.hpp"
#include "songtool/audio_file.hpp"
#include "songtool/mp3_encoder.hpp"

namespace {

namespace fs = std::filesystem;
using songtool::StereoBuffer;

// Silence, then short decaying tone bursts: a track whose start is easy to place.
StereoBuffer Bursts(size_t frames, size_t firstBurst) {
    StereoBuffer track(frames);
    for (size_t start = firstBurst; start < frames; start += 11025) {
        // A burst lasts 4000 frames and the next starts 11025 later, so bursts never overlap. The
        // envelope is down to exp(-4.4), about 1%, by the cut, which keeps the end from sounding
        // like a new attack.
        for (size_t i = 0; i < 4000 && start + i < frames; ++i) {
            const float s = 0.5f * std::sin(float(i) * 0.07f) * std::exp(-float(i) / 900.0f);
            track.Add(start + i, s, s);
        }
    }
    return track;
}

StereoBuffer Shifted(const StereoBuffer& track, size_t frames) {
    StereoBuffer shifted(track.Frames());
    // The length stays the same, so the last frames of the input drop off the end. Adding to i
    // instead of subtracting from the length avoids unsigned wraparound when the shift exceeds the
    // track.
    for (size_t i = 0; i + frames < track.Frames(); ++i) {
        shifted.Add(i + frames, track.samples[i * 2], track.samples[i * 2 + 1]);
    }
    return shifted;
}

TEST(AudioAlignment, FindsTheShiftBetweenTwoTracks) {
    const StereoBuffer track = Bursts(44100, 5000);
    EXPECT_EQ(songtool::MeasureLagFrames(track, track, 500), 0);
    // A positive lag means the second track is late. The last argument bounds the search, here
    // 1323 frames or 30 ms at 44100 Hz, so 1105 lies inside it.
    EXPECT_EQ(songtool::MeasureLagFrames(track, Shifted(track, 1105), 1323),
              1105);  // a typical encoder delay
    EXPECT_EQ(songtool::MeasureLagFrames(Shifted(track, 300), track, 1323), -300);
    EXPECT_EQ(songtool::MeasureLagFrames(StereoBuffer(1000), track, 100), 0);  // silent reference
}

class Mp3Encoder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("br_mp3_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    size_t FilesInDir() const {
        // The empty braces become a default-constructed iterator, which is the end of a directory
        // listing.
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    fs::path dir_;
};

TEST_F(Mp3Encoder, EncodedTrackDecodesWithItsLengthAndStart) {
    const StereoBuffer track = Bursts(3 * 44100 + 123, 7000);
    const fs::path out = dir_ / "bursts.mp3";
    songtool::EncodeMp3(track, out, "lame");
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(FilesInDir(), 1u) << "temporary files left behind";
    const StereoBuffer decoded = songtool::ReadAudioFile(out);
    // The length may differ by 5 ms, but the start below must match to the frame.
    EXPECT_NEAR(double(decoded.Frames()), double(track.Frames()), 0.005 * songtool::kSampleRate);
    EXPECT_EQ(songtool::MeasureLagFrames(track, decoded, 1323), 0);
}

TEST_F(Mp3Encoder, FailureLeavesNoFile) {
    EXPECT_THROW(songtool::EncodeMp3(Bursts(44100, 0), dir_ / "x.mp3", "/nonexistent/lame"),
                 songtool::EncodeError);
    // Unlike the path above, this program starts but exits with a failure status, so both ways of
    // failing are covered.
    EXPECT_THROW(songtool::EncodeMp3(Bursts(44100, 0), dir_ / "x.mp3", "false"),
                 songtool::EncodeError);
    EXPECT_EQ(FilesInDir(), 0u);
    EXPECT_THROW(songtool::ReadAudioFile(dir_ / "missing.mp3"), songtool::AudioFileError);
}

}  // namespace
