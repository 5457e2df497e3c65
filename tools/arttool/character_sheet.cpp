/*
 * Turns a character description into named pictures: the animation frames and two head icons.
 * CharacterFrames derives each pose from the rest pose or a lane pose and hands it to Draw, which
 * renders it and refuses a picture that touches its edge. The result holds the idle loop first,
 * then the sing, hold and miss pairs lane by lane. CharacterIcons rescales the character and calls
 * DrawHead directly, sharing only Slumped with the frames.
 */
#include "character_sheet.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "character_rig.hpp"
#include "songtool/song_description.hpp"

namespace arttool {
namespace {

std::string Upper(std::string text) {
    // std::toupper is undefined for most negative values, which a plain char may hold, hence the
    // cast.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A pose that reaches past its frame would be cut off in the game: the description must give
// the character a larger frame or a smaller pose.
Frame Draw(const CharacterDescription& c, std::string name, const Pose& pose, float drop = 0) {
    Frame frame{std::move(name), Canvas(c.frameWidth, c.frameHeight)};
    DrawCharacter(frame.picture, c, pose, drop);
    if (frame.picture.TouchesEdge()) {
        // The name was moved into the frame above, so the message must read frame.name.
        throw songtool::DescriptionError(fmt::format(
            "frame {} reaches the edge of its {} x {} px frame: enlarge \"frame\" or change the "
            "pose",
            frame.name, c.frameWidth, c.frameHeight));
    }
    return frame;
}

// The slumped version of a pose: arms drop, the head hangs, the face winces.
Pose Slumped(const Pose& pose, float amount) {
    Pose slumped = pose;
    // Angles shrink towards zero: at amount 1 the shoulder keeps 40% and the elbow 60%.
    for (ArmPose* arm : {&slumped.leftArm, &slumped.rightArm}) {
        arm->shoulder *= 1.0f - 0.6f * amount;
        arm->elbow *= 1.0f - 0.4f * amount;
    }
    slumped.lean = pose.lean * (1.0f - 0.5f * amount);
    // Tilt grows in the direction it already has, and zero counts as positive: -6 becomes -16 at
    // amount 1.
    slumped.tilt = pose.tilt + (pose.tilt >= 0 ? 10.0f : -10.0f) * amount;
    slumped.squash = pose.squash * (1.0f - 0.06f * amount);
    slumped.look = {pose.look.x * 0.3f, 0.8f};
    slumped.eyes = "wince";
    slumped.mouth = amount < 0.75f ? "o" : "frown";
    return slumped;
}

}  // namespace

std::vector<Frame> CharacterFrames(const CharacterDescription& c) {
    std::vector<Frame> frames;
    const CharacterMotion& m = c.motion;
    // The idle dips on the beat (frame 0) and rises back over the loop.
    for (int i = 0; i < m.idleFrames; ++i) {
        // Half a cosine wave from 1 down to 0: five frames give 1, 0.85, 0.5, 0.15 and 0. Every
        // offset below scales with it, so the last frame is the rest pose.
        const float dip = (1.0f + std::cos(kPi * i / (m.idleFrames - 1))) / 2;
        Pose pose = c.rest;
        pose.squash *= 1.0f - 0.035f * dip;
        pose.leftArm.shoulder += 4 * dip;
        pose.rightArm.shoulder += 4 * dip;
        pose.tilt += m.idleTilt * dip;
        frames.push_back(Draw(c, fmt::format("idle{:04}", i), pose, m.bob * dip));
    }
    for (const std::string& lane : kLaneNames) {
        const Pose& pose = c.lanes.at(lane);
        const std::string direction = Upper(lane);
        frames.push_back(Draw(c, "sing" + direction + "0000", Blend(c.rest, pose, 1.15f)));
        frames.push_back(Draw(c, "sing" + direction + "0001", pose));

        Pose held = pose;
        held.mouth = "wide";
        frames.push_back(Draw(c, "hold" + direction + "0000", held));
        // Only the copy changes from here on; the misses below still start from the unchanged
        // pose.
        held.mouth = "open";
        held.squash *= 0.985f;
        held.leftArm.shoulder += 3;
        held.rightArm.shoulder += 3;
        frames.push_back(Draw(c, "hold" + direction + "0001", held, 2));

        for (int k = 0; k < 2; ++k) {
            const float amount = k == 0 ? 0.6f : 1.0f;
            Frame miss = Draw(c, fmt::format("miss{}{:04}", direction, k), Slumped(pose, amount),
                              m.missSlump * amount);
            miss.picture.Tint(m.missTint, m.missTintAmount);
            frames.push_back(std::move(miss));
        }
    }
    return frames;
}

std::vector<Frame> CharacterIcons(const CharacterDescription& character) {
    // The head fills about three quarters of the icon, hair included.
    const float reach = character.body.headRadius + character.hair.length * 0.6f;
    // Brings reach to 60 px: head radius 50 with hair length 50 gives reach 80 and a factor of
    // 0.75.
    const CharacterDescription c = Scaled(character, kIconSize * 0.4f / reach);
    const Vec2 centre{kIconSize / 2.0f, kIconSize * 0.56f};

    Frame icon{"icon", Canvas(kIconSize, kIconSize)};
    Pose happy = c.rest;
    happy.tilt = -6;
    happy.look = {};
    happy.eyes = "open";
    happy.mouth = "open";
    DrawHead(icon.picture, c, happy, centre);

    Frame hurt{"iconDie", Canvas(kIconSize, kIconSize)};
    Pose dying = Slumped(happy, 1.0f);
    // Replaces the -16 that Slumped makes of -6, so the two heads tilt opposite ways.
    dying.tilt = 10;
    DrawHead(hurt.picture, c, dying, centre + Vec2{0, kIconSize * 0.03f});
    hurt.picture.Tint(c.motion.missTint, c.motion.missTintAmount);

    std::vector<Frame> icons;
    icons.push_back(std::move(icon));
    icons.push_back(std::move(hurt));
    return icons;
}

}  // namespace arttool
