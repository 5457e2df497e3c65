/*
 * Turns queued commands into mixed stereo buffers and a snapshot of what each buffer did. Render
 * drains the command queue, mixes the active sources slot by slot, then the one-shot voices, and
 * publishes. The order matters: RenderSource leaves its gain ramp and cut point in the Source, and
 * RenderVoices reads them for the same buffer. Scheduled starts and stops are compared with
 * clock_, which counts the frames mixed so far and moves on after the mixing. A voice belongs to a
 * source slot and takes its pitch, gain, pause and stop from there.
 */
#include "engine/audio/mixer_core.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_stream.hpp"

namespace eng {

MixerCore::MixerCore(int sampleRate, int maxSources, int maxVoices,
                     SpscQueue<MixerCommand>& commands, TripleBuffer<MixerSnapshot>& published)
    : sampleRate_(sampleRate),
      commands_(commands),
      published_(published),
      sources_(static_cast<std::size_t>(maxSources)),
      voices_(static_cast<std::size_t>(maxVoices)),
      fit_(sampleRate) {
    // The array has no initializer in the class, so the volumes would be indeterminate without
    // this fill.
    groupVolume_.fill(1.0f);
}

float MixerCore::TargetGain(const Source& source) const {
    if (source.muted || groupMuted_[static_cast<std::size_t>(source.group)]) return 0.0f;
    return source.volume * groupVolume_[static_cast<std::size_t>(source.group)] * masterVolume_;
}

void MixerCore::Restart(Source& source) const {
    // Setting gain to the target leaves the next buffer nothing to ramp, so the attack of the
    // sound is not faded in.
    source.gain = TargetGain(source);
    if (source.clip && source.position >= static_cast<double>(source.clip->Frames()))
        source.position = 0.0;
}

// Clip frames to advance per output frame. A 44100 Hz clip on a 48000 Hz mixer steps 0.91875 at
// pitch 1 and 1.8375 at pitch 2.
double MixerCore::StepOf(const AudioClip& clip, double pitch) const {
    return pitch * clip.SampleRate() / sampleRate_;
}

LoopSpan MixerCore::LoopOf(const Source& source) const {
    LoopSpan span;
    // Leaving on an empty clip also keeps the clamp below valid, since its upper bound would be
    // -1.
    if (!source.loop || !source.clip || source.clip->Frames() == 0) return span;
    const std::int64_t frames = source.clip->Frames();
    const double rate = source.clip->SampleRate();
    span.on = true;
    span.start = 0;
    span.end = frames;
    if (source.loopEnd > source.loopStart) {
        // Seconds become clip frames held inside the clip. At 44100 Hz, a range of 1.0 to 2.5 s in
        // a clip of 88200 frames gives start 44100 and an end cut from 110250 to 88200.
        const auto start =
            std::clamp<std::int64_t>(std::llround(source.loopStart * rate), 0, frames - 1);
        const auto end = std::clamp<std::int64_t>(std::llround(source.loopEnd * rate), 0, frames);
        // A range that rounds or clamps to nothing falls back to looping the whole clip. The span
        // length thus stays above zero, which WrapIntoLoop needs for its fmod.
        if (end > start) {
            span.start = start;
            span.end = end;
        }
    }
    return span;
}

void MixerCore::StopVoicesOf(int slot) {
    for (Voice& voice : voices_)
        if (voice.slot == slot) voice = Voice{};
}

void MixerCore::StartOneShot(const MixerCommand& command) {
    if (!command.clip) return;
    Source& source = sources_[static_cast<std::size_t>(command.slot)];
    // A silent source takes its volume at once rather than ramping up into the sound.
    if (source.state == PlayState::Stopped) source.gain = TargetGain(source);
    // A full pool gives up its oldest one-shot.
    auto target =
        std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.slot < 0; });
    // Command sequence numbers serve as age here: the lowest seq is the one replaced.
    if (target == voices_.end())
        target = std::min_element(voices_.begin(), voices_.end(),
                                  [](const Voice& x, const Voice& y) { return x.seq < y.seq; });
    // Reached only when the pool was built with no voices at all.
    if (target == voices_.end()) return;
    *target = Voice{command.slot, command.clip, 0.0, static_cast<float>(command.a), command.seq};
}

