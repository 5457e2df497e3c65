/*
 * Controls one mixer slot from the main thread: setters send commands, and getters read the latest
 * snapshot the mixer gave back. Commands that change state or position go through SendStateChange,
 * which notes their sequence number and the expected outcome. While Pending says the mixer has not
 * reached that number, State and Time answer with the expectation. Commands carry clips and
 * streams as raw pointers, so replaced or released owners are handed to the mixer to hold until
 * the command is applied.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

// A scheduled source counts as sounding before its first sample, so Pause accepts it and IsPlaying
// reports it.
bool Sounding(PlayState state) {
    return state == PlayState::Playing || state == PlayState::Scheduled;
}

}  // namespace

AudioSource::AudioSource(Mixer& mixer, int group)
    : mixer_(&mixer), group_(std::clamp(group, 0, Mixer::kMaxGroups - 1)) {
    slot_ = mixer.AttachSource(this);
    if (slot_ < 0) return;
    // Sent as a state change so that the getters answer stopped at 0 until it is applied, not from
    // what the slot's snapshot held before.
    MixerCommand command = Command(MixerCommandType::InitSource);
    command.group = group_;
    SendStateChange(command, PlayState::Stopped, 0.0);
}

AudioSource::AudioSource() : mixer_(nullptr), group_(Mixer::kDefaultGroup) {}

AudioSource::~AudioSource() {
    if (!Attached()) return;
    // The release goes first because its sequence number tells the mixer how long to hold the clip
    // and stream, which the audio side may still be reading.
    const std::uint64_t seq = mixer_->Send(Command(MixerCommandType::ReleaseSource));
    mixer_->HoldUntilApplied(seq, std::move(clip_), std::move(stream_));
    mixer_->DetachSource(slot_);
}

// Also built for a detached source, with slot -1; Send then drops it.
MixerCommand AudioSource::Command(MixerCommandType type) const {
    MixerCommand command;
    command.type = type;
    command.slot = slot_;
    return command;
}

void AudioSource::Send(const MixerCommand& command) {
    if (Attached()) mixer_->Send(command);
}

void AudioSource::SendStateChange(const MixerCommand& command, PlayState state, double position) {
    expectedState_ = state;
    expectedTime_ = position;
    // Moving the floor along lets SmoothedTime go back after a seek: from 8 s to 2 s, a floor left
    // at 8 would hold it there.
    heardFloor_ = position;
    stateSeq_ = mixer_->Send(command);
    if (command.type == MixerCommandType::Stop) stopSeq_ = stateSeq_;
}

const SourceSnapshot& AudioSource::Snapshot() const {
    return mixer_->Latest().sources[static_cast<std::size_t>(slot_)];
}

bool AudioSource::Pending() const {
    // With stateSeq_ 7 the change is pending while processedSeq is 6 and applied once it is 7.
    return stateSeq_ > mixer_->Latest().processedSeq;
}

PlayState AudioSource::State() const {
    if (!Attached()) return PlayState::Stopped;
    return Pending() ? expectedState_ : Snapshot().state;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    std::shared_ptr<const AudioClip> old = std::exchange(clip_, std::move(clip));
    // Set before the attachment test, so a detached source reports 0 as well.
    expectedTime_ = 0.0;
    if (!Attached()) return;
    std::shared_ptr<ClipStream> oldStream =
        std::exchange(stream_, clip_ && clip_->IsStreamed() ? mixer_->OpenStream(clip_) : nullptr);
    MixerCommand command = Command(MixerCommandType::SetClip);
    command.clip = clip_.get();
    command.stream = stream_.get();
    SendStateChange(command, PlayState::Stopped, 0.0);
    // The audio side may read the old clip until it applies the command; the new one is kept alive
    // by clip_ and stream_.
    mixer_->HoldUntilApplied(stateSeq_, std::move(old), std::move(oldStream));
}

void AudioSource::Play() {
    if (!Attached() || !clip_ || State() == PlayState::Playing) return;
    SendStateChange(Command(MixerCommandType::Play), PlayState::Playing, StartTime());
}

double AudioSource::StartTime() const {
    const double time = Time();
    // A 10 s clip that stopped at 10 starts again from 0, while a stopped source set to 4 starts
    // from 4. A paused source keeps its time even at the end.
    return State() == PlayState::Stopped && clip_ && time >= clip_->Length() ? 0.0 : time;
}

void AudioSource::PlayScheduled(double mixerTime) {
    if (!Attached() || !clip_ || !std::isfinite(mixerTime)) return;
    MixerCommand command = Command(MixerCommandType::PlayScheduled);
    // Rounds to the nearest mixer frame: 1.5 s at 48000 frames a second is frame 72000.
    command.frame = std::llround(mixerTime * mixer_->SampleRate());
    SendStateChange(command, PlayState::Scheduled, StartTime());
}

void AudioSource::Pause() {
    if (!Attached() || !Sounding(State())) return;
    SendStateChange(Command(MixerCommandType::Pause), PlayState::Paused, Time());
}

void AudioSource::UnPause() {
    if (!Attached() || State() != PlayState::Paused) return;
    SendStateChange(Command(MixerCommandType::UnPause), PlayState::Playing, Time());
}

void AudioSource::Stop() {
    if (!Attached()) return;
    SendStateChange(Command(MixerCommandType::Stop), PlayState::Stopped, 0.0);
}

void AudioSource::StopScheduled(double mixerTime) {
    if (!Attached() || !std::isfinite(mixerTime)) return;
    MixerCommand command = Command(MixerCommandType::StopScheduled);
    command.frame = std::llround(mixerTime * mixer_->SampleRate());
    // Not a state change: the source plays on until that frame, so the getters must keep following
    // the snapshot.
    Send(command);
}

void AudioSource::CancelScheduledStop() {
    MixerCommand command = Command(MixerCommandType::StopScheduled);
    command.frame = -1;  // the audio side's "no stop due"
    Send(command);
}

// One-shots are judged by sequence numbers until the snapshot can count them. With 5 applied and a
// Stop at 8, a one-shot sent at 6 no longer counts, but one sent at 9 does.
bool AudioSource::IsPlaying() const {
    if (!Attached()) return false;
    const std::uint64_t applied = mixer_->Latest().processedSeq;
    const PlayState state = State();
    if (Sounding(state)) return true;
    if (state == PlayState::Paused) return false;
    // A Stop silences the one-shots started before it.
    if (stopSeq_ > applied) return oneShotSeq_ > stopSeq_;
    return oneShotSeq_ > applied || Snapshot().oneShots > 0;
}

bool AudioSource::IsPaused() const {
    return State() == PlayState::Paused;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!Attached() || !clip || !std::isfinite(volumeScale)) return;
    if (clip->IsStreamed()) {
        Log::Warning("Audio :: a streamed clip cannot play as a one-shot :: {}", clip->Name());
        return;
    }
    MixerCommand command = Command(MixerCommandType::PlayOneShot);
    command.clip = clip.get();
    command.a = std::clamp(volumeScale, 0.0f, 1.0f);
    oneShotSeq_ = mixer_->Send(command);
    // The source keeps no pointer to a one-shot's clip, so ownership passes to the mixer along
    // with the command's number.
    mixer_->HoldOneShot(oneShotSeq_, std::move(clip));
}

double AudioSource::Time() const {
    if (!Attached() || Pending()) return expectedTime_;
    const SourceSnapshot& snap = Snapshot();
    // Positions are in clip frames: 66150 at a clip rate of 44100 is 1.5 s.
    return snap.endPosition / snap.clipRate;
}

// Places the heard frame within the stretch the source advanced in the last buffer. From clip
// frame 1000 with step 0.5, offset 0 and 512 frames advanced, a heard frame of 256 gives 1000 +
// 0.5 x 256 = 1128. At or past the stretch's end it gives the end position.
double AudioSource::SmoothedTime() const {
    if (!Attached() || Pending()) return expectedTime_;
    const SourceSnapshot& snap = Snapshot();
    const double heard = mixer_->HeardFrames(mixer_->Latest());
    if (heard >= snap.advanceOffset + snap.advanceFrames) return snap.endPosition / snap.clipRate;
    double advanced = std::min(heard - snap.advanceOffset, static_cast<double>(snap.advanceFrames));
    // Heard from before this buffer (queued buffers of a burst lie ahead): a source that played
    // from the buffer's start is followed back along its step; one that started in it had not.
    if (snap.advanceOffset > 0) advanced = std::max(advanced, 0.0);
    // A heard frame of -100 with step 0.5 goes back 50 clip frames, but not before the clip's
    // start.
    double position = std::max(snap.startPosition + snap.step * advanced, 0.0);
    const double wrapPoint = LoopWrapPoint(snap.startPosition, snap.loop, snap.clipFrames);
    if (snap.loop.on && position >= wrapPoint)
        position = WrapIntoLoop(position, wrapPoint, snap.loop);
    // Never back, unless the loop wraps: a source resumed or sought holds where it was set
    // until the heard position reaches it.
    if (!snap.loop.on) position = std::max(position, heardFloor_ * snap.clipRate);
    heardFloor_ = position / snap.clipRate;
    return heardFloor_;
}

double AudioSource::HeardTime() const {
    const double smoothed = SmoothedTime();
    if (!Attached()) return smoothed;
    // A clip that has played out reports its end in full; less the latency, its time would stay
    // short of the end for good.
    if (State() == PlayState::Stopped && clip_ && smoothed >= clip_->Length()) return smoothed;
    // Latency is real time, so pitch turns it into clip time: 0.1 s at pitch 1.5 takes off 0.15
    // clip seconds.
    return std::max(smoothed - mixer_->OutputLatency() * pitch_, 0.0);
}

void AudioSource::SetTime(double seconds) {
    if (!Attached() || !std::isfinite(seconds)) return;
    const double length = clip_ ? clip_->Length() : 0.0;
    const double time = std::clamp(seconds, 0.0, length);
    MixerCommand command = Command(MixerCommandType::SetTime);
    command.a = time;
    // Passes the present state on, so a seek straight after Play still answers playing, now at the
    // new time. Without a clip the time is 0.
    SendStateChange(command, State(), time);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch) || pitch <= 0.0f) {
        Log::Warning("Audio :: pitch must be above 0, ignored :: {}", pitch);
        return;
    }
    pitch_ = pitch;
    MixerCommand command = Command(MixerCommandType::SetPitch);
    command.a = pitch;
    Send(command);
}

void AudioSource::SetVolume(float volume) {
    // Tested first because clamp lets NaN through; the old volume then stays.
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    MixerCommand command = Command(MixerCommandType::SetVolume);
    command.a = volume_;
    Send(command);
}

void AudioSource::Mute() {
    muted_ = true;
    MixerCommand command = Command(MixerCommandType::SetMute);
    command.flag = true;
    Send(command);
}

void AudioSource::Unmute() {
    muted_ = false;
    MixerCommand command = Command(MixerCommandType::SetMute);
    command.flag = false;
    Send(command);
}

void AudioSource::SetLoopMode(LoopMode mode) {
    loop_ = mode;
    MixerCommand command = Command(MixerCommandType::SetLoop);
    command.flag = mode == LoopMode::Loop;
    Send(command);
}

void AudioSource::SetLoopRange(double start, double end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return;
    loopStart_ = std::max(start, 0.0);
    loopEnd_ = std::max(end, 0.0);
    MixerCommand command = Command(MixerCommandType::SetLoopRange);
    command.a = loopStart_;
    command.b = loopEnd_;
    Send(command);
}

void AudioSource::ClearLoopRange() {
    // An end that is not above its start is no range, so looping covers the whole clip again.
    SetLoopRange(0.0, 0.0);
}

void AudioSource::SetGroup(int group) {
    // Refused here, leaving the old group, whereas the constructor clamps a group outside the
    // range to the nearest valid one.
    if (group < 0 || group >= Mixer::kMaxGroups) {
        Log::Warning("Audio :: no such group :: {}", group);
        return;
    }
    group_ = group;
    MixerCommand command = Command(MixerCommandType::SetGroup);
    command.group = group;
    Send(command);
}

}  // namespace eng
