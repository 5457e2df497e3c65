#pragma once
// What passes between the two sides of the mixer: commands from the main thread to the audio
// thread, and the snapshot the audio thread publishes after every buffer. Plain data, copied by
// value; nothing here allocates after the mixer is built.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clock_fit.hpp"

namespace eng {

class AudioClip;
class ClipStream;

enum class MixerCommandType : std::uint8_t {
    InitSource,
    ReleaseSource,
    SetClip,
    Play,
    PlayScheduled,
    Pause,
    UnPause,
    Stop,
    StopScheduled,
    SetTime,
    SetPitch,
    SetVolume,
    SetMute,
    SetLoop,
    SetLoopRange,
    SetGroup,
    PlayOneShot,
    SetGroupVolume,
    SetGroupMute,
    SetMasterVolume,
};

struct MixerCommand {
    MixerCommandType type = MixerCommandType::Play;
    bool flag = false;
    int slot = 0;  // source slot, or group index for group commands
    int group = 0;
    std::uint64_t seq = 0;
    const AudioClip* clip = nullptr;
    ClipStream* stream = nullptr;  // a streamed clip's playback, with SetClip
    double a = 0.0;                // seconds, pitch, volume, loop start
    double b = 0.0;                // loop end
    std::int64_t frame = 0;        // mixer frame of a scheduled start or stop
};

enum class PlayState : std::uint8_t { Stopped, Scheduled, Playing, Paused };

// A loop over [start, end) clip frames; when a position lies at or past end, the loop closes at the
// clip's end instead, so a seek past a loop range plays on to the end and wraps into the range.
struct LoopSpan {
    bool on = false;
    std::int64_t start = 0;
    std::int64_t end = 0;
};

inline double LoopWrapPoint(double position, const LoopSpan& loop, std::int64_t frames) {
    return loop.on && position < static_cast<double>(loop.end) ? static_cast<double>(loop.end)
                                                               : static_cast<double>(frames);
}

// A position that ran to or past wrapPoint, folded back into the loop.
inline double WrapIntoLoop(double position, double wrapPoint, const LoopSpan& loop) {
    const double length = static_cast<double>(loop.end - loop.start);
    return static_cast<double>(loop.start) + std::fmod(position - wrapPoint, length);
}

// One source as the last buffer left it. Positions are clip frames. During the buffer the source
// advanced `step` clip frames per output frame from startPosition, over output frames
// [advanceOffset, advanceOffset + advanceFrames); after them it stood at endPosition.
struct SourceSnapshot {
    PlayState state = PlayState::Stopped;
    int oneShots = 0;
    double startPosition = 0.0;
    double endPosition = 0.0;
    int advanceOffset = 0;
    int advanceFrames = 0;
    double step = 0.0;
    LoopSpan loop;
    std::int64_t clipFrames = 0;
    int clipRate = 1;
};

struct MixerSnapshot {
    std::uint64_t processedSeq = 0;  // last command applied before this buffer was mixed
    std::int64_t framesMixed = 0;    // mixer clock at the end of the buffer
    int bufferFrames = 0;            // length of the buffer
    double timestamp = 0.0;          // timer reading when the buffer was asked for
    bool smoothed = false;           // true on a device: the heard position comes from `clock`
    AudioClockLine clock;            // mixer frames against the timer, fitted on the audio side
    std::vector<SourceSnapshot> sources;
    std::vector<std::uint64_t> voiceSeqs;  // command seq of each one-shot voice, 0 when free
};

}  // namespace eng
