/*
 * Turns each background load into a job that one thread decodes and the main thread collects.
 * Enqueue lists the request in pending_ and, in background mode, also queues its job for RunWorker
 * under the mutex. Run publishes the result through `finished`, and Update then moves it into the
 * request. In deterministic mode Update calls Run itself. The two blocking loads skip all this and
 * decode on the caller's thread.
 */
#include "engine/audio/audio_loader.hpp"

#include <algorithm>
#include <atomic>
#include <utility>

namespace eng {

struct AudioClipRequest::Job {
    std::string name;
    std::filesystem::path path;  // empty when decoding from bytes
    std::vector<std::byte> bytes;
    bool streamed = false;
    DecodeProgress progress;
    std::shared_ptr<const AudioClip> result;  // written by the decoding thread before `finished`
    std::atomic<bool> finished{false};

    void Run() {
        if (streamed) {
            result = OpenStreamedAudioFile(path, &progress);
        } else {
            result = path.empty() ? DecodeAudioMemory(name, bytes, &progress)
                                  : DecodeAudioFile(path, &progress);
        }
        bytes = {};
        // Pairs with the acquire load in Update: a main thread that reads true also sees the
        // result written above.
        finished.store(true, std::memory_order_release);
    }
};

// Reads the name before the pointer is moved away, which holds only while name_ is declared ahead
// of job_.
AudioClipRequest::AudioClipRequest(std::shared_ptr<Job> job)
    : name_(job->name), job_(std::move(job)) {}

float AudioClipRequest::Progress() const {
    if (done_) return 1.0f;
    // A fully read input has fraction 1 before Update has collected it, so the cap shows 0.99
    // until done_ is set.
    return std::min(job_->progress.fraction.load(std::memory_order_relaxed), 0.99f);
}

AudioLoader::AudioLoader(ClipLoading mode) : mode_(mode) {}

AudioLoader::~AudioLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Cancelling lets a decode in progress end early, which shortens the join below.
        for (auto& request : pending_)
            request->job_->progress.cancelled = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<const AudioClip> AudioLoader::Load(const std::filesystem::path& path) const {
    return DecodeAudioFile(path);
}

std::shared_ptr<const AudioClip> AudioLoader::LoadFromMemory(
    std::string name, std::span<const std::byte> bytes) const {
    return DecodeAudioMemory(std::move(name), bytes);
}

std::shared_ptr<AudioClipRequest> AudioLoader::LoadAsync(const std::filesystem::path& path) {
    auto job = std::make_shared<Job>();
    job->name = ClipNameFromPath(path);
    job->path = path;
    return Enqueue(std::move(job));
}

std::shared_ptr<AudioClipRequest> AudioLoader::LoadStreamedAsync(
    const std::filesystem::path& path) {
    auto job = std::make_shared<Job>();
    job->name = ClipNameFromPath(path);
    job->path = path;
    job->streamed = true;
    return Enqueue(std::move(job));
}

std::shared_ptr<AudioClipRequest> AudioLoader::LoadFromMemoryAsync(std::string name,
                                                                   std::vector<std::byte> bytes) {
    auto job = std::make_shared<Job>();
    job->name = std::move(name);
    job->bytes = std::move(bytes);
    return Enqueue(std::move(job));
}

std::shared_ptr<AudioClipRequest> AudioLoader::Enqueue(std::shared_ptr<Job> job) {
    std::shared_ptr<AudioClipRequest> request(new AudioClipRequest(job));
    pending_.push_back(request);
    if (mode_ == ClipLoading::Background) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
        }
        // The worker starts with the first background request. The job is queued already, so the
        // wait's condition finds it even if the notify comes first.
        if (!worker_.joinable()) worker_ = std::thread([this] { RunWorker(); });
        wake_.notify_one();
    }
    return request;
}

void AudioLoader::Update() {
    // Requests are completed in the order they were made, in both modes.
    std::erase_if(pending_, [&](const std::shared_ptr<AudioClipRequest>& request) {
        Job& job = *request->job_;
        // Only pending_ still holds this request. In background mode the entry stays until its job
        // has finished; in deterministic mode it goes at once, undecoded.
        if (request.use_count() == 1) {
            job.progress.cancelled = true;
            return mode_ == ClipLoading::Deterministic ||
                   job.finished.load(std::memory_order_acquire);
        }
        if (mode_ == ClipLoading::Deterministic) job.Run();
        if (!job.finished.load(std::memory_order_acquire)) return false;
        request->clip_ = std::move(job.result);
        request->done_ = true;
        return true;
    });
}

void AudioLoader::RunWorker() {
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Tested before the queue is read, so jobs still waiting at shut-down are dropped
            // undecoded.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so Enqueue does not wait for a decode.
        job->Run();
    }
}

}  // namespace eng
