#include "engine/audio/audio_streamer.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_stream.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

// Blocks one stream decodes before the worker turns to the next, so that a stream refilling after
// a seek does not starve another one that is playing.
constexpr int kBlocksPerTurn = 2;
// How long the worker rests once every window is full: a small share of the seconds ahead.
constexpr auto kRest = std::chrono::milliseconds(10);

}  // namespace

AudioStreamer::AudioStreamer(bool worker) {
    if (worker) worker_ = std::thread([this] { RunWorker(); });
}

AudioStreamer::~AudioStreamer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

std::shared_ptr<ClipStream> AudioStreamer::Open(std::shared_ptr<const AudioClip> clip) {
    auto stream = std::make_shared<ClipStream>(std::move(clip));
    {
        std::lock_guard lock(mutex_);
        streams_.push_back({stream});
    }
    wake_.notify_one();
    return stream;
}

void AudioStreamer::Close(const std::shared_ptr<ClipStream>& stream) {
    std::lock_guard lock(mutex_);
    std::erase_if(streams_, [&](const Entry& entry) { return entry.stream == stream; });
}

void AudioStreamer::FillAll() {
    {
        std::lock_guard lock(mutex_);
        for (const Entry& entry : streams_)
            filling_.push_back(entry.stream);
    }
    for (const auto& stream : filling_)
        stream->Fill(ClipStream::kBlocks);
    filling_.clear();
}

void AudioStreamer::ReportUnderruns() {
    std::lock_guard lock(mutex_);
    for (Entry& entry : streams_) {
        if (entry.reported || entry.stream->Underruns() == 0) continue;
        entry.reported = true;
        Log::Warning("Audio stream :: decoding fell behind, silence played :: {}",
                     entry.stream->Clip().Name());
    }
}

void AudioStreamer::RunWorker() {
    std::vector<std::shared_ptr<ClipStream>> streams;
    bool busy = false;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (!busy) wake_.wait_for(lock, kRest, [&] { return stopping_; });
            if (stopping_) return;
            streams.clear();
            for (const Entry& entry : streams_)
                streams.push_back(entry.stream);
        }
        busy = false;
        for (const auto& stream : streams)
            busy = stream->Fill(kBlocksPerTurn) || busy;
        streams.clear();
    }
}

}  // namespace eng
