/*
 * Finds the character who sings a tagged note, and trades two characters' places for a side swap.
 * The three-argument swap records where both stand before it moves either, because placing the
 * first overwrites what the second needs. The swap without arguments builds on it, then exchanges
 * the two main references and flags both characters.
 */
#include "battle/map_data.hpp"

#include <utility>

#include "battle/all_mod_loader.hpp"
#include "battle/character.hpp"
#include "battle/level_choices.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/scene_object.hpp"

namespace br {
namespace {

// References that resolve to null are skipped, and an empty tag never matches an untagged
// character. The result is null when `main` is empty too.
Character* SingerByTag(const std::vector<eng::Ref<Character>>& list,
                       const eng::Ref<Character>& main, std::string_view tag) {
    if (!tag.empty())
        for (const eng::Ref<Character>& ref : list)
            if (Character* c = ref.Get(); c && c->tag == tag) return c;
    return main.Get();
}

template <class T>
void RemapAll(eng::RefRemap& remap, std::vector<eng::Ref<T>>& refs) {
    for (eng::Ref<T>& ref : refs)
        remap.Remap(ref);
}

// Where a character stands before a swap.
struct Place {
    eng::Vec3 foot;
    int sortingOrder;
    eng::SceneObject* parent;
    eng::Vec3 scale;
};

Place PlaceOf(const Character& c) {
    return {c.GetFootPosition(), c.GetSortingOrder(), c.Owner().Parent(),
            c.GetTransform().LocalScale()};
}

void MoveTo(Character& c, const Place& place) {
    // The parent goes first, so that the foot position is set under the parent the character
    // keeps.
    c.Owner().SetParent(place.parent);
    c.SetPosition(place.foot);
}

}  // namespace

// Covers every eng::Ref this class holds; a new one needs its own line here.
void MapData::RemapRefs(eng::RefRemap& remap) {
    remap.Remap(myPlayer);
    remap.Remap(opPlayer);
    remap.Remap(girlFriendPlayer);
    RemapAll(remap, myPlayers);
    RemapAll(remap, opPlayers);
    remap.Remap(textScoreBonusEffect);
    RemapAll(remap, listStartAnimation);
    RemapAll(remap, listEndAnimation);
    RemapAll(remap, listLoseAnimation);
    RemapAll(remap, listTick);
    remap.Remap(videoPlayer);
    remap.Remap(animCustomGameOver);
    remap.Remap(allModLoader);
}

Character* MapData::GetMyPlayer(std::string_view tag) const {
    return SingerByTag(myPlayers, myPlayer, tag);
}

Character* MapData::GetOpPlayer(std::string_view tag) const {
    return SingerByTag(opPlayers, opPlayer, tag);
}

void MapData::SwapCharacter(Character* a, Character* b, bool keepScale) {
    if (!a || !b || a == b) return;
    const Place placeA = PlaceOf(*a);
    const Place placeB = PlaceOf(*b);
    // Exactly one of the two was made for the player's side: each then faces the other way.
    const bool oneBoyfriend = a->isBoyfriendPrefab != b->isBoyfriendPrefab;

    MoveTo(*a, placeB);
    eng::Vec3 scaleA{-placeA.scale.x, placeA.scale.y, 0.0f};
    // A selection scale of 0 would be a division by zero, so the mirrored scale stays. With 3 for
    // a, 2 for b and b at height 0.5, r is 1.5 and a gets height 0.75.
    if (keepScale && b->characterSelectionScale != 0.0f) {
        const float r = a->characterSelectionScale / b->characterSelectionScale;
        scaleA = {r * placeB.scale.x * (oneBoyfriend ? -1.0f : 1.0f), r * placeB.scale.y, 0.0f};
    }
    a->GetTransform().SetLocalScale(scaleA);
    a->SetSortingOrder(placeB.sortingOrder);

    MoveTo(*b, placeA);
    eng::Vec3 scaleB{-placeB.scale.x, placeB.scale.y, 0.0f};
    if (keepScale && a->characterSelectionScale != 0.0f) {
        const float r = b->characterSelectionScale / a->characterSelectionScale;
        scaleB = {r * placeA.scale.x * (oneBoyfriend ? 1.0f : -1.0f), r * placeA.scale.y, 0.0f};
    }
    b->GetTransform().SetLocalScale(scaleB);
    b->SetSortingOrder(placeA.sortingOrder);
}

void MapData::SwapCharacter() {
    if (isAllowSwapPosition) SwapCharacter(myPlayer.Get(), opPlayer.Get(), false);
    // The roles change even where the stage forbids trading places; from here on myPlayer is the
    // former opponent.
    std::swap(myPlayer, opPlayer);
    // On a stage that forbids the trade the flag is false, whatever IsSwapCharacter() returns.
    const bool swapped = isAllowSwapPosition && IsSwapCharacter();
    for (const eng::Ref<Character>* c : {&myPlayer, &opPlayer})
        if (Character* character = c->Get()) character->isSwapCharacter = swapped;
}

}  // namespace br
