#pragma once
// The streams of every streamed clip playing, and who fills them: a worker thread of their own
// that decodes each a few seconds ahead, or, without one, the caller of FillAll (the silent mixer
// before each chunk it mixes, which is what keeps a headless run exact and repeatable). Open, Close
// and ReportUnderruns belong to the main thread.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class AudioClip;
class ClipStream;

class AudioStreamer {
public:
    explicit AudioStreamer(bool worker);
    ~AudioStreamer();
    AudioStreamer(const AudioStreamer&) = delete;
    AudioStreamer& operator=(const AudioStreamer&) = delete;

    // A stream for `clip` (which must be streamed), filled from its start from now on.
    std::shared_ptr<ClipStream> Open(std::shared_ptr<const AudioClip> clip);
    // Stops filling `stream`; the audio side must no longer read it.
    void Close(const std::shared_ptr<ClipStream>& stream);
    // Decodes every stream's window ahead in full, on the calling thread.
    void FillAll();
    // Logs, once per stream, a stream that fell behind.
    void ReportUnderruns();

private:
    struct Entry {
        std::shared_ptr<ClipStream> stream;
        bool reported = false;
    };

    void RunWorker();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Entry> streams_;
    // FillAll's copy of the streams, kept so that a frame's fill allocates nothing.
    std::vector<std::shared_ptr<ClipStream>> filling_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace eng