void MixerCore::Apply(const MixerCommand& c) {
    // Recorded for commands that end up doing nothing too, so the published number means consumed,
    // not effective.
    processedSeq_ = c.seq;
    // Group and master commands are handled before slot is used as a source index, because for
    // group commands it is an index into the group arrays.
    if (c.type == MixerCommandType::SetGroupVolume) {
        groupVolume_[static_cast<std::size_t>(c.slot)] = static_cast<float>(c.a);
        return;
    }
    if (c.type == MixerCommandType::SetGroupMute) {
        groupMuted_[static_cast<std::size_t>(c.slot)] = c.flag;
        return;
    }
    if (c.type == MixerCommandType::SetMasterVolume) {
        masterVolume_ = static_cast<float>(c.a);
        return;
    }
    Source& s = sources_[static_cast<std::size_t>(c.slot)];
    // Rewinds and drops a pending scheduled stop, but leaves one-shots alone. SetClip therefore
    // lets them ring on, while Stop ends them with StopVoicesOf.
    const auto stop = [&] {
        s.state = PlayState::Stopped;
        s.position = 0.0;
        s.stopFrame = -1;
    };
    switch (c.type) {
        case MixerCommandType::InitSource:
            s = Source{};
            s.active = true;
            s.group = c.group;
            s.gain = TargetGain(s);
            break;
        case MixerCommandType::ReleaseSource:
            s = Source{};
            StopVoicesOf(c.slot);
            break;
        case MixerCommandType::SetClip:
            s.clip = c.clip;
            // A stream is kept only for a streamed clip; MixSource picks its path by this pointer.
            s.stream = c.clip && c.clip->IsStreamed() ? c.stream : nullptr;
            stop();
            break;
        case MixerCommandType::Play:
            // Play never restarts a playing source. A paused one goes on from its position with
            // its gain as it stands, since Restart is for stopped sources; a scheduled one starts
            // at once.
            if (!s.clip || s.state == PlayState::Playing) break;
            if (s.state == PlayState::Stopped) Restart(s);
            s.state = PlayState::Playing;
            break;
        case MixerCommandType::PlayScheduled:
            if (!s.clip) break;
            if (s.state == PlayState::Stopped) Restart(s);
            s.state = PlayState::Scheduled;
            s.startFrame = c.frame;
            break;
        case MixerCommandType::Pause:
            if (s.state == PlayState::Playing || s.state == PlayState::Scheduled)
                s.state = PlayState::Paused;
            break;
        case MixerCommandType::UnPause:
            if (s.state == PlayState::Paused) s.state = PlayState::Playing;
            break;
        case MixerCommandType::Stop:
            stop();
            StopVoicesOf(c.slot);
            break;
        case MixerCommandType::StopScheduled:
            s.stopFrame = c.frame;
            break;
        case MixerCommandType::SetTime:
            // Seconds to clip frames. The clip's end itself is a valid position, and Restart
            // rewinds from it on the next Play.
            if (s.clip)
                s.position = std::clamp(c.a * s.clip->SampleRate(), 0.0,
                                        static_cast<double>(s.clip->Frames()));
            break;
        case MixerCommandType::SetPitch:
            s.pitch = c.a;
            break;
        case MixerCommandType::SetVolume:
            s.volume = static_cast<float>(c.a);
            break;
        case MixerCommandType::SetMute:
            s.muted = c.flag;
            break;
        case MixerCommandType::SetLoop:
            s.loop = c.flag;
            break;
        case MixerCommandType::SetLoopRange:
            s.loopStart = c.a;
            s.loopEnd = c.b;
            break;
        case MixerCommandType::SetGroup:
            s.group = c.group;
            break;
        case MixerCommandType::PlayOneShot:
            StartOneShot(c);
            break;
        default:
            break;
    }
}

// Mixes one source into the buffer, settles its state and position, and fills its snapshot. The
// snapshot is filled for silent sources too, with advanceFrames 0.
void MixerCore::RenderSource(int slot, float* out, int frames, SourceSnapshot& snap) {
    Source& s = sources_[static_cast<std::size_t>(slot)];
    const float target = TargetGain(s);
    // A linear ramp across the buffer: from 0.2 to 0.8 over 600 frames is 0.001 per frame. The
    // test avoids a division by zero for an empty buffer.
    const float gainStep = frames > 0 ? (target - s.gain) / static_cast<float>(frames) : 0.0f;
    const LoopSpan loop = LoopOf(s);
    s.rampFrom = s.gain;
    s.rampStep = gainStep;
    snap.startPosition = s.position;
    snap.advanceOffset = 0;
    snap.advanceFrames = 0;
    snap.step = s.clip ? StepOf(*s.clip, s.pitch) : 0.0;
    snap.loop = loop;
    snap.clipFrames = s.clip ? s.clip->Frames() : 0;
    snap.clipRate = s.clip ? s.clip->SampleRate() : sampleRate_;

    // Reset each buffer, so that a cut from an earlier one does not silence new one-shots.
    s.cutAt = frames;
    s.cutOneShots = false;
    int stopAt = frames;
    // With clock_ 1000 and 512 frames, a stop at 1200 is due and stopAt becomes 200. A stop frame
    // already past gives 0, so nothing more is mixed.
    const bool stopDue = s.stopFrame >= 0 && s.stopFrame < clock_ + frames;
    if (stopDue) stopAt = static_cast<int>(std::max<std::int64_t>(s.stopFrame - clock_, 0));

    // Starting at the buffer's end means nothing to mix unless a case below moves it forward.
    int begin = frames;
    if (s.state == PlayState::Scheduled && s.startFrame < clock_ + frames) {
        begin = static_cast<int>(std::max<std::int64_t>(s.startFrame - clock_, 0));
        // When the stop falls at or before the start, the source never enters Playing: it mixes
        // nothing and the stopDue block below stops it.
        if (!stopDue || begin < stopAt) s.state = PlayState::Playing;
    } else if (s.state == PlayState::Playing) {
        begin = 0;
    }
    if (s.state == PlayState::Playing && s.clip && begin < stopAt) {
        // The ramp covers the whole buffer, so a start in the middle picks it up at the value it
        // has by frame begin.
        ClipCursor cursor{s.position, loop};
        const int reached = MixSource(s, cursor, snap.step, out, begin, stopAt,
                                      s.gain + gainStep * static_cast<float>(begin), gainStep);
        snap.advanceOffset = begin;
        snap.advanceFrames = reached - begin;
        s.position = cursor.position;
        // A clip played out holds its position at its end, so that a clock read from it says
        // the end was reached; the next Play starts it from the beginning.
        if (reached < stopAt || cursor.position >= static_cast<double>(s.clip->Frames())) {
            s.state = PlayState::Stopped;
            s.position = static_cast<double>(s.clip->Frames());
        }
    }
    // Comes after the mixing so that a scheduled stop wins over a clip that played out: the
    // position ends at 0, not at the clip's end.
    if (stopDue) {
        s.state = PlayState::Stopped;
        s.position = 0.0;
        s.stopFrame = -1;
        s.cutAt = stopAt;
        s.cutOneShots = true;
    }
    // Taken over even when nothing was mixed, so the next ramp starts at the current target.
    s.gain = target;
    snap.state = s.state;
    snap.endPosition = s.position;
}

