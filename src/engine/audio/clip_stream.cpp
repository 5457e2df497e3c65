/*
 * Decodes a clip into a ring of fixed-size blocks, block b living in slot b % kBlocks, for a mixer
 * that reads without waiting. EndRead and Want publish the block the reader stands in; Fill looks
 * for the first missing block from there on and FillBlock decodes it. The slot's block number and
 * the reading_ flag together keep the two sides off the same samples.
 */
#include "engine/audio/clip_stream.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/sound_file_reader.hpp"
#include "engine/core/log.hpp"

namespace eng {

ClipStream::ClipStream(std::shared_ptr<const AudioClip> clip)
    : clip_(std::move(clip)), frames_(clip_->Frames()) {
    // The one extra frame gives the block's last frame its second interpolation tap without a look
    // into the next slot.
    for (Slot& slot : slots_)
        slot.samples.resize(static_cast<std::size_t>(2 * (kBlockFrames + 1)));
}

ClipStream::~ClipStream() = default;

std::int64_t ClipStream::BlockCount() const {
    // Rounds up, so a short tail gets its own block: 10000 frames make 14095 / 4096 = 3.
    return (frames_ + kBlockFrames - 1) / kBlockFrames;
}

void ClipStream::BeginRead(double position) {
    reading_.store(true, std::memory_order_seq_cst);
    // Exact comparison is right here: unbroken playback hands back the very value EndRead stored,
    // so a difference means a jump.
    if (position != lastEnd_) refilling_ = true;
}

const std::int16_t* ClipStream::At(std::int64_t frame, std::int64_t& last) const {
    const std::int64_t block = frame / kBlockFrames;
    // Frame 5000 lies in block 1, so last is 8192, the extra frame, unless the clip ends sooner.
    last = std::min(block * kBlockFrames + kBlockFrames, frames_ - 1);
    const Slot& slot = slots_[static_cast<std::size_t>(block % kBlocks)];
    if (slot.block.load(std::memory_order_seq_cst) != block) return nullptr;
    return slot.samples.data() + 2 * (frame - block * kBlockFrames);
}

void ClipStream::EndRead(double position, std::int64_t missingFrames, std::int64_t readFrames) {
    reading_.store(false, std::memory_order_release);
    // Tested before refilling_ is cleared, so a buffer that is half silence at the end of a refill
    // is not counted.
    if (missingFrames > 0 && !refilling_) underruns_.fetch_add(1, std::memory_order_relaxed);
    if (readFrames > 0) refilling_ = false;
    lastEnd_ = position;
    Want(position);
}

void ClipStream::Want(double position) {
    const auto frame = static_cast<std::int64_t>(std::max(position, 0.0));
    wantBlock_.store(frame / kBlockFrames, std::memory_order_release);
}

bool ClipStream::Fill(int maxBlocks) {
    std::lock_guard lock(fillMutex_);
    for (int done = 0;; ++done) {
        // Read again for each block, so a seek during a long fill redirects the next decode.
        const std::int64_t base = wantBlock_.load(std::memory_order_acquire);
        const std::int64_t end = std::min(base + kBlocks, BlockCount());
        std::int64_t missing = -1;
        for (std::int64_t block = base; block < end && missing < 0; ++block)
            if (slots_[static_cast<std::size_t>(block % kBlocks)].block.load(
                    std::memory_order_relaxed) != block)
                missing = block;
        if (missing < 0) return false;
        if (done == maxBlocks) return true;
        FillBlock(missing);
    }
}

void ClipStream::FillBlock(std::int64_t block) {
    Slot& slot = slots_[static_cast<std::size_t>(block % kBlocks)];
    // Sequential consistency on both sides matters: either the reader sees -1, or the loop below
    // sees the reader inside. Weaker ordering could let each miss the other.
    slot.block.store(-1, std::memory_order_seq_cst);
    while (reading_.load(std::memory_order_seq_cst))
        std::this_thread::yield();
    const std::int64_t start = block * kBlockFrames;
    Decode(start, std::min(kBlockFrames + 1, frames_ - start), slot.samples.data());
    // Release order makes the samples visible before the number that announces them.
    slot.block.store(block, std::memory_order_release);
}

// Frames [start, start + count) into `out`. Blocks decode in order as the song plays: the frame
// read past one block's end for its last interpolation is kept as the next block's first, so the
// reader never seeks between neighbours.
void ClipStream::Decode(std::int64_t start, std::int64_t count, std::int16_t* out) {
    std::int64_t placed = 0;
    std::string error;
    if (brokenFrom_ >= 0 && start >= brokenFrom_) {
        std::fill(out, out + 2 * count, std::int16_t{0});
        return;
    }
    if (!reader_)
        reader_ = SoundFileReader::Open(clip_->Encoded()->bytes, clip_->Encoded()->access, error);
    // Block 0 reads frames 0 to 4096 and leaves the reader at 4097; block 1 starts at 4096, takes
    // that frame from carry_ and reads on.
    if (reader_ && carryFrame_ == start && reader_->Position() == start + 1) {
        std::copy(carry_.begin(), carry_.end(), out);
        placed = 1;
    } else if (reader_ && !reader_->Seek(start)) {
        error = reader_->Error();
    }
    if (reader_ && error.empty() && reader_->Position() == start + placed)
        placed += reader_->Read(out + 2 * placed, count - placed);
    // Dropped until this block succeeds, so a failure leaves no stale frame to reuse.
    carryFrame_ = -1;
    if (placed < count) {
        if (error.empty() && reader_) error = reader_->Error();
        if (brokenFrom_ < 0)
            Log::Warning(
                "Audio stream :: the file fails part way, silence from {:.2f} s :: {} :: {}",
                static_cast<double>(start + placed) / clip_->SampleRate(), clip_->Encoded()->label,
                error.empty() ? "the data ends" : error);
        brokenFrom_ = start + placed;
        std::fill(out + 2 * placed, out + 2 * count, std::int16_t{0});
        return;
    }
    // A shorter count means the clip ends here, with no next block to carry into.
    if (count == kBlockFrames + 1) {
        std::copy(out + 2 * kBlockFrames, out + 2 * kBlockFrames + 2, carry_.begin());
        carryFrame_ = start + kBlockFrames;
    }
}

}  // namespace eng
