/*
 * Decodes a sound file held in memory to 16-bit stereo through libsndfile's virtual I/O. Open
 * builds a reader through Reopen, which sets up the input, the decoder and the dither; Read then
 * converts chunk by chunk. The decode position and the dither state must move together, so that a
 * frame gets the same samples whether it was reached by reading or by Seek. Seekable access jumps
 * and recomputes the dither, while Sequential access decodes its way forward and reopens to go
 * back. The bytes are not copied and must outlive the reader.
 */
#include "engine/audio/sound_file_reader.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/audio/audio_clip.hpp"

namespace eng {
namespace {

// Bounds the float buffer of Read and the scratch buffer of Seek, whatever length is asked for.
constexpr std::int64_t kChunkFrames = 4096;

// Read steps the generator as state * multiplier + increment, modulo 2^64. SkipDither derives its
// jumps from the same constants.
constexpr std::uint64_t kDitherMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kDitherIncrement = 1442695040888963407ULL;
constexpr std::uint64_t kDitherSeed = 0x5EED;

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

bool IsMpegFormat(const SF_INFO& info) {
    return (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
}

// Sources of 16 bits or fewer convert exactly and are left undithered.
bool NeedsDither(const SF_INFO& info) {
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    return subtype != SF_FORMAT_PCM_16 && subtype != SF_FORMAT_PCM_S8 &&
           subtype != SF_FORMAT_PCM_U8;
}

}  // namespace

// libsndfile's virtual input over the byte buffer; with hideEnd set it refuses seeks from the end
// (see SoundFileAccess::Sequential).
struct SoundFileReader::Input {
    std::span<const std::byte> bytes;
    bool hideEnd = false;
    sf_count_t position = 0;

    static sf_count_t Length(void* self) {
        return static_cast<sf_count_t>(static_cast<Input*>(self)->bytes.size());
    }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        auto& in = *static_cast<Input*>(self);
        if (whence == SEEK_END && in.hideEnd) return -1;
        const auto size = static_cast<sf_count_t>(in.bytes.size());
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? in.position : size;
        const sf_count_t target = base + offset;
        // A refused seek leaves position as it was. The end itself is allowed; a read there
        // returns 0 bytes.
        if (target < 0 || target > size) return -1;
        in.position = target;
        return target;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        auto& in = *static_cast<Input*>(self);
        const auto size = static_cast<sf_count_t>(in.bytes.size());
        // Shortens a read at the end of the data: with 10 bytes left, a request for 64 gives 10.
        const sf_count_t n = std::clamp<sf_count_t>(size - in.position, 0, count);
        std::memcpy(out, in.bytes.data() + in.position, static_cast<std::size_t>(n));
        in.position += n;
        return n;
    }
    static sf_count_t Tell(void* self) { return static_cast<Input*>(self)->position; }

