#pragma once
// A character as the art tool draws it: colours, body proportions, face, hair, outfit and
// accessories, the five base poses (rest and one per lane) and the motion that turns them into
// animations. All lengths are in pixels of the character's frames.
#include <map>
#include <string>
#include <vector>

#include "colour.hpp"
#include "fields.hpp"
#include "geometry.hpp"

namespace arttool {

struct ArmPose {
    float shoulder = 0;  // degrees raised outwards from hanging down (negative: across the body)
    float elbow = 0;     // degrees the forearm bends further the same way
};

struct Pose {
    ArmPose leftArm, rightArm;    // the arms on the left and right of the picture
    float lean = 0;               // degrees the body above the hips turns (positive: clockwise)
    Vec2 shift;                   // how far the hips move; the feet stay
    float tilt = 0;               // degrees the head turns on top of the lean
    float squash = 1;             // body height factor
    Vec2 look;                    // pupils, -1 to 1 on each axis
    std::string eyes = "open";    // open, happy, closed, wince
    std::string mouth = "smile";  // smile, frown, flat, open, wide, o
};

// Numbers run from a to b (t beyond 1 overshoots); eyes and mouth are b's from t = 0.5 on.
Pose Blend(const Pose& a, const Pose& b, float t);

struct CharacterColours {
    Colour outline, skin, hair, top, topShade, bottom, shoes, accent, accessory, eyeWhite, mouth,
        blush, shadeTint;
};

struct CharacterBody {
    float headRadius, headSquash, torsoWidth, torsoHeight, hipWidth, legLength, legWidth, armLength,
        armWidth, handRadius, footLength;
};

struct CharacterFace {
    float eyeSpacing, eyeHeight, mouthHeight, mouthWidth;
    Vec2 eyeSize;
};

struct CharacterHair {
    std::string style;  // spikes, bob, crest
    int count;
    float length;
};

struct CharacterMotion {
    int idleFrames;
    float bob, idleTilt, missSlump, missTintAmount;
    Colour missTint;
};

inline const std::vector<std::string> kLaneNames = {"left", "down", "up", "right"};

struct CharacterDescription {
    std::string name;
    int frameWidth = 0, frameHeight = 0;
    float outlineWidth = 0;
    CharacterColours colours;
    CharacterBody body;
    CharacterFace face;
    CharacterHair hair;
    std::string outfit;                    // hoodie, coat, dress
    std::vector<std::string> accessories;  // headphones, starClip, shades
    std::string mic;                       // left, right, none
    Pose rest;
    std::map<std::string, Pose> lanes;  // by kLaneNames
    CharacterMotion motion;
};

// Throws songtool::DescriptionError naming the member at fault.
CharacterDescription ReadCharacter(Fields& fields);

// The same character drawn `scale` times as large (for its icons).
CharacterDescription Scaled(const CharacterDescription& character, float scale);

}  // namespace arttool
