// Notes of a custom song: each onset of its audio analysis that came due since the last frame
// becomes one short note. No note-count limit applies and no chart events are raised. The two
// window lists are reused, so a frame allocates nothing once they have grown.
#include <algorithm>

#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "platform/preferences.hpp"

namespace br {

void GameController::GenerateNotesFromAudio() {
    MusicController* music = musicController.Get();
    const LevelController* levels = LevelController::ins.Get();
    if (!music || !levels || !levels->customSongData) return;
    if (!music->CanGenerateNextNote()) return;
    const AudioAnalysis& analysis = *levels->customSongData;
    onsets.clear();
    beats.clear();
    analysis.GetOnsets(lastAnalysisTime, generateTime, onsets);
    analysis.GetBeats(0.0f, generateTime, beats);
    lastAnalysisTime = std::max(lastAnalysisTime, generateTime);
    if (onsets.empty()) return;

    const bool oddBlock = BeatBlock(beats.size(), GameConfig::beatsSwitchCharacter) % 2 == 1;
    const bool isPlayer = IsPlayerBlock(oddBlock, levels->isSwapCharacter, isDataSwap);
    const bool displayOpNote = plat::Prefs().GetInt("isDisplayOpNote", 1) > 0;
    const float size = GameConfig::defaultBoxSize;
    int indexInRow = 0;
    for (const AudioAnalysis::Onset& onset : onsets) {
        const int noteId = onsetStrength.NoteId(onset.strength, oddBlock);
        bool show = true;
        if (isPlayer) {
            lastPlayerNoteEndTime = onset.time;
        } else {
            show = onset.time - lastPlayerNoteEndTime > GameConfig::minTimeShowOpponentNote &&
                   displayOpNote &&
                   (songID != "tutorial" || GameConfig::isOpponentNoteInTutorial == 1);
        }
        SpawnNote(onset.time, 1, onset.length, 0.0f, size, isPlayer, noteId, indexInRow, show, {});
        ++indexInRow;
    }
}

}  // namespace br