// Returns the output frame reached; RenderSource takes a value below end as a clip played out.
// That is why a missing stream must return end.
int MixerCore::MixSource(Source& s, ClipCursor& cursor, double step, float* out, int begin, int end,
                         float gain, float gainStep) {
    if (s.stream) return MixStream(*s.stream, cursor, step, out, begin, end, gain, gainStep);
    // A streamed clip that came without its stream has no samples at hand: it holds still.
    if (s.clip->IsStreamed()) return end;
    return MixClip(*s.clip, cursor, step, out, begin, end, gain, gainStep);
}

void MixerCore::ApplyCommands() {
    MixerCommand command;
    while (commands_.TryPop(command))
        Apply(command);
    // Runs after the queue is drained, so a stream hears just the final position, not those of
    // seeks that were overtaken.
    for (const Source& source : sources_)
        if (source.stream) source.stream->Want(source.position);
}

void MixerCore::RenderVoices(float* out, int frames) {
    for (Voice& voice : voices_) {
        if (voice.slot < 0) continue;
        Source& s = sources_[static_cast<std::size_t>(voice.slot)];
        // The voice keeps its slot and position, and goes on when the source is unpaused.
        if (s.state == PlayState::Paused) continue;
        const int end = s.cutOneShots ? s.cutAt : frames;
        // A one-shot follows its source's gain ramp, so a change of volume never clicks.
        ClipCursor cursor{voice.position, LoopSpan{}};
        const int reached = MixClip(*voice.clip, cursor, StepOf(*voice.clip, s.pitch), out, 0, end,
                                    s.rampFrom * voice.volume, s.rampStep * voice.volume);
        voice.position = cursor.position;
        // A cut voice is freed even if its clip has more to give. The comparison with the clip's
        // length frees a voice that ended exactly with the buffer, so it is not counted as still
        // sounding.
        if (reached < end || s.cutOneShots ||
            cursor.position >= static_cast<double>(voice.clip->Frames()))
            voice = Voice{};
    }
}

void MixerCore::Render(float* out, int frames, double timestamp, bool smoothed) {
    ApplyCommands();

    // Sources and voices share this one buffer, so it must start silent. The factor 2 is for the
    // two interleaved channels.
    if (frames > 0) std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    // The back buffer can still hold an older snapshot. Inactive slots are therefore reset and
    // oneShots set to 0 before the voices are counted.
    MixerSnapshot& snap = published_.Back();
    for (std::size_t slot = 0; slot < sources_.size(); ++slot) {
        SourceSnapshot& ss = snap.sources[slot];
        if (!sources_[slot].active) {
            ss = SourceSnapshot{};
            continue;
        }
        RenderSource(static_cast<int>(slot), out, frames, ss);
        ss.oneShots = 0;
    }
    RenderVoices(out, frames);
    // Counted after RenderVoices, so voices that ended in this buffer no longer appear.
    for (std::size_t v = 0; v < voices_.size(); ++v) {
        const Voice& voice = voices_[v];
        snap.voiceSeqs[v] = voice.slot < 0 ? 0 : voice.seq;
        if (voice.slot >= 0) ++snap.sources[static_cast<std::size_t>(voice.slot)].oneShots;
    }
    // Must run before clock_ advances: the timestamp is paired with the buffer's first frame, not
    // its last.
    if (smoothed && frames > 0) fit_.Observe(timestamp, clock_);
    clock_ += frames;
    snap.clock = fit_.Line();
    snap.processedSeq = processedSeq_;
    snap.framesMixed = clock_;
    snap.bufferFrames = frames;
    snap.timestamp = timestamp;
    snap.smoothed = smoothed;
    published_.Publish();
}

}  // namespace eng
