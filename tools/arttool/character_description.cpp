/*
 * Reads a character's JSON description into plain structs, and derives new poses and sizes from
 * them. ReadCharacter hands each nested object to a small reader, which takes its members and then
 * calls Finish on its own Fields. The rest pose has to be read before the lane poses, which fall
 * back on it. Blend and Scaled work on finished structs and return new ones, leaving their
 * arguments unchanged.
 */
#include "character_description.hpp"

#include <tuple>

namespace arttool {
namespace {

// The character rig compares against these same words and ends its chains with a plain else, which
// draws "wince" for the eyes and "o" for the mouth. A word added here alone would be accepted and
// then drawn as one of those two.
const std::vector<std::string> kEyes = {"open", "happy", "closed", "wince"};
const std::vector<std::string> kMouths = {"smile", "frown", "flat", "open", "wide", "o"};

// The pair is shoulder first, then elbow, both in degrees. Without the key the fallback's two
// angles are used; a pose that names an arm gives both angles anew.
ArmPose ReadArm(Fields& pose, const std::string& key, const ArmPose& fallback) {
    const Vec2 angles = pose.Pair(key, {fallback.shoulder, fallback.elbow});
    return {angles.x, angles.y};
}

// A lane pose starts from the rest pose and changes what it names.
Pose ReadPose(Fields fields, const Pose& base) {
    // Every member falls back to the same member of base, so a lane that names just "leftArm"
    // keeps the right arm, lean and face of the rest pose.
    Pose pose;
    pose.leftArm = ReadArm(fields, "leftArm", base.leftArm);
    pose.rightArm = ReadArm(fields, "rightArm", base.rightArm);
    pose.lean = fields.Number("lean", base.lean);
    pose.shift = fields.Pair("shift", base.shift);
    pose.tilt = fields.Number("tilt", base.tilt);
    pose.squash = fields.Number("squash", base.squash);
    pose.look = fields.Pair("look", base.look);
    pose.eyes = fields.Choice("eyes", kEyes, base.eyes);
    pose.mouth = fields.Choice("mouth", kMouths, base.mouth);
    fields.Finish();
    return pose;
}

CharacterColours ReadColours(Fields fields) {
    CharacterColours c;
    c.outline = fields.ColourOf("outline");
    c.skin = fields.ColourOf("skin");
    c.hair = fields.ColourOf("hair");
    c.top = fields.ColourOf("top");
    c.topShade = fields.ColourOf("topShade");
    c.bottom = fields.ColourOf("bottom");
    c.shoes = fields.ColourOf("shoes");
    c.accent = fields.ColourOf("accent");
    c.accessory = fields.ColourOf("accessory");
    c.eyeWhite = fields.ColourOf("eyeWhite");
    c.mouth = fields.ColourOf("mouth");
    c.blush = fields.ColourOf("blush");
    // Not the colour of a part of its own: the rig mixes it into a part's fill to get the shaded
    // side.
    c.shadeTint = fields.ColourOf("shadeTint");
    fields.Finish();
    return c;
}

CharacterBody ReadBody(Fields fields) {
    CharacterBody b;
    b.headRadius = fields.Number("headRadius");
    // A factor on the head's height and not a length, which is why it has a neutral default of 1
    // and is left out of Scaled.
    b.headSquash = fields.Number("headSquash", 1);
    b.torsoWidth = fields.Number("torsoWidth");
    b.torsoHeight = fields.Number("torsoHeight");
    b.hipWidth = fields.Number("hipWidth");
    b.legLength = fields.Number("legLength");
    b.legWidth = fields.Number("legWidth");
    b.armLength = fields.Number("armLength");
    b.armWidth = fields.Number("armWidth");
    b.handRadius = fields.Number("handRadius");
    b.footLength = fields.Number("footLength");
    fields.Finish();
    return b;
}

CharacterFace ReadFace(Fields fields) {
    CharacterFace f;
    // The spacing runs from the centre of one eye to the centre of the other. The eye and mouth
    // heights are offsets from the head's centre, positive downwards, and eyeSize holds the two
    // radii.
    f.eyeSpacing = fields.Number("eyeSpacing");
    f.eyeHeight = fields.Number("eyeHeight");
    f.eyeSize = fields.Pair("eyeSize");
    f.mouthHeight = fields.Number("mouthHeight");
    f.mouthWidth = fields.Number("mouthWidth");
    fields.Finish();
    return f;
}

CharacterHair ReadHair(Fields fields) {
    CharacterHair h;
    h.style = fields.Choice("style", {"spikes", "bob", "crest"}, "spikes");
    h.count = fields.Integer("count", 5);
    h.length = fields.Number("length");
    // The rig divides by the count when it spreads spikes and feathers, so 0 must not get through.
    // The "bob" style does not use the count.
    if (h.count < 1 || h.count > 12) fields.Fail("count", "expected 1 to 12");
    fields.Finish();
    return h;
}

CharacterMotion ReadMotion(Fields fields) {
    CharacterMotion m;
    m.idleFrames = fields.Integer("idleFrames", 5);
    // Both ends are allowed, so an idle animation has 2 to 12 frames.
    if (m.idleFrames < 2 || m.idleFrames > 12) fields.Fail("idleFrames", "expected 2 to 12");
    m.bob = fields.Number("bob");
    m.idleTilt = fields.Number("idleTilt", 0);
    m.missSlump = fields.Number("missSlump");
    m.missTint = fields.ColourOf("missTint");
    m.missTintAmount = fields.Number("missTintAmount");
    fields.Finish();
    return m;
}

}  // namespace

Pose Blend(const Pose& a, const Pose& b, float t) {
    // Nothing is clamped: from 10 to 30, t = 1.2 gives 34, which lets a movement swing past its
    // target. Words cannot be mixed, so eyes and mouth switch over halfway instead.
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto arm = [&](const ArmPose& x, const ArmPose& y) {
        return ArmPose{mix(x.shoulder, y.shoulder), mix(x.elbow, y.elbow)};
    };
    Pose pose;
    pose.leftArm = arm(a.leftArm, b.leftArm);
    pose.rightArm = arm(a.rightArm, b.rightArm);
    pose.lean = mix(a.lean, b.lean);
    pose.shift = Lerp(a.shift, b.shift, t);
    pose.tilt = mix(a.tilt, b.tilt);
    pose.squash = mix(a.squash, b.squash);
    pose.look = Lerp(a.look, b.look, t);
    pose.eyes = t < 0.5f ? a.eyes : b.eyes;
    pose.mouth = t < 0.5f ? a.mouth : b.mouth;
    return pose;
}

CharacterDescription ReadCharacter(Fields& fields) {
    CharacterDescription c;
    c.name = fields.Text("name", "");
    // Text was given an empty fallback, so a missing name and an empty one are both refused here.
    if (c.name.empty()) fields.Fail("name", "is missing");
    std::tie(c.frameWidth, c.frameHeight) = fields.Size("frame", 16, 1024);
    c.outlineWidth = fields.Number("outlineWidth");
    c.colours = ReadColours(fields.Object("colours"));
    c.body = ReadBody(fields.Object("body"));
    c.face = ReadFace(fields.Object("face"));
    c.hair = ReadHair(fields.Object("hair"));
    c.outfit = fields.Choice("outfit", {"hoodie", "coat", "dress"}, "hoodie");
    c.accessories = fields.TextList("accessories");
    // Choice picks a single word, so the entries of the list are checked here. Without the check a
    // misspelt accessory would just not be drawn, as the rig asks for the names it knows.
    for (const std::string& accessory : c.accessories) {
        if (accessory != "headphones" && accessory != "starClip" && accessory != "shades")
            fields.Fail("accessories", "expected headphones, starClip or shades");
    }
    c.mic = fields.Choice("mic", {"left", "right", "none"}, "none");
    Fields poses = fields.Object("poses");
    // The rest pose itself falls back on the defaults of Pose: arms hanging, upright, open eyes
    // and a smile.
    c.rest = ReadPose(poses.Object("rest"), Pose{});
    for (const std::string& lane : kLaneNames)
        c.lanes[lane] = ReadPose(poses.Object(lane), c.rest);
    // Comes after the rest pose and all the lanes have been taken out of "poses".
    poses.Finish();
    c.motion = ReadMotion(fields.Object("motion"));
    return c;
}

// Scales the outline, the listed lengths and the eye size: at 0.5 a head radius of 60 becomes 30.
// Factors, counts and angles must stay as they are. The frame size, pose shifts and motion are
// also left alone, so the copy suits DrawHead, which uses none of them. A new length in the body,
// face or hair has to be added to this list.
CharacterDescription Scaled(const CharacterDescription& character, float scale) {
    CharacterDescription c = character;
    c.outlineWidth *= scale;
    CharacterBody& b = c.body;
    for (float* length :
         {&b.headRadius, &b.torsoWidth, &b.torsoHeight, &b.hipWidth, &b.legLength, &b.legWidth,
          &b.armLength, &b.armWidth, &b.handRadius, &b.footLength, &c.face.eyeSpacing,
          &c.face.eyeHeight, &c.face.mouthHeight, &c.face.mouthWidth, &c.hair.length})
        *length *= scale;
    c.face.eyeSize = c.face.eyeSize * scale;
    return c;
}

}  // namespace arttool