    static SF_VIRTUAL_IO Io() {
        SF_VIRTUAL_IO io{};
        io.get_filelen = &Length;
        io.seek = &Seek;
        io.read = &Read;
        io.tell = &Tell;
        return io;
    }
};

struct SoundFileReader::State {
    SndfileHandle file;
};

SoundFileReader::SoundFileReader(std::span<const std::byte> bytes, SoundFileAccess access)
    : bytes_(bytes),
      access_(access),
      input_(std::make_unique<Input>()),
      state_(std::make_unique<State>()) {}

SoundFileReader::~SoundFileReader() = default;

std::unique_ptr<SoundFileReader> SoundFileReader::Open(std::span<const std::byte> bytes,
                                                       SoundFileAccess access, std::string& error) {
    std::unique_ptr<SoundFileReader> reader(new SoundFileReader(bytes, access));
    if (!reader->Reopen(error)) return nullptr;
    return reader;
}

// Starts decoding from frame 0, both for Open and for a backward Seek in Sequential mode.
bool SoundFileReader::Reopen(std::string& error) {
    // The old decoder holds a pointer to the Input that is overwritten below, so it is closed
    // first.
    state_->file.reset();
    SF_VIRTUAL_IO io = Input::Io();
    SF_INFO info{};
    *input_ = Input{bytes_};
    SndfileHandle file(sf_open_virtual(&io, SFM_READ, &info, input_.get()));
    if (!file) {
        error = sf_strerror(nullptr);
        return false;
    }
    // The format is known only after a first open, hence a second one for MPEG. If that fails, the
    // first decoder stays in use.
    if (access_ == SoundFileAccess::Sequential && IsMpegFormat(info)) {
        auto hidden = std::make_unique<Input>(Input{bytes_, true});
        SF_INFO hiddenInfo{};
        SndfileHandle hiddenFile(sf_open_virtual(&io, SFM_READ, &hiddenInfo, hidden.get()));
        if (hiddenFile) {
            // This assignment closes the first decoder while its Input still exists; input_ may be
            // replaced only afterwards.
            file = std::move(hiddenFile);
            info = hiddenInfo;
            input_ = std::move(hidden);
        }
    }
    state_->file = std::move(file);
    sampleRate_ = info.samplerate;
    channels_ = std::max(info.channels, 1);
    headerFrames_ = info.frames;
    mpeg_ = IsMpegFormat(info);
    dither_ = NeedsDither(info);
    // Restarting the sequence with the file keeps a second pass identical to the first.
    ditherState_ = kDitherSeed;
    position_ = 0;
    chunk_.resize(static_cast<std::size_t>(kChunkFrames * channels_));
    return true;
}

// Measures bytes taken in by libsndfile, not frames delivered: 250 of 1000 bytes give 0.25. Empty
// input counts as fully read, which avoids dividing by zero.
float SoundFileReader::ShareRead() const {
    if (bytes_.empty()) return 1.0f;
    return static_cast<float>(input_->position) / static_cast<float>(bytes_.size());
}

std::string SoundFileReader::Error() const {
    if (!state_->file || sf_error(state_->file.get()) == SF_ERR_NO_ERROR) return {};
    return sf_strerror(state_->file.get());
}

std::int64_t SoundFileReader::Read(std::int16_t* out, std::int64_t frames) {
    // Dither of one 16-bit step from a fixed sequence, so that decodes repeat exactly: without
    // it the rounding follows the signal, and a fading tail turns into flickering steps that onset
    // analysis takes for attacks. Two draws per frame, so a seek can skip to any frame's draws.
    const auto next = [&] {
        if (!dither_) return 0.0f;
        ditherState_ = ditherState_ * kDitherMultiplier + kDitherIncrement;
        // The top 24 bits fit a float exactly and give a value from 0 up to but not including 1.
        // Subtracting 0.5 centres the dither on zero.
        const float uniform = static_cast<float>(ditherState_ >> 40) / static_cast<float>(1 << 24);
        return (uniform - 0.5f) * AudioClip::kSampleScale;
    };
    std::int64_t done = 0;
    while (done < frames && state_->file) {
        const sf_count_t want = std::min(frames - done, kChunkFrames);
        const sf_count_t n = sf_readf_float(state_->file.get(), chunk_.data(), want);
        // The end of the data and a decoding error both end the loop here with a short count;
        // Error tells them apart.
        if (n <= 0) break;
        for (sf_count_t i = 0; i < n; ++i) {
            const float* frame = chunk_.data() + i * channels_;
            // Mono goes to both sides, and channels past the second are dropped.
            const float left = frame[0], right = channels_ > 1 ? frame[1] : frame[0];
            // Left draws before right in separate statements, which fixes the order of the two
            // draws.
            out[2 * (done + i)] = AudioClip::ToSample(left + next());
            out[2 * (done + i) + 1] = AudioClip::ToSample(right + next());
        }
        done += n;
        position_ += n;
    }
    return done;
}

bool SoundFileReader::Seek(std::int64_t frame) {
    frame = std::max<std::int64_t>(frame, 0);
    if (frame == position_) return true;
    if (access_ == SoundFileAccess::Seekable) {
        // On failure position_ and the dither state stay untouched.
        if (sf_seek(state_->file.get(), frame, SEEK_SET) != frame) return false;
        position_ = frame;
        SkipDither(frame);
        return true;
    }
    std::string error;
    if (frame < position_ && !Reopen(error)) return false;
    std::vector<std::int16_t> skipped(static_cast<std::size_t>(2 * kChunkFrames));
    // Skipping goes through Read so that position_ and the dither advance as in normal decoding.
    // From frame 1000 to 10000 it takes 4096, 4096 and 808 frames. A target past the end fails,
    // with position_ left where the data ended.
    while (position_ < frame) {
        const std::int64_t want = std::min(frame - position_, kChunkFrames);
        if (Read(skipped.data(), want) < want) return false;
    }
    return true;
}

// The dither generator as it stands after `frame` frames (two draws each) from the start, by
// composing its affine step in O(log n).
void SoundFileReader::SkipDither(std::int64_t frame) {
    std::uint64_t multiplier = kDitherMultiplier, increment = kDitherIncrement;
    std::uint64_t totalMultiplier = 1, totalIncrement = 0;
    // Each bit of the step count stands for a jump of that power of two. Frame 3 needs 6 steps,
    // binary 110, so the jumps of 2 and 4 are combined.
    for (auto steps = static_cast<std::uint64_t>(2 * frame); steps > 0; steps >>= 1) {
        if (steps & 1) {
            totalMultiplier *= multiplier;
            totalIncrement = totalIncrement * multiplier + increment;
        }
        // Applying x * m + c twice gives x * m * m + (m + 1) * c. The increment needs the old
        // multiplier, so it is updated before the squaring.
        increment = (multiplier + 1) * increment;
        multiplier *= multiplier;
    }
    ditherState_ = totalMultiplier * kDitherSeed + totalIncrement;
}

}  // namespace eng
