#pragma once
// Clip loading, at once or in the background. Main thread: Load*, Load*Async, Update (once per
// frame, early, before the scene's updates). Background requests decode on one worker thread and
// are collected by Update, so a request's state only ever changes on the main thread. In
// deterministic mode (headless runs, tests) there is no worker: a request decodes during the first
// Update after it was made, so runs repeat frame for frame.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_decoder.hpp"

namespace eng {

enum class ClipLoading { Background, Deterministic };

// A clip being decoded. Poll IsDone each frame; Clip is empty until done, and stays empty when the
// input could not be decoded (the log says why).
class AudioClipRequest {
public:
    const std::string& Name() const { return name_; }
    bool IsDone() const { return done_; }
    // 0 to 1; 1 only once done.
    float Progress() const;
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

private:
    friend class AudioLoader;
    struct Job;

    explicit AudioClipRequest(std::shared_ptr<Job> job);

    std::string name_;
    std::shared_ptr<Job> job_;
    std::shared_ptr<const AudioClip> clip_;
    bool done_ = false;
};

class AudioLoader {
public:
    explicit AudioLoader(ClipLoading mode);
    ~AudioLoader();
    AudioLoader(const AudioLoader&) = delete;
    AudioLoader& operator=(const AudioLoader&) = delete;

    std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path) const;
    std::shared_ptr<const AudioClip> LoadFromMemory(std::string name,
                                                    std::span<const std::byte> bytes) const;

    std::shared_ptr<AudioClipRequest> LoadAsync(const std::filesystem::path& path);
    std::shared_ptr<AudioClipRequest> LoadFromMemoryAsync(std::string name,
                                                          std::vector<std::byte> bytes);
    // A streamed clip (OpenStreamedAudioFile): for song tracks.
    std::shared_ptr<AudioClipRequest> LoadStreamedAsync(const std::filesystem::path& path);

    // Completes the requests whose decode finished (or, in deterministic mode, decodes them).
    // A request nobody holds any more is cancelled.
    void Update();

    ClipLoading Mode() const { return mode_; }

private:
    using Job = AudioClipRequest::Job;

    std::shared_ptr<AudioClipRequest> Enqueue(std::shared_ptr<Job> job);
    void RunWorker();

    ClipLoading mode_;
    std::vector<std::shared_ptr<AudioClipRequest>> pending_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace eng
