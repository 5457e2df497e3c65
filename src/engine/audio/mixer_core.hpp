#pragma once
// The audio-thread half of the mixer: applies queued commands at the start of each buffer, mixes
// every playing source and one-shot into it, and publishes a snapshot when done. Runs on the SDL
// audio callback thread, or on the main thread when the mixer runs silent; never on both. All
// storage is sized at construction: nothing here allocates, locks or logs.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clock_fit.hpp"
#include "engine/audio/mix_clip.hpp"
#include "engine/audio/mixer_state.hpp"
#include "engine/audio/spsc_queue.hpp"
#include "engine/audio/triple_buffer.hpp"

namespace eng {

class MixerCore {
public:
    static constexpr int kMaxGroups = 8;

    MixerCore(int sampleRate, int maxSources, int maxVoices, SpscQueue<MixerCommand>& commands,
              TripleBuffer<MixerSnapshot>& published);

    // Mixes `frames` frames into `out` (overwritten; interleaved stereo) after applying the queued
    // commands. frames may be 0, which only applies commands and publishes.
    void Render(float* out, int frames, double timestamp, bool smoothed);
    // Applies the queued commands now, so that a silent mixer can decode its streams from where
    // the commands put them before it mixes.
    void ApplyCommands();

private:
    struct Source {
        bool active = false;
        const AudioClip* clip = nullptr;
        ClipStream* stream = nullptr;  // set when the clip is streamed
        PlayState state = PlayState::Stopped;
        double position = 0.0;  // clip frames
        double pitch = 1.0;
        float volume = 1.0f;
        bool muted = false;
        bool loop = false;
        double loopStart = 0.0;  // seconds; a range is set when loopEnd > loopStart
        double loopEnd = 0.0;
        int group = 0;
        std::int64_t startFrame = 0;  // of a scheduled start
        std::int64_t stopFrame = -1;  // of a scheduled stop, -1 for none
        float gain = 0.0f;            // gain applied at the end of the last buffer
        float rampFrom = 0.0f;        // gain at the start of this buffer
        float rampStep = 0.0f;        // change of gain per frame over this buffer
        int cutAt = 0;                // output frame at which this buffer stopped the source
        bool cutOneShots = false;
    };
    struct Voice {
        int slot = -1;  // -1 when free
        const AudioClip* clip = nullptr;
        double position = 0.0;
        float volume = 1.0f;
        std::uint64_t seq = 0;
    };

    void Apply(const MixerCommand& command);
    void StartOneShot(const MixerCommand& command);
    void StopVoicesOf(int slot);
    float TargetGain(const Source& source) const;
    // A stopped source set going: at its volume at once, from the start once its clip played out.
    void Restart(Source& source) const;
    LoopSpan LoopOf(const Source& source) const;
    double StepOf(const AudioClip& clip, double pitch) const;
    void RenderSource(int slot, float* out, int frames, SourceSnapshot& snapshot);
    void RenderVoices(float* out, int frames);
    int MixSource(Source& source, ClipCursor& cursor, double step, float* out, int begin, int end,
                  float gain, float gainStep);

    int sampleRate_;
    SpscQueue<MixerCommand>& commands_;
    TripleBuffer<MixerSnapshot>& published_;
    std::vector<Source> sources_;
    std::vector<Voice> voices_;
    std::array<float, kMaxGroups> groupVolume_;
    std::array<bool, kMaxGroups> groupMuted_{};
    float masterVolume_ = 1.0f;
    std::int64_t clock_ = 0;  // frames mixed
    AudioClockFit fit_;
    std::uint64_t processedSeq_ = 0;
};

}  // namespace eng
