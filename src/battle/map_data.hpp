#pragma once
// The stage of a song ("maps/" + song id): the one component of a stage template that describes
// the stage to the battle: which characters sing on each side, the stage's animations and their
// music, its own song clips and charts, note templates, a video, damage and health values and a
// note mapping. It also answers which character sings a note with a given tag, and swaps two
// characters' places. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"

namespace eng {
class Animator;
class AudioClip;
}  // namespace eng

namespace br {

class AllModLoader;
class Character;
class NoteMappingData;
class TextScoreBonusEffect;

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
    // The song's own clips. With musicInst set no audio file is loaded.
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

    // The singer of a note with this tag: the first character of the side's list whose tag equals
    // it exactly, else the side's main character (also for an empty tag).
    Character* GetMyPlayer(std::string_view tag) const;
    Character* GetOpPlayer(std::string_view tag) const;
    // a takes b's place and b takes a's: parents, foot positions, scales and sorting orders. With
    // keepScale each keeps its size relative to the other (characterSelectionScale) and faces
    // the way the one it replaces faced; without, each only mirrors.
    void SwapCharacter(Character* a, Character* b, bool keepScale);
    // The side swap: the two main characters trade places (when the stage allows it) and roles.
    void SwapCharacter();
};

}  // namespace br
