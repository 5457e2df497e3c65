#pragma once
// Where the sound manager finds its clips, and the preference keys of its stored values.
#include <string_view>

namespace br {

// Selects the resource folder of a clip.
enum class AudioCategory { Background = 0, Voice = 1, SFX = 2 };

struct AudioPaths {
    static constexpr std::string_view BackgroundPath = "Audio/";
    static constexpr std::string_view SfxPath = "Audio/";
    static constexpr std::string_view VoicePath = "Audio/";
    static constexpr std::string_view MusicVolumeKey = "MUSIC_VOLUME_KEY";
    static constexpr std::string_view SfxVolumeKey = "SFX_VOLUME_KEY";
    static constexpr std::string_view VoiceVolumeKey = "VOICES_VOLUME_KEY";
    static constexpr std::string_view BgmIsLoopKey = "BGM_ISLOOP_KEY";
    // A master value that is stored and read back, and that no operation applies.
    static constexpr std::string_view AllSoundKey = "ALL_SOUND_KEY";
};

}  // namespace br
