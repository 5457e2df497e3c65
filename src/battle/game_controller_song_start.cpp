// What a song needs made before it starts, so that its frames allocate nothing once it plays.
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {

void GameController::PrepareSongPlay() {
    PrepareNotePools();
    missSounds_.Load();
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->FillEffectSources();
    const MusicController* music = musicController.Get();
    const int notes = music ? music->levelData().numNote : 0;
    if (gameUI) gameUI->ReserveScoreInfo(notes);
    if (MapData* stage = mapData.Get())
        if (TextScoreBonusEffect* popup = stage->textScoreBonusEffect.Get())
            popup->ReserveCombo(notes);
}

}  // namespace br
