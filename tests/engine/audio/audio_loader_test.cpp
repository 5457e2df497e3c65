/*
 * Follows load requests from the moment they are queued until they complete, in both loading
 * modes. Requests only become done through the loader's Update(): one call is enough in
 * Deterministic mode, while Background mode is polled until the worker has decoded. The fixture
 * writes a one-second theme.flac for every test, and the requests are held as shared pointers that
 * can outlive the loader.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio_files.hpp"
#include "audio_test_clips.hpp"
#include "engine/audio/audio_loader.hpp"
#include "engine/core/log.hpp"

namespace eng::testing {
namespace {

class AudioLoading : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without its file.
    void SetUp() override {
        ASSERT_TRUE(
            WriteSine(folder / "theme.flac", {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 2, 1.0}));
    }
    // Belongs to the fixture, so it outlives the loaders in the test bodies and the file stays
    // there while they work.
    TempAudioFolder folder;
};

TEST_F(AudioLoading, DeterministicRequestsCompleteOnTheFirstUpdate) {
    AudioLoader loader(ClipLoading::Deterministic);
    const auto request = loader.LoadAsync(folder / "theme.flac");
    const std::vector<char> bytes = ReadBytes(folder / "theme.flac");
    const auto fromMemory = loader.LoadFromMemoryAsync(
        "copy",
        std::vector<std::byte>(reinterpret_cast<const std::byte*>(bytes.data()),
                               reinterpret_cast<const std::byte*>(bytes.data() + bytes.size())));
    const auto missing = loader.LoadAsync(folder / "absent.mp3");
    EXPECT_EQ(request->Name(), "theme");
    // Even in Deterministic mode LoadAsync() does not finish the work itself, so callers meet the
    // same order of events in both modes.
    EXPECT_FALSE(request->IsDone());
    EXPECT_LT(request->Progress(), 1.0f);

    // Opened after the requests are queued, so the count below also shows that the missing file is
    // reported during Update().
    LogCapture capture;
    loader.Update();
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Clip());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    EXPECT_NEAR(request->Clip()->Length(), 1.0, 1e-4);
    ASSERT_TRUE(fromMemory->IsDone() && fromMemory->Clip());
    EXPECT_EQ(fromMemory->Clip()->Name(), "copy");
    EXPECT_EQ(fromMemory->Clip()->Frames(), request->Clip()->Frames());
    // A failed request is done too, without a clip, and the log says why once.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Clip());
    EXPECT_EQ(capture.Count("file not found"), 1);
}

TEST_F(AudioLoading, BackgroundRequestsDecodeOnTheWorkerAndCompleteOnUpdate) {
    AudioLoader loader(ClipLoading::Background);
    const auto request = loader.LoadAsync(folder / "theme.flac");
    const auto dropped = loader.LoadAsync(folder / "theme.flac");
    loader.LoadAsync(folder / "theme.flac");  // nobody holds it: cancelled quietly
    // The worker cannot complete a request by itself, so Update() is called on each turn. The
    // bound, at least ten seconds of sleeping, turns a stuck worker into a failure instead of a
    // hang.
    for (int i = 0; i < 10000 && !request->IsDone(); ++i) {
        loader.Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request->IsDone());
    ASSERT_TRUE(request->Clip());
    EXPECT_EQ(request->Clip()->SampleRate(), 44100);  // the file's own rate
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    // At once, too.
    const auto now = loader.Load(folder / "theme.flac");
    ASSERT_TRUE(now);
    EXPECT_EQ(now->Frames(), request->Clip()->Frames());
}

TEST_F(AudioLoading, ALoaderGoingAwayWithWorkQueuedStopsCleanly) {
    auto loader = std::make_unique<AudioLoader>(ClipLoading::Background);
    std::vector<std::shared_ptr<AudioClipRequest>> requests;
    for (int i = 0; i < 8; ++i)
        requests.push_back(loader->LoadAsync(folder / "theme.flac"));
    // Destroys the loader while the requests are still held. None may turn done, even if the
    // worker had already decoded some, because no Update() ran to complete them.
    loader.reset();
    for (const auto& request : requests)
        EXPECT_FALSE(request->IsDone());
}

}  // namespace
}  // namespace eng::testing
