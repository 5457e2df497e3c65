#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "audio_files.hpp"
#include "audio_test_clips.hpp"
#include "engine/audio/audio_decoder.hpp"
#include "engine/audio/audio_loader.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/clip_stream.hpp"
#include "engine/core/log.hpp"

namespace eng::testing {
namespace {

constexpr int kFormatMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// Longer than a stream's window, so that reading on and seeking back both replace blocks.
constexpr double kSeconds = 5.0;

// An MP3 without its length tag: libsndfile only finds its end by reading through it.
bool StripLengthTag(std::vector<char>& bytes) {
    bool stripped = false;
    for (std::size_t i = 0; i + 4 < std::min<std::size_t>(bytes.size(), 4096); ++i)
        if (std::memcmp(&bytes[i], "Xing", 4) == 0 || std::memcmp(&bytes[i], "Info", 4) == 0) {
            std::memset(&bytes[i], 0, 4);
            stripped = true;
        }
    return stripped;
}

// Frames [from, from + count) as the stream gives them, refilled from `from` wherever its window
// does not reach yet.
std::vector<std::int16_t> StreamedFrames(ClipStream& stream, std::int64_t from,
                                         std::int64_t count) {
    std::vector<std::int16_t> out;
    for (std::int64_t frame = from; frame < from + count; ++frame) {
        std::int64_t last = 0;
        const std::int16_t* samples = stream.At(frame, last);
        if (!samples) {
            stream.Want(static_cast<double>(frame));
            stream.Fill(ClipStream::kBlocks);
            samples = stream.At(frame, last);
        }
        if (!samples) {
            ADD_FAILURE() << "frame " << frame << " is not decoded after a fill";
            return out;
        }
        out.insert(out.end(), samples, samples + 2);
    }
    return out;
}

std::vector<std::int16_t> WholeFrames(const AudioClip& clip, std::int64_t from,
                                      std::int64_t count) {
    const auto samples = clip.Samples();
    return {samples.begin() + 2 * from, samples.begin() + 2 * (from + count)};
}

struct StreamCase {
    const char* file;
    SineSpec spec;
    bool stripTag;           // an MP3 whose end is found only by reading through it
    SoundFileAccess access;  // how the stream seeks
};

class StreamedFormats : public ::testing::TestWithParam<StreamCase> {};

TEST_P(StreamedFormats, GiveTheWholeDecodesSamplesReadOnAndAfterSeeks) {
    const StreamCase& c = GetParam();
    TempAudioFolder folder;
    const auto path = folder / c.file;
    ASSERT_TRUE(WriteSine(path, c.spec));
    if (c.stripTag) {
        std::vector<char> bytes = ReadBytes(path);
        ASSERT_TRUE(StripLengthTag(bytes));
        WriteBytes(path, bytes);
    }
    const auto whole = DecodeAudioFile(path);
    const auto streamed = OpenStreamedAudioFile(path);
    ASSERT_TRUE(whole && streamed);
    ASSERT_TRUE(streamed->IsStreamed());
    EXPECT_TRUE(streamed->Samples().empty());
    EXPECT_EQ(streamed->Name(), whole->Name());
    EXPECT_EQ(streamed->SampleRate(), whole->SampleRate());
    ASSERT_EQ(streamed->Frames(), whole->Frames());
    EXPECT_EQ(streamed->Encoded()->access, c.access);

    const std::int64_t frames = whole->Frames();
    ClipStream stream(streamed);
    EXPECT_EQ(StreamedFrames(stream, 0, frames), WholeFrames(*whole, 0, frames));

    // Forward and back, onto block edges and the last frames.
    const std::int64_t block = ClipStream::kBlockFrames;
    for (const std::int64_t at : {frames / 2, std::int64_t{0}, frames - 1, block - 1,
                                  frames - block - 1, std::int64_t{1}, 3 * block}) {
        const std::int64_t count = std::min<std::int64_t>(2 * block + 7, frames - at);
        stream.Want(static_cast<double>(at));
        stream.Fill(ClipStream::kBlocks);
        EXPECT_EQ(StreamedFrames(stream, at, count), WholeFrames(*whole, at, count))
            << "from frame " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, StreamedFormats,
    ::testing::Values(
        StreamCase{"pcm.wav",
                   {SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 2, kSeconds},
                   false,
                   SoundFileAccess::Seekable},
        // Finer than 16 bits: dithered, so a seek must pick the dither up where it stands.
        StreamCase{"fine.flac",
                   {SF_FORMAT_FLAC | SF_FORMAT_PCM_24, kRate, 1, kSeconds},
                   false,
                   SoundFileAccess::Seekable},
        StreamCase{
            "tagged.mp3", {kFormatMp3, kRate, 2, kSeconds}, false, SoundFileAccess::Sequential},
        StreamCase{
            "untagged.mp3", {kFormatMp3, kRate, 2, kSeconds}, true, SoundFileAccess::Sequential}),
    [](const ::testing::TestParamInfo<StreamCase>& param) {
        return std::filesystem::path(param.param.file).stem().string();
    });

// A mixer driven by hand as a device would drive it, with the streams filled before each buffer
// as a silent mixer fills them.
class StreamedPlayback : public ::testing::Test {
protected:
    static MixerSettings Settings(ManualTimer& timer) {
        MixerSettings settings = TestMixerSettings(timer);
        settings.streamWorker = false;
        return settings;
    }

    void SetUp() override {
        const auto path = folder / "song.wav";
        ASSERT_TRUE(WriteSine(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 2, kSeconds}));
        whole = DecodeAudioFile(path);
        streamed = OpenStreamedAudioFile(path);
        ASSERT_TRUE(whole && streamed && streamed->IsStreamed());
    }

    std::vector<float> Render(Mixer& mixer, bool fill = true) {
        if (fill) mixer.FillStreams();
        return RenderFrames(mixer, 512);
    }

    static bool Silent(const std::vector<float>& out) {
        return std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; });
    }

