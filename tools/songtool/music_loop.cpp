/*
 * Adds each track frame at its index modulo the loop length: with 100 loop frames, frame 250 lands
 * on 50.
 */
#include "music_loop.hpp"

#include <algorithm>

namespace songtool {

StereoBuffer FoldIntoLoop(const StereoBuffer& track, size_t loopFrames) {
    StereoBuffer loop(loopFrames);
    // The modulo below needs a divisor above zero.
    if (loopFrames == 0) return loop;
    for (size_t i = 0; i < track.Frames(); ++i)
        loop.Add(i % loopFrames, track.samples[i * 2], track.samples[i * 2 + 1]);
    return loop;
}

}  // namespace songtool
