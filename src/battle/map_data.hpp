#pragma once
// The stage of a song ("maps/" + song id): which characters sing on each side, the stage's
// animations and their music, its own song clips and charts, note templates, damage and health
// values and a note mapping.
//
// Outline: every field the battle reads is here with its default. Still to come: singers picked by
// tag (`GetMyPlayer` and `GetOpPlayer` give the main characters for now) and both forms of
// `SwapCharacter` (they only exchange the two roles for now).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace eng {
class Animator;
}

namespace br {

class Character;
class NoteMappingData;
class TextScoreBonusEffect;
class AllModLoader;

class MapData : public eng::Cloneable<MapData> {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    eng::Ref<Character> myPlayer;
    eng::Ref<Character> opPlayer;
    eng::Ref<Character> girlFriendPlayer;
    std::vector<eng::Ref<Character>> myPlayers;
    std::vector<eng::Ref<Character>> opPlayers;
    eng::Ref<TextScoreBonusEffect> textScoreBonusEffect;
    std::vector<eng::Ref<eng::SceneObject>> listStartAnimation;
    std::vector<eng::Ref<eng::SceneObject>> listEndAnimation;
    std::vector<eng::Ref<eng::SceneObject>> listLoseAnimation;
    std::vector<eng::Ref<eng::SceneObject>> listTick;
    eng::Template tapArea;
    eng::Template shortNote;
    eng::Template longNote;
    eng::Template tapEffect;
    Clip backgroundMusicStart;
    Clip backgroundMusicEnd;
    Clip musicInst;
    Clip musicVoice;
    // Chart texts by difficulty number (0 easy, 1 normal, 2 hard).
    std::vector<std::string> noteDatas;
    std::shared_ptr<NoteMappingData> noteMappingData;
    // The video backdrop's object; none for stages without a video.
    eng::Ref<eng::SceneObject> videoPlayer;
    float enemyDamage = 0.0f;
    int maxHealth = 0;
    bool isAllowChangeCharacter = true;
    bool isAllowSwapPosition = true;
    // The stage's own game-over animation, handed to the game-over screen; none for the default.
    eng::Ref<eng::Animator> animCustomGameOver;
    eng::Ref<AllModLoader> allModLoader;

    void RemapRefs(eng::RefRemap& remap) override;

    Character* GetMyPlayer(std::string_view tag) const;
    Character* GetOpPlayer(std::string_view tag) const;
    void SwapCharacter(Character* a, Character* b, bool keepScale);
    void SwapCharacter();
};

}  // namespace br
