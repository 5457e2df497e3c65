#pragma once
// How an onset of a custom song becomes a note, shared by the battle (notes made while the song
// plays) and the audio-to-chart tool: the side comes from the block of beats the song is in (the
// sides trade every `beatsSwitchCharacter` beats), the sing animation, and with it the lane, from
// the onset's strength on the scale of the strengths seen so far.
#include <cstddef>

namespace br {

class OnsetStrengthScale {
public:
    // The note id of an onset of `strength`: 0 to 3 in an even block, 0 to 7 in an odd one (ids
    // 4 to 7 sing the second set of animations; the lane is the id's remainder by 4). Widens the
    // scale by the strength first.
    int NoteId(float strength, bool oddBlock);

    float minOnsetStrength = 0.0f;
    float maxOnsetStrength = 0.0f;
};

// The block of beats that `beatCount` beats heard so far fall in; a switch length of 0 or less
// keeps every note in block 0.
int BeatBlock(std::size_t beatCount, int beatsSwitchCharacter);

// Whether the player sings in a block: even blocks are the player's, odd ones the opponent's,
// each side swap turning that round.
inline bool IsPlayerBlock(bool oddBlock, bool isSwapCharacter, bool isDataSwap) {
    return ((oddBlock != isSwapCharacter) != true) != isDataSwap;
}

}  // namespace br
