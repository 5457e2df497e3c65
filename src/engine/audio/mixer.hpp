#pragma once
// The mixer: every sound the game plays goes through here, as AudioSources and their one-shots.
//
// Threads. The public calls belong to the main thread, any frame phase. The audio side runs in
// Render, called by the SDL audio callback thread while a device is open; without a device the
// main loop calls AdvanceSilent once per frame instead, and the same code mixes on the main thread.
// The two sides share no lock. Commands (play, seek, volume...) travel main -> audio through a
// fixed-size single-producer single-consumer queue, applied at the start of the next buffer; state
// travels audio -> main as a snapshot the audio side publishes after each buffer through a triple
// buffer. A queue rather than a spinlock around shared state: the callback then never waits for the
// main thread at all, commands keep their order (so a seek and a play issued together are applied
// together, on the same sample), and the cost on the audio side is one copy per command.
//
// Clips. The audio side reads clip data through plain pointers, so the main side keeps every clip
// that a source or one-shot used alive until the snapshot shows the audio side has let go of it;
// Update releases them. Nothing on the audio side allocates or frees. A streamed clip plays through
// a stream of its source's own (clip_stream.hpp), which is let go of the same way; the streams are
// decoded ahead on a worker thread, or, when the mixer runs silent, by AdvanceSilent before each
// chunk it mixes.
//
// Clocks. Time() is the mixer clock: frames mixed / sample rate, the clock PlayScheduled and
// StopScheduled are given in. SmoothedTime() is the position the listener is at: on a device it is
// read from a line of mixer frames against the timer that the audio side fits to the callbacks
// (audio_clock_fit.hpp), so that late or bursty callbacks neither jump nor jitter it; it never
// runs more than a buffer past what has been mixed and never goes backwards. Silent, it is exactly
// Time(). A buffer handed to the device is heard later still: OutputLatency() is that wait (the
// device's buffer and one more for the sound system; 0 when silent), which a source's HeardTime
// takes off.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_streamer.hpp"
#include "engine/audio/audio_timer.hpp"
#include "engine/audio/mixer_core.hpp"
#include "engine/audio/mixer_state.hpp"
#include "engine/audio/spsc_queue.hpp"
#include "engine/audio/triple_buffer.hpp"

namespace eng {

class AudioClip;
class AudioSource;

struct MixerSettings {
    int sampleRate = 48000;
    int bufferFrames = 512;  // frames per device buffer, and per chunk when silent
    int maxSources = 256;    // AudioSources alive at once
    int maxOneShots = 64;    // one-shots sounding at once; a new one replaces the oldest
    int commandCapacity = 8192;
    // A worker thread decodes streamed clips ahead; without it only AdvanceSilent and FillStreams
    // do, so a run without a device repeats exactly.
    bool streamWorker = true;
    AudioTimer timer;  // empty: the performance counter
};

class Mixer {
public:
    static constexpr int kMaxGroups = MixerCore::kMaxGroups;
    static constexpr int kDefaultGroup = 0;

    explicit Mixer(MixerSettings settings = {});
    // Sources still alive are detached: their calls then do nothing. Close the device first.
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return settings_.sampleRate; }
    int BufferFrames() const { return settings_.bufferFrames; }

    // Mixer clock in seconds (frames mixed / rate).
    double Time() const;
    // The listener's position in seconds (see the banner).
    double SmoothedTime() const;
    // Seconds from a buffer's start on the smoothed clock to when it is heard; 0 when silent.
    double OutputLatency() const;

    // Volumes, 0 to 1. A source sounds at its volume x its group's volume x the master volume.
    // Muting a group silences it without touching any stored volume.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }
    void SetGroupVolume(int group, float volume);
    float GroupVolume(int group) const;
    void MuteGroup(int group);
    void UnmuteGroup(int group);
    bool IsGroupMuted(int group) const;

    // Commands issued while a Batch lives reach the audio side together, in one buffer: two sources
    // played, paused, seeked or re-pitched in one batch stay sample-locked.
    class Batch {
    public:
        explicit Batch(Mixer& mixer);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Mixer& mixer_;
    };

    // Main thread, once per frame, when no device is open: mixes exactly the frames `seconds`
    // covers (fractions carry to the next call) and discards them.
    void AdvanceSilent(double seconds);
    // Main thread, once per frame: takes the latest snapshot and releases clips the audio side no
    // longer reads.
    void Update();

    // Main thread: decodes every stream's window ahead now (what AdvanceSilent does before each
    // chunk); for a test that drives Render itself without a stream worker.
    void FillStreams();

    // Audio side: fills `frames` interleaved stereo frames. Called by the device callback, or by a
    // test acting as one (with a hand-driven timer). Never concurrently with AdvanceSilent.
    void Render(float* out, int frames);
    // The device brackets its callbacks with these, so the main side knows who drains commands.
    void BeginDeviceOutput();
    void EndDeviceOutput();

private:
    friend class AudioSource;

    struct HeldClip {
        std::uint64_t seq;  // released once the audio side has applied this command
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<ClipStream> stream;
    };

    int AttachSource(AudioSource* source);
    void DetachSource(int slot);
    std::uint64_t Send(MixerCommand command);
    void HoldUntilApplied(std::uint64_t seq, std::shared_ptr<const AudioClip> clip,
                          std::shared_ptr<ClipStream> stream = nullptr);
    std::shared_ptr<ClipStream> OpenStream(std::shared_ptr<const AudioClip> clip);
    void HoldOneShot(std::uint64_t seq, std::shared_ptr<const AudioClip> clip);
    const MixerSnapshot& Latest() const;
    double Now() const { return settings_.timer(); }
    // Where the listener is, in frames from the start of the last buffer handed over: negative
    // while a burst of buffers is queued ahead of what is heard.
    double HeardFrames(const MixerSnapshot& snap) const;

    MixerSettings settings_;
    SpscQueue<MixerCommand> commands_;
    mutable TripleBuffer<MixerSnapshot> published_;
    MixerCore core_;
    AudioStreamer streamer_;
    std::vector<float> silentBuffer_;
    mutable double heardFloor_ = 0.0;  // the heard position last read, in mixer frames
    double silentCarry_ = 0.0;
    bool deviceOutput_ = false;
    bool warnedSilentWithDevice_ = false;
    bool warnedFullQueue_ = false;
    int batchDepth_ = 0;
    std::uint64_t nextSeq_ = 0;

    std::vector<AudioSource*> sources_;  // by slot; null where free
    std::vector<int> freeSlots_;
    std::vector<HeldClip> retired_;
    std::vector<HeldClip> oneShots_;

    float masterVolume_ = 1.0f;
    std::array<float, kMaxGroups> groupVolume_;
    std::array<bool, kMaxGroups> groupMuted_{};
};

}  // namespace eng
