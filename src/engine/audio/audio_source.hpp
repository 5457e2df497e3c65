#pragma once
// An audio source: one clip played, paused, sought and pitched, plus any number of overlapping
// one-shots. Main thread only, any frame phase. The game's audio components own one each.
//
// Playback rules. Play starts from the current time: 0 after Stop or SetClip, wherever SetTime
// put it, or where Pause left it, and 0 again once the clip has played out (its time then holds at
// the clip's end, so that a clock read from the source sees the end); on a source that is already
// playing it does nothing (SetTime(0) first to restart). Stop rewinds to 0 and silences the
// one-shots too. Time is in clip seconds whatever the pitch. Changes reach the mixer at its next
// buffer; until then the getters answer with what was asked (IsPlaying is true straight after
// Play), afterwards with what the mixer reports. A source whose mixer is gone, or that found no
// free slot, does nothing.
#include <cstdint>
#include <memory>

#include "engine/audio/mixer.hpp"
#include "engine/audio/mixer_state.hpp"

namespace eng {

class AudioClip;
class ClipStream;

enum class LoopMode { Once, Loop };

class AudioSource {
public:
    explicit AudioSource(Mixer& mixer, int group = Mixer::kDefaultGroup);
    // A source on no mixer (no audio system is running): every call does nothing.
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Replaces the clip, stopping the source and rewinding it; an empty clip just stops it.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

    void Play();
    // Starts on the mixer frame of `mixerTime` (Mixer::Time seconds), at once when that has passed.
    // Sources scheduled for the same time start on the same sample.
    void PlayScheduled(double mixerTime);
    void Pause();
    void UnPause();
    void Stop();
    // Stops on the mixer frame of `mixerTime`, at once when that has passed.
    void StopScheduled(double mixerTime);
    // Drops a stop that StopScheduled set and that has not come yet.
    void CancelScheduledStop();
    // Playing or scheduled, or a one-shot still sounds. False while paused.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Plays `clip` once over whatever the source plays, at volumeScale x the source's volume and
    // at its pitch. Overlapping one-shots add up. A streamed clip is refused (logged).
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // Clip seconds, of the mixing position: exact after SetTime, frozen while paused or stopped.
    double Time() const;
    // Clip seconds the listener is at: Time() smoothed with the timer between buffers. Equal to
    // Time() when the mixer runs silent.
    double SmoothedTime() const;
    // Clip seconds being heard: SmoothedTime less the mixer's output latency, from 0, and the
    // clip's end once it has played out. The position a song is played by.
    double HeardTime() const;
    // Clamped to the clip's length.
    void SetTime(double seconds);

    // Playback rate, > 0; 1.5 plays half as fast again and a fifth higher. Others are ignored.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    // 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Silences the source without changing its volume.
    void Mute();
    void Unmute();
    bool IsMuted() const { return muted_; }

    void SetLoopMode(LoopMode mode);
    LoopMode GetLoopMode() const { return loop_; }
    // While looping, wrap from `end` back to `start` (clip seconds) instead of over the whole
    // clip. A range with end <= start, or past the clip, is cut to fit or ignored.
    void SetLoopRange(double start, double end);
    void ClearLoopRange();
    double LoopStart() const { return loopStart_; }
    double LoopEnd() const { return loopEnd_; }

    void SetGroup(int group);
    int Group() const { return group_; }

    // The mixer the source plays on, for a Mixer::Batch over several sources; null when detached.
    Mixer* GetMixer() const { return mixer_; }

private:
    friend class Mixer;

    bool Attached() const { return mixer_ && slot_ >= 0; }
    MixerCommand Command(MixerCommandType type) const;
    void Send(const MixerCommand& command);
    // Sends a command that changes play state or position; the getters answer from `state` and
    // `position` until the mixer has applied it.
    void SendStateChange(const MixerCommand& command, PlayState state, double position);
    bool Pending() const;
    // Where a Play now starts: from 0 when the clip has played out.
    double StartTime() const;
    PlayState State() const;
    const SourceSnapshot& Snapshot() const;

    Mixer* mixer_;
    int slot_ = -1;
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<ClipStream> stream_;  // the playback of a streamed clip
    int group_;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    bool muted_ = false;
    LoopMode loop_ = LoopMode::Once;
    double loopStart_ = 0.0;
    double loopEnd_ = 0.0;

    std::uint64_t stateSeq_ = 0;    // last command that changed state or position
    std::uint64_t oneShotSeq_ = 0;  // last one-shot started
    std::uint64_t stopSeq_ = 0;     // last Stop
    PlayState expectedState_ = PlayState::Stopped;
    double expectedTime_ = 0.0;
    mutable double heardFloor_ = 0.0;  // clip seconds SmoothedTime last gave, or was set to
};

}  // namespace eng
