#pragma once
// A sound file held in memory, read with libsndfile as interleaved stereo 16-bit frames at the
// file's own rate, piece by piece, from the start or from any frame. Whole clips and streamed
// song tracks both read through here, so a stream plays exactly the samples a whole decode gives:
// mono becomes two equal channels, beyond two channels the first two are kept, and sources finer
// than 16 bits get the same dither at the same frame. One thread at a time; the bytes must
// outlive the reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

enum class SoundFileAccess {
    // Reads to the end of the data. For MPEG audio the reader hides the end of the input from
    // libsndfile, which otherwise stops at a length estimated from the first frame (a fraction of
    // a VBR file without a length tag); seeking then decodes forward from the start.
    Sequential,
    // Seeks directly (exact for the formats but MPEG audio, which also stops at the length its
    // header gives).
    Seekable,
};

class SoundFileReader {
public:
    // Empty when the bytes are not audio libsndfile reads; `error` then says why.
    static std::unique_ptr<SoundFileReader> Open(std::span<const std::byte> bytes,
                                                 SoundFileAccess access, std::string& error);
    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    int SampleRate() const { return sampleRate_; }
    // The length the header gives; only a hint for Sequential access.
    std::int64_t HeaderFrames() const { return headerFrames_; }
    bool IsMpeg() const { return mpeg_; }
    // The next frame Read gives.
    std::int64_t Position() const { return position_; }
    // Share of the input's bytes read so far, 0 to 1.
    float ShareRead() const;

    // Reads up to `frames` frames into `out` (two samples each); fewer at the end of the data or
    // at a decoding error, which Error() then names.
    std::int64_t Read(std::int16_t* out, std::int64_t frames);
    // Moves to `frame`; false when the decoder cannot (Error() says why).
    bool Seek(std::int64_t frame);
    // Empty unless decoding failed.
    std::string Error() const;

private:
    struct Input;
    struct State;

    SoundFileReader(std::span<const std::byte> bytes, SoundFileAccess access);
    bool Reopen(std::string& error);
    void SkipDither(std::int64_t frame);

    std::span<const std::byte> bytes_;
    SoundFileAccess access_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<State> state_;
    std::vector<float> chunk_;
    int sampleRate_ = 0;
    int channels_ = 1;
    std::int64_t headerFrames_ = 0;
    std::int64_t position_ = 0;
    bool mpeg_ = false;
    bool dither_ = false;
    std::uint64_t ditherState_ = 0;
};

}  // namespace eng
