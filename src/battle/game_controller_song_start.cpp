// What a song needs made before it starts, so that its frames allocate nothing once it plays.
#include "battle/game_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "battle/music_time_bar.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/core/world.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {

// Each lookup is guarded on its own, so a missing health bar, clock or popup skips just its own
// reservation.
void GameController::PrepareSongPlay() {
    PrepareNotePools();
    missSounds_.Load();
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->FillEffectSources();
    const MusicController* music = musicController.Get();
    // The note count stands for the largest miss count and combo to make room for. Without a music
    // controller it is 0, and the clock reserves nothing, since its song length comes from the
    // same controller.
    const int notes = music ? music->levelData().numNote : 0;
    if (gameUI) gameUI->ReserveScoreInfo(notes);
    if (HealthBar* bar = healthBar.Get()) bar->ReserveText();
    if (MusicTimeBar* clock = GetWorld().FindObjectOfType<MusicTimeBar>())
        if (const MusicPlayer* player = music ? music->musicPlayer.Get() : nullptr)
            clock->ReserveTexts(player->GetLength());
    if (MapData* stage = mapData.Get())
        if (TextScoreBonusEffect* popup = stage->textScoreBonusEffect.Get())
            popup->ReserveCombo(notes);
}

}  // namespace br
