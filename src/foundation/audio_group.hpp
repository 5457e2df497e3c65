#pragma once
// The game's mixer groups. The sound manager's music, effect and voice sources each sit in their
// own group, so that muting silences a whole kind of sound (sources added later included) without
// touching a stored volume; the battle's song tracks have a group of their own, which the sound
// manager never touches.
namespace br {

enum class AudioGroup { Music = 1, Effects = 2, Voices = 3, Song = 4 };

constexpr int MixerGroup(AudioGroup group) {
    return static_cast<int>(group);
}

}  // namespace br
