#pragma once
// One source's playback of a streamed clip: a ring of decoded blocks a few seconds long, filled
// ahead of the play position by a filler (the streamer's worker thread, or the main thread when
// the mixer runs silent) and read by the mixer on the audio thread.
//
// The audio side never waits, locks, allocates or reads the file: a block that is not decoded yet
// plays as silence while the position runs on, so the song clock never stalls or jumps for it. The
// first such gap after the position jumped (a seek, a restart, a new clip) is the ring refilling;
// any other is an underrun, counted for the main thread to log. Each slot carries the block it
// holds; the filler marks a slot empty before writing it and waits while the audio side is inside a
// read, and the audio side marks itself inside before it checks a slot, so a block is never read
// while it is written. The filler only replaces blocks behind the play position or outside the
// window ahead of it.
//
// A file that fails part way is logged once and plays silence from there to its known end.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioClip;
class SoundFileReader;

class ClipStream {
public:
    static constexpr std::int64_t kBlockFrames = 4096;
    // About four and a half seconds at 44.1 kHz, some 800 KB.
    static constexpr int kBlocks = 48;

    // Main thread. `clip` must be streamed.
    explicit ClipStream(std::shared_ptr<const AudioClip> clip);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    const AudioClip& Clip() const { return *clip_; }

    // Audio side, around each buffer's mixing of the source: BeginRead, then At for the frames it
    // needs, then EndRead with where it stopped and how many frames it mixed from decoded blocks
    // and from missing ones.
    void BeginRead(double position);
    // Frame `frame`'s two samples, or null while its block is not decoded; `last` is the last
    // frame readable straight on from it (past a null, the last frame of its block).
    const std::int16_t* At(std::int64_t frame, std::int64_t& last) const;
    void EndRead(double position, std::int64_t missingFrames, std::int64_t readFrames);
    // Audio side: where the source now stands (after a command moved it), so that the filler
    // decodes from there.
    void Want(double position);

    // Filler: decodes up to `maxBlocks` missing blocks of the window ahead of the wanted position.
    // True when blocks are still missing. One filler at a time (guarded here).
    bool Fill(int maxBlocks);

    // Main thread: buffers that met a block not decoded in time, refills after a jump aside.
    std::uint64_t Underruns() const { return underruns_.load(std::memory_order_relaxed); }

private:
    struct Slot {
        std::atomic<std::int64_t> block{-1};  // the block it holds, -1 while empty or written
        std::vector<std::int16_t> samples;    // the block's frames and the next block's first
    };

    std::int64_t BlockCount() const;
    void FillBlock(std::int64_t block);
    void Decode(std::int64_t start, std::int64_t count, std::int16_t* out);

    std::shared_ptr<const AudioClip> clip_;
    std::int64_t frames_;
    std::array<Slot, kBlocks> slots_;
    std::atomic<bool> reading_{false};
    std::atomic<std::int64_t> wantBlock_{0};
    std::atomic<std::uint64_t> underruns_{0};

    // Audio side only.
    double lastEnd_ = -1.0;
    bool refilling_ = true;

    // Filler only, under fillMutex_.
    std::mutex fillMutex_;
    std::unique_ptr<SoundFileReader> reader_;
    std::int64_t brokenFrom_ = -1;  // first frame lost to a decoding failure, -1 for none
    std::array<std::int16_t, 2> carry_{};
    std::int64_t carryFrame_ = -1;  // the frame carry_ holds: the one the reader stands just past
};

}  // namespace eng