    TempAudioFolder folder;
    std::shared_ptr<const AudioClip> whole, streamed;
    ManualTimer timer;
};

TEST_F(StreamedPlayback, PlaysPausesSeeksAndEndsLikeTheWholeClip) {
    Mixer wholeMixer(Settings(timer)), streamedMixer(Settings(timer));
    AudioSource wholeSource(wholeMixer), streamedSource(streamedMixer);
    wholeSource.SetClip(whole);
    streamedSource.SetClip(streamed);
    EXPECT_EQ(streamedSource.Clip()->Length(), whole->Length());

    const auto both = [&](auto action) {
        action(wholeSource);
        action(streamedSource);
    };
    const auto compare = [&](int buffers, const char* step) {
        for (int b = 0; b < buffers; ++b) {
            const std::vector<float> expected = Render(wholeMixer), heard = Render(streamedMixer);
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_NEAR(heard[i], expected[i], 1e-6f) << step << ", buffer " << b;
            ASSERT_EQ(streamedSource.Time(), wholeSource.Time()) << step << ", buffer " << b;
            ASSERT_EQ(streamedSource.IsPlaying(), wholeSource.IsPlaying()) << step;
        }
    };
    both([](AudioSource& s) { s.Play(); });
    compare(20, "play");
    both([](AudioSource& s) { s.Pause(); });
    compare(3, "paused");
    both([](AudioSource& s) { s.UnPause(); });
    compare(3, "resumed");
    both([](AudioSource& s) { s.SetPitch(1.25f); });
    compare(5, "faster");
    // Restart, a jump back and one past the window ahead.
    for (const double at : {0.0, 1.5, 4.5, 0.25}) {
        both([&](AudioSource& s) { s.SetTime(at); });
        compare(4, "sought");
    }
    // Played out: the position holds at the end.
    both([](AudioSource& s) { s.SetTime(s.Clip()->Length() - 0.01); });
    compare(3, "to the end");
    EXPECT_FALSE(streamedSource.IsPlaying());
    EXPECT_DOUBLE_EQ(streamedSource.Time(), streamed->Length());
    // Past the end is the end; Play then starts over.
    both([](AudioSource& s) { s.SetTime(1000.0); });
    compare(1, "past the end");
    EXPECT_DOUBLE_EQ(streamedSource.Time(), streamed->Length());
    both([](AudioSource& s) { s.Play(); });
    compare(2, "again");
    EXPECT_TRUE(streamedSource.IsPlaying());
}

