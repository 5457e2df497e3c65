/*
 * Turns main-thread calls into numbered commands for core_ and reads back the snapshots core_
 * publishes. The snapshot's processedSeq tells Update how far the audio side has got, which
 * decides when held clips and streams may go. core_ is driven by Render on a device or by
 * AdvanceSilent on the main thread; deviceOutput_ says which, and so also how Send gets a full
 * queue drained. The clock queries work from the latest snapshot, with the timer added when the
 * clock is smoothed.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"

namespace eng {
namespace {

// Raises values that are too small instead of refusing them. The floor on the rate also keeps the
// divisions in the clock queries valid.
MixerSettings Normalised(MixerSettings settings) {
    settings.sampleRate = std::max(settings.sampleRate, 8000);
    settings.bufferFrames = std::max(settings.bufferFrames, 16);
    settings.maxSources = std::max(settings.maxSources, 1);
    settings.maxOneShots = std::max(settings.maxOneShots, 1);
    settings.commandCapacity = std::max(settings.commandCapacity, 64);
    if (!settings.timer) settings.timer = PerformanceCounterTimer();
    return settings;
}

MixerSnapshot EmptySnapshot(const MixerSettings& settings) {
    MixerSnapshot snapshot;
    snapshot.sources.resize(static_cast<std::size_t>(settings.maxSources));
    snapshot.voiceSeqs.resize(static_cast<std::size_t>(settings.maxOneShots));
    return snapshot;
}

bool ValidGroup(int group) {
    if (group >= 0 && group < Mixer::kMaxGroups) return true;
    Log::Warning("Audio :: no such group :: {}", group);
    return false;
}

}  // namespace

// core_ is built with commands_ and published_, so both must stay declared before it.
Mixer::Mixer(MixerSettings settings)
    : settings_(Normalised(std::move(settings))),
      commands_(static_cast<std::size_t>(settings_.commandCapacity)),
      published_(EmptySnapshot(settings_)),
      core_(settings_.sampleRate, settings_.maxSources, settings_.maxOneShots, commands_,
            published_),
      streamer_(settings_.streamWorker),
      silentBuffer_(static_cast<std::size_t>(settings_.bufferFrames) * 2),
      sources_(static_cast<std::size_t>(settings_.maxSources), nullptr) {
    // Pushed from the highest down, so AttachSource, which takes from the back, hands out slot 0
    // first.
    for (int slot = settings_.maxSources - 1; slot >= 0; --slot)
        freeSlots_.push_back(slot);
    // A one-shot is held while it sounds (at most maxOneShots) and until the audio side has taken
    // it: room for a second full set keeps the list from growing as a game plays its effects.
    oneShots_.reserve(static_cast<std::size_t>(settings_.maxOneShots) * 2);
    groupVolume_.fill(1.0f);
}

Mixer::~Mixer() {
    // Clears the back pointer, as a source may outlive the mixer and must not call into it
    // afterwards.
    for (AudioSource* source : sources_)
        if (source) source->mixer_ = nullptr;
}

const MixerSnapshot& Mixer::Latest() const {
    published_.Refresh();
    return published_.Front();
}

double Mixer::HeardFrames(const MixerSnapshot& snap) const {
    // A full buffer makes SmoothedTime equal Time(): the start is framesMixed less a buffer, and
    // this adds it back.
    if (!snap.smoothed || !snap.clock.valid) return snap.bufferFrames;
    // The fitted line, never back, and never more than a buffer past what has been mixed: a
    // callback may come up to a buffer late while the device still plays, but a device that
    // stalls longer is not followed into frames it never had.
    const double mixed = static_cast<double>(snap.framesMixed);
    // With 10240 frames mixed and buffers of 512, a line at 10900 is held to 10752 and the result
    // is 1024, counted from the last buffer's start at 9728. A line at 10000 gives 272.
    const double heard =
        std::max(std::min(snap.clock.FramesAt(Now()), mixed + snap.bufferFrames), heardFloor_);
    // Remembered across calls, which is what stops a refitted line from taking the clock
    // backwards.
    heardFloor_ = heard;
    return heard - (mixed - snap.bufferFrames);
}

double Mixer::Time() const {
    return static_cast<double>(Latest().framesMixed) / settings_.sampleRate;
}

double Mixer::SmoothedTime() const {
    const MixerSnapshot& snap = Latest();
    const double start = static_cast<double>(snap.framesMixed - snap.bufferFrames);
    return (start + HeardFrames(snap)) / settings_.sampleRate;
}

double Mixer::OutputLatency() const {
    const MixerSnapshot& snap = Latest();
    // The device plays one buffer while the next is mixed, and the sound system holds about one
    // more before it reaches the speakers.
    return snap.smoothed ? 2.0 * snap.bufferFrames / settings_.sampleRate : 0.0;
}

void Mixer::SetMasterVolume(float volume) {
    // std::clamp would let a NaN through, and it would then reach the mix.
    if (!std::isfinite(volume)) return;
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    MixerCommand command;
    command.type = MixerCommandType::SetMasterVolume;
    command.a = masterVolume_;
    Send(command);
}

void Mixer::SetGroupVolume(int group, float volume) {
    if (!ValidGroup(group) || !std::isfinite(volume)) return;
    groupVolume_[static_cast<std::size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
    MixerCommand command;
    command.type = MixerCommandType::SetGroupVolume;
    command.slot = group;
    command.a = groupVolume_[static_cast<std::size_t>(group)];
    Send(command);
}

float Mixer::GroupVolume(int group) const {
    return ValidGroup(group) ? groupVolume_[static_cast<std::size_t>(group)] : 0.0f;
}

void Mixer::MuteGroup(int group) {
    if (!ValidGroup(group)) return;
    // Kept apart from groupVolume_, so unmuting needs no volume restored.
    groupMuted_[static_cast<std::size_t>(group)] = true;
    MixerCommand command;
    command.type = MixerCommandType::SetGroupMute;
    command.slot = group;
    command.flag = true;
    Send(command);
}

void Mixer::UnmuteGroup(int group) {
    if (!ValidGroup(group)) return;
    groupMuted_[static_cast<std::size_t>(group)] = false;
    MixerCommand command;
    command.type = MixerCommandType::SetGroupMute;
    command.slot = group;
    command.flag = false;
    Send(command);
}

bool Mixer::IsGroupMuted(int group) const {
    return ValidGroup(group) && groupMuted_[static_cast<std::size_t>(group)];
}

Mixer::Batch::Batch(Mixer& mixer) : mixer_(mixer) {
    ++mixer_.batchDepth_;
}

Mixer::Batch::~Batch() {
    // Batches nest: only the outermost one to end commits, so an inner batch cannot split the
    // outer one's commands.
    if (--mixer_.batchDepth_ == 0) mixer_.commands_.Commit();
}

std::uint64_t Mixer::Send(MixerCommand command) {
    // Numbers start at 1 and rise by one. The number is taken before the first push and kept
    // through retries, since callers hold clips against it.
    command.seq = ++nextSeq_;
    while (!commands_.TryPush(command)) {
        // Full. A batch this large cannot stay together; delivering it in parts beats waiting for
        // a consumer that cannot see it.
        commands_.Commit();
        if (!deviceOutput_) {
            // Without a device this thread is also the consumer, so waiting would never end.
            // Rendering zero frames takes in the queued commands without advancing the clock, and
            // needs no output buffer.
            core_.Render(nullptr, 0, 0.0, false);
            continue;
        }
        if (!warnedFullQueue_) {
            warnedFullQueue_ = true;
            Log::Warning("Audio :: command queue full, waiting for the audio thread");
        }
        // The callback drains the queue on its own thread, so this blocks the main thread until
        // there is room.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Within a batch the commit is left to its destructor.
    if (batchDepth_ == 0) commands_.Commit();
    return command.seq;
}

void Mixer::HoldUntilApplied(std::uint64_t seq, std::shared_ptr<const AudioClip> clip,
                             std::shared_ptr<ClipStream> stream) {
    if (clip || stream) retired_.push_back({seq, std::move(clip), std::move(stream)});
}

std::shared_ptr<ClipStream> Mixer::OpenStream(std::shared_ptr<const AudioClip> clip) {
    return streamer_.Open(std::move(clip));
}

void Mixer::FillStreams() {
    // Applied first, so that a play or seek just sent has moved its stream's wanted position
    // before the decoding starts.
    core_.ApplyCommands();
    streamer_.FillAll();
}

void Mixer::HoldOneShot(std::uint64_t seq, std::shared_ptr<const AudioClip> clip) {
    oneShots_.push_back({seq, std::move(clip), nullptr});
}

int Mixer::AttachSource(AudioSource* source) {
    if (freeSlots_.empty()) {
        Log::Error("Audio :: too many sources, this one stays silent :: {}", settings_.maxSources);
        return -1;
    }
    const int slot = freeSlots_.back();
    freeSlots_.pop_back();
    sources_[static_cast<std::size_t>(slot)] = source;
    return slot;
}

// Expects a slot AttachSource handed out; its -1 for failure would index outside sources_.
void Mixer::DetachSource(int slot) {
    sources_[static_cast<std::size_t>(slot)] = nullptr;
    freeSlots_.push_back(slot);
}

void Mixer::AdvanceSilent(double seconds) {
    // The callback is already rendering from core_, and a second renderer would consume the same
    // queue.
    if (deviceOutput_) {
        if (!warnedSilentWithDevice_) {
            warnedSilentWithDevice_ = true;
            Log::Warning("Audio :: a device is open, silent advance ignored");
        }
        return;
    }
    // At 48000 Hz, 0.0167 s is 801.6 frames: 801 are mixed and 0.6 is carried. The next such frame
    // reaches 802.2 and mixes 802, so no time is lost to rounding.
    if (std::isfinite(seconds) && seconds > 0.0) silentCarry_ += seconds * settings_.sampleRate;
    auto frames = static_cast<std::int64_t>(std::floor(silentCarry_));
    silentCarry_ -= static_cast<double>(frames);
    // Runs once even for zero frames, so commands still take effect while no time passes. 801
    // frames with buffers of 512 go as 512 and 289.
    do {
        const auto chunk = static_cast<int>(std::min<std::int64_t>(frames, settings_.bufferFrames));
        FillStreams();
        core_.Render(silentBuffer_.data(), chunk, 0.0, false);
        frames -= chunk;
    } while (frames > 0);
}

void Mixer::Render(float* out, int frames) {
    // The timer is read before mixing starts, so the reading marks when the callback came and not
    // how long the mixing took.
    core_.Render(out, frames, Now(), true);
}

void Mixer::BeginDeviceOutput() {
    // From here on Send waits for the callback when the queue is full, and AdvanceSilent does
    // nothing.
    deviceOutput_ = true;
}

void Mixer::EndDeviceOutput() {
    deviceOutput_ = false;
}

void Mixer::Update() {
    // One snapshot serves both lists below, so the applied number and the sounding voices belong
    // to the same moment.
    const MixerSnapshot& snap = Latest();
    const std::uint64_t applied = snap.processedSeq;
    streamer_.ReportUnderruns();
    std::erase_if(retired_, [&](const HeldClip& held) {
        if (held.seq > applied) return false;
        if (held.stream) streamer_.Close(held.stream);
        return true;
    });
    std::erase_if(oneShots_, [&](const HeldClip& held) {
        // Both tests are needed: a one-shot still in the queue is missing from voiceSeqs too. With
        // 40 applied, number 41 is kept although no voice plays it yet; once applied, it goes when
        // its voice does.
        return held.seq <= applied && std::find(snap.voiceSeqs.begin(), snap.voiceSeqs.end(),
                                                held.seq) == snap.voiceSeqs.end();
    });
}

}  // namespace eng