TEST_F(StreamedPlayback, AnUnderrunPlaysSilenceOnTimeAndIsLoggedOnce) {
    Mixer mixer(Settings(timer));
    AudioSource source(mixer);
    source.SetClip(streamed);
    source.Play();
    LogCapture log;

    // The window after a new clip is a refill, not an underrun.
    EXPECT_TRUE(Silent(Render(mixer, false)));
    mixer.Update();
    EXPECT_FALSE(log.Contains("fell behind"));
    EXPECT_FALSE(Silent(Render(mixer)));

    // Nobody decodes any more: the window plays out, then silence while the clock runs on.
    const int window = static_cast<int>(ClipStream::kBlocks * ClipStream::kBlockFrames / 512);
    int silentBuffers = 0;
    for (int b = 0; b < window + 20; ++b) {
        const double before = source.Time();
        if (Silent(Render(mixer, false))) ++silentBuffers;
        ASSERT_NEAR(source.Time() - before, 512.0 / kRate, 1e-9) << "buffer " << b;
        mixer.Update();
    }
    // The window was filled with the clip two buffers in.
    EXPECT_GE(silentBuffers, 21);
    EXPECT_LE(silentBuffers, 23);
    EXPECT_EQ(log.Count("Audio stream :: decoding fell behind, silence played :: song"), 1);

    // Decoding again, the sound comes back where the clock stands.
    EXPECT_FALSE(Silent(Render(mixer)));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(StreamedPlayback, AFileThatFailsPartWayGoesSilentAndStillEnds) {
    // A WAV cut short is found at load: the clip is as long as what decodes, like a whole decode.
    std::vector<char> bytes = ReadBytes(folder / "song.wav");
    bytes.resize(bytes.size() / 2);
    WriteBytes(folder / "cut.wav", bytes);
    const auto cut = OpenStreamedAudioFile(folder / "cut.wav");
    const auto cutWhole = DecodeAudioFile(folder / "cut.wav");
    ASSERT_TRUE(cut && cutWhole);
    EXPECT_EQ(cut->Frames(), cutWhole->Frames());

    // A file that fails only when played: here the clip claims the uncut length.
    auto encoded = std::make_shared<EncodedAudio>(*cut->Encoded());
    const auto failing =
        std::make_shared<const AudioClip>("failing", std::move(encoded), whole->Frames(), kRate);
    Mixer mixer(Settings(timer));
    AudioSource source(mixer);
    source.SetClip(failing);
    source.Play();
    LogCapture log;
    int buffers = 0, silentAfterCut = 0;
    const std::int64_t cutFrames = cut->Frames();
    while (source.IsPlaying() && buffers < 1000) {
        const double before = source.Time() * kRate;
        const std::vector<float> out = Render(mixer);
        if (before >= static_cast<double>(cutFrames) && Silent(out)) ++silentAfterCut;
        mixer.Update();
        ++buffers;
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_DOUBLE_EQ(source.Time(), failing->Length());
    EXPECT_EQ(buffers, static_cast<int>((whole->Frames() + 511) / 512));
    EXPECT_GE(silentAfterCut, static_cast<int>((whole->Frames() - cutFrames) / 512) - 1);
    EXPECT_EQ(log.Count("Audio stream :: the file fails part way, silence from"), 1);
    EXPECT_FALSE(log.Contains("fell behind"));
}

TEST_F(StreamedPlayback, FilesThatDoNotDecodeAreFoundAtLoad) {
    WriteBytes(folder / "garbage.mp3", std::vector<char>(4096, 'x'));
    WriteBytes(folder / "empty.mp3", {});
    const struct {
        const char* file;
        const char* line;
    } cases[] = {{"missing.mp3", "Audio clip :: file not found :: "},
                 {"empty.mp3", "Audio clip :: empty file :: "},
                 {"garbage.mp3", "Audio clip :: not an audio file :: "}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(OpenStreamedAudioFile(folder / c.file)) << c.file;
        EXPECT_TRUE(log.Contains(c.line)) << c.file;
    }

    // The loader hands out streamed clips the same way.
    AudioLoader loader(ClipLoading::Deterministic);
    const auto good = loader.LoadStreamedAsync(folder / "song.wav");
    const auto bad = loader.LoadStreamedAsync(folder / "garbage.mp3");
    LogCapture log;
    loader.Update();
    ASSERT_TRUE(good->IsDone() && bad->IsDone());
    ASSERT_TRUE(good->Clip());
    EXPECT_TRUE(good->Clip()->IsStreamed());
    EXPECT_EQ(good->Clip()->Frames(), whole->Frames());
    EXPECT_FALSE(bad->Clip());
}

TEST_F(StreamedPlayback, AStreamIsLetGoOnceTheAudioSideHas) {
    // Songs in a row must not pile up streams: each holds its clip, so the clip's count shows it.
    Mixer mixer(Settings(timer));
    {
        AudioSource replaced(mixer);
        AudioSource destroyed(mixer);
        replaced.SetClip(streamed);
        destroyed.SetClip(streamed);
        replaced.Play();
        Render(mixer);
        mixer.Update();
        EXPECT_GT(streamed.use_count(), 3);
        replaced.SetClip(nullptr);
    }
    EXPECT_GT(streamed.use_count(), 1);  // until the audio side has applied the change
    Render(mixer);
    mixer.Update();
    EXPECT_EQ(streamed.use_count(), 1);
}

TEST_F(StreamedPlayback, AStreamedClipIsNoOneShot) {
    Mixer mixer(Settings(timer));
    AudioSource source(mixer);
    LogCapture log;
    source.PlayOneShot(streamed);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("a streamed clip cannot play as a one-shot"));
}

}  // namespace
}  // namespace eng::testing
