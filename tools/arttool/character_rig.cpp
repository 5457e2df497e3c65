/*
 * Draws a posed character from simple shapes, back to front, so the order of the calls decides
 * what covers what. DrawCharacter turns the pose into joint positions with BuildSkeleton and
 * passes them to the functions for legs, torso and arms, which share one RigPainter for outline
 * and shading. The head has its own frame around its centre, so DrawHead can draw it without a
 * body. Coordinates are canvas pixels with y downwards, and angles are degrees: 0 points right, 90
 * down and 270 up.
 */
#include "character_rig.hpp"

#include <algorithm>
#include <cmath>

#include "painter.hpp"

namespace arttool {
namespace {

bool Wears(const CharacterDescription& c, const char* accessory) {
    return std::find(c.accessories.begin(), c.accessories.end(), accessory) != c.accessories.end();
}

// Drawing one character: the description, the canvas, and the look every part shares.
class RigPainter {
public:
    // Keeps references to both, so the canvas and the description must outlive the painter.
    RigPainter(Canvas& canvas, const CharacterDescription& c) : canvas_(canvas), c_(c) {}

    // The shaded side is the fill mixed with the shade tint, and the mix gets the fill's own alpha
    // back so that a see-through part stays so. The last value is 12% of the head radius, 6 for a
    // radius of 50, and becomes 0 when shade is 0, which turns the shading off for small or flat
    // parts.
    Look Part(const Colour& fill, float shade = 0.22f) const {
        return {fill, c_.colours.outline, c_.outlineWidth,
                Mix(fill, c_.colours.shadeTint, shade).WithAlpha(fill.a),
                shade > 0 ? c_.body.headRadius * 0.12f : 0};
    }
    void Draw(const Shape& shape, const Colour& fill, float shade = 0.22f) {
        Paint(canvas_, shape, Part(fill, shade));
    }
    // A thin line in the outline colour (closed eyes, mouths, creases).
    void Line(const Shape& shape) { Fill(canvas_, shape, c_.colours.outline); }
    // Fills without outline or shade, for details that lie on top of a part already outlined.
    void Flat(const Shape& shape, const Colour& colour) { Fill(canvas_, shape, colour); }

    // The head's own frame: a point given relative to the head centre, turned with the head.
    Vec2 OnHead(Vec2 centre, float tilt, Vec2 offset) const {
        // The offset is in the upright head's axes, x to the right and y down. Placing each
        // feature this way keeps the face together when the head tilts, but the feature's own
        // shape must still be given the tilt.
        return Rotate(centre + offset, centre, tilt);
    }

    void BackHair(Vec2 centre, float tilt);
    void Head(Vec2 centre, const Pose& pose);

private:
    // Head alone calls the private parts, in the order in which they have to cover one another.
    void Ears(Vec2 centre, float tilt);
    void Eyes(Vec2 centre, const Pose& pose);
    void Mouth(Vec2 centre, const Pose& pose);
    void FrontHair(Vec2 centre, float tilt);
    void Accessories(Vec2 centre, float tilt);

    Canvas& canvas_;
    const CharacterDescription& c_;
};

void RigPainter::BackHair(Vec2 centre, float tilt) {
    const float r = c_.body.headRadius;
    // Just the bob has hair that hangs behind the neck. The other styles are drawn in full by
    // FrontHair.
    if (c_.hair.style != "bob") return;
    Draw(Shape::Box(OnHead(centre, tilt, {0, r * 0.3f}), {r * 1.18f, r * 1.02f}, r * 0.7f, tilt),
         c_.colours.hair, 0.3f);
}

void RigPainter::Ears(Vec2 centre, float tilt) {
    const float r = c_.body.headRadius;
    for (float side : {-1.0f, 1.0f})
        Draw(Shape::Circle(OnHead(centre, tilt, {side * r * 0.97f, r * 0.12f}), r * 0.2f),
             c_.colours.skin, 0);
}

void RigPainter::Eyes(Vec2 centre, const Pose& pose) {
    const CharacterFace& f = c_.face;
    // Never thinner than 2 pixels, so the lines of a small icon stay visible: an outline of 5
    // gives 4, an outline of 2 gives 2 and not 1.6.
    const float line = std::max(2.0f, c_.outlineWidth * 0.8f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 eye = OnHead(centre, pose.tilt, {side * f.eyeSpacing / 2, f.eyeHeight});
        const float rx = f.eyeSize.x, ry = f.eyeSize.y;
        if (pose.eyes == "open") {
            Paint(canvas_, Shape::Ellipse(eye, rx, ry, pose.tilt),
                  {c_.colours.eyeWhite, c_.colours.outline, line * 0.8f});
            // With look at 1 the pupil's edge reaches 0.4 + 0.55 = 0.95 of the eye's width and
            // 0.35 + 0.62 = 0.97 of its height, so along either axis it stays inside the white.
            // The look is in the picture's axes and is not turned with the head.
            const Vec2 pupil = eye + Vec2{pose.look.x * rx * 0.4f, pose.look.y * ry * 0.35f};
            Flat(Shape::Ellipse(pupil, rx * 0.55f, ry * 0.62f, pose.tilt), c_.colours.outline);
            Flat(Shape::Circle(pupil + Vec2{-rx * 0.18f, -ry * 0.25f}, rx * 0.2f),
                 c_.colours.eyeWhite);
        } else if (pose.eyes == "happy") {
            // From 200 to 340 degrees the arc passes over the top and makes an arch. Its centre is
            // moved down so that the arch sits at the eye's height. Arc angles are absolute, so
            // the tilt is added to both ends.
            Line(Shape::Arc(eye + Vec2{0, ry * 0.35f}, rx * 0.9f, 200 + pose.tilt, 340 + pose.tilt,
                            line));
        } else if (pose.eyes == "closed") {
            // The opposite of the happy eye: 20 to 160 degrees passes through the bottom, so the
            // lid hangs down, and the centre is moved up.
            Line(Shape::Arc(eye - Vec2{0, ry * 0.3f}, rx * 0.9f, 20 + pose.tilt, 160 + pose.tilt,
                            line));
        } else {  // wince: a chevron pointing to the nose
            // The tip lies towards the nose and both strokes run outwards from it. With a spacing
            // of 40 and a radius of 10 the tip is 13 from the middle of the face and the outer
            // ends are 28.
            const Vec2 tip =
                OnHead(centre, pose.tilt, {side * (f.eyeSpacing / 2 - rx * 0.7f), f.eyeHeight});
            const Vec2 outer =
                OnHead(centre, pose.tilt, {side * (f.eyeSpacing / 2 + rx * 0.8f), f.eyeHeight});
            Line(Shape::Capsule(tip, outer - Vec2{0, ry * 0.7f}, line / 2)
                     .Add(Shape::Capsule(tip, outer + Vec2{0, ry * 0.5f}, line / 2)));
        }
        // Cheeks.
        const Vec2 cheek = OnHead(centre, pose.tilt,
                                  {side * (f.eyeSpacing / 2 + rx * 0.6f), f.eyeHeight + ry * 1.6f});
        // Drawn for every eye shape, without an outline and with the blush's own alpha, so the
        // skin can show through.
        Flat(Shape::Ellipse(cheek, rx * 0.9f, ry * 0.45f, pose.tilt), c_.colours.blush);
    }
}

void RigPainter::Mouth(Vec2 centre, const Pose& pose) {
    const CharacterFace& f = c_.face;
    const float w = f.mouthWidth;
    const float line = std::max(2.0f, c_.outlineWidth * 0.8f);
    const Vec2 at = OnHead(centre, pose.tilt, {0, f.mouthHeight});
    const std::string& m = pose.mouth;
    if (m == "smile") {
        // The lower part of a circle whose centre is lifted. With a width of 20 the centre is 6
        // above the mouth point and the radius is 10, so the smile dips 4 below it.
        Line(Shape::Arc(at - Vec2{0, w * 0.3f}, w * 0.5f, 25 + pose.tilt, 155 + pose.tilt, line));
    } else if (m == "frown") {
        Line(
            Shape::Arc(at + Vec2{0, w * 0.45f}, w * 0.45f, 215 + pose.tilt, 325 + pose.tilt, line));
    } else if (m == "flat") {
        // Half of the line as a vector, turned about the origin, so that the line tilts with the
        // head and stays centred on the mouth point.
        const Vec2 half = Rotate({w * 0.3f, 0}, {0, 0}, pose.tilt);
        Line(Shape::Capsule(at - half, at + half, line / 2));
    } else {
        // The open mouths differ in size alone; the last case is "o".
        const Vec2 size = m == "open"   ? Vec2{w * 0.42f, w * 0.36f}
                          : m == "wide" ? Vec2{w * 0.55f, w * 0.58f}
                                        : Vec2{w * 0.22f, w * 0.3f};
        const Shape mouth = Shape::Ellipse(at, size.x, size.y, pose.tilt);
        Paint(canvas_, mouth, {c_.colours.mouth, c_.colours.outline, line * 0.8f});
        // The tongue's ellipse reaches down to 0.75 + 0.45 = 1.2 times the mouth's half height, so
        // it is clipped to the mouth or it would hang over the lip. The blush is made opaque
        // first, since its alpha is meant for cheeks.
        Shape tongue =
            Shape::Ellipse(OnHead(centre, pose.tilt, {0, f.mouthHeight + size.y * 0.75f}),
                           size.x * 0.7f, size.y * 0.45f, pose.tilt);
        tongue.ClipTo(mouth);
        Flat(tongue, Mix(c_.colours.blush.WithAlpha(1), c_.colours.mouth, 0.25f));
    }
}

void RigPainter::FrontHair(Vec2 centre, float tilt) {
    const float r = c_.body.headRadius;
    const float rise = c_.hair.length;
    const int n = c_.hair.count;
    if (c_.hair.style == "spikes") {
        // Builds one closed outline: over the crown from 165 to 375 degrees, then back across the
        // forehead. Even points are roots just inside the head and odd points are tips, so a count
        // of 5 gives 11 points, 21 degrees apart, with 5 tips.
        std::vector<Vec2> points;
        for (int k = 0; k <= 2 * n; ++k) {
            const float a = 165.0f + 210.0f * static_cast<float>(k) / (2.0f * n);
            // 0 at the top of the head and 1 at both ends, which makes the middle spikes the
            // longest. With a count of 5 the tip at k = 5 gets the full length and the one at k =
            // 1 gets 0.64 of it.
            const float middle = std::abs(static_cast<float>(k) / n - 1.0f);
            const float radius = k % 2 == 0 ? r * 0.98f : r + rise * (1.0f - 0.45f * middle);
            points.push_back(OnHead(centre, tilt, Direction(a) * radius));
        }
        // Back across the forehead as a jagged fringe.
        for (int k = 0; k <= 4; ++k) {
            // Runs from right to left, 0.9 to -0.9 of the radius, because the crown ended on the
            // right. The other direction would make the outline cross itself.
            const float x = r * (0.9f - 0.45f * k);
            const float y = -r * (k % 2 == 0 ? 0.28f : 0.5f);
            points.push_back(OnHead(centre, tilt, {x, y}));
        }
        Draw(Shape::Polygon(points, 2), c_.colours.hair, 0.3f);
    } else if (c_.hair.style == "bob") {
        Shape cap =
            Shape::Ellipse(OnHead(centre, tilt, {0, -r * 0.12f}), r * 1.1f, r * 0.98f, tilt);
        // Keeps the upper part of the cap, leaving the face free. The side locks are added after
        // this cut because they hang down to 0.6 of the radius below the head's centre.
        cap.ClipTo(Shape::Box(OnHead(centre, tilt, {0, -r * 1.2f}), {r * 2, r * 0.95f}, 0, tilt));
        for (float side : {-1.0f, 1.0f}) {
            cap.Add(Shape::Capsule(OnHead(centre, tilt, {side * r * 0.92f, -r * 0.3f}),
                                   OnHead(centre, tilt, {side * r * 0.88f, r * 0.6f}), r * 0.2f));
        }
        Draw(cap, c_.colours.hair, 0.3f);
    } else {  // crest: feathers swept up and back
        Shape crest =
            Shape::Ellipse(OnHead(centre, tilt, {0, -r * 0.2f}), r * 1.04f, r * 0.9f, tilt);
        crest.ClipTo(Shape::Box(OnHead(centre, tilt, {0, -r * 1.2f}), {r * 2, r * 0.92f}, 0, tilt));
        for (int k = 0; k < n; ++k) {
            // Spreads the feathers from 215 to 310 degrees: with a count of 5 they are 23.75
            // degrees apart. The max keeps a single feather from dividing by zero; it then stands
            // at 215.
            const float a = 215.0f + 95.0f * static_cast<float>(k) / std::max(1, n - 1);
            // The sine makes the middle feathers the longest. Of 5, the third gets the full length
            // and the outer two about 0.83 of it.
            const float length = rise * (0.75f + 0.25f * std::sin(kPi * (k + 0.5f) / n));
            // The root lies inside the cap, at 0.85 of the radius, so no gap shows. The tip is
            // turned 22 degrees further than the root, which gives the sweep, and side is the half
            // width at right angles to the root.
            const Vec2 base = Direction(a) * (r * 0.85f);
            const Vec2 tip = Direction(a + 22) * (r + length);
            const Vec2 side = Direction(a + 90) * (r * 0.22f);
            crest.Add(Shape::Polygon({OnHead(centre, tilt, base - side), OnHead(centre, tilt, tip),
                                      OnHead(centre, tilt, base + side)},
                                     3));
        }
        Draw(crest, c_.colours.hair, 0.3f);
    }
}

void RigPainter::Accessories(Vec2 centre, float tilt) {
    const float r = c_.body.headRadius;
    if (Wears(c_, "headphones")) {
        // The band is centred on the head, so tilting it needs just the angles turned. Its radius
        // of 1.16 leaves it outside the skull.
        Draw(Shape::Arc(centre, r * 1.16f, 192 + tilt, 348 + tilt, r * 0.14f), c_.colours.accessory,
             0);
        for (float side : {-1.0f, 1.0f}) {
            // The cups sit a little further out than the ears, at nearly the same height, and so
            // cover them.
            Draw(Shape::Box(OnHead(centre, tilt, {side * r * 1.02f, r * 0.05f}),
                            {r * 0.2f, r * 0.32f}, r * 0.14f, tilt),
                 c_.colours.accessory);
        }
    }
    if (Wears(c_, "starClip")) {
        // Ten points 36 degrees apart, alternately far and near, make a star with five points.
        // Starting at tilt - 90 puts the first one upright on the head.
        const Vec2 at = OnHead(centre, tilt, {r * 0.62f, -r * 0.6f});
        std::vector<Vec2> star;
        for (int k = 0; k < 10; ++k)
            star.push_back(at +
                           Direction(tilt - 90 + 36.0f * k) * (k % 2 == 0 ? r * 0.26f : r * 0.11f));
        Draw(Shape::Polygon(star, 1), c_.colours.accessory, 0);
    }
}

void RigPainter::Head(Vec2 centre, const Pose& pose) {
    const float r = c_.body.headRadius;
    // Ears go first so that the face overlaps them.
    Ears(centre, pose.tilt);
    Draw(Shape::Ellipse(centre, r, r * c_.body.headSquash, pose.tilt), c_.colours.skin);
    // The shades take the place of Eyes entirely, so the cheeks that Eyes draws are left out too.
    if (Wears(c_, "shades")) {
        const CharacterFace& f = c_.face;
        Shape lenses;
        for (float side : {-1.0f, 1.0f}) {
            lenses.Add(Shape::Box(
                OnHead(centre, pose.tilt, {side * f.eyeSpacing * 0.55f, f.eyeHeight}),
                {f.eyeSize.x * 1.5f, f.eyeSize.y * 0.9f}, f.eyeSize.y * 0.5f, pose.tilt));
        }
        // The bridge is added to the same shape as the lenses, so all three are painted as one
        // piece and not as overlapping outlined parts.
        lenses.Add(Shape::Capsule(OnHead(centre, pose.tilt, {-f.eyeSpacing * 0.2f, f.eyeHeight}),
                                  OnHead(centre, pose.tilt, {f.eyeSpacing * 0.2f, f.eyeHeight}),
                                  c_.outlineWidth * 0.6f));
        Draw(lenses, c_.colours.accessory, 0);
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 glint = OnHead(centre, pose.tilt,
                                      {side * f.eyeSpacing * 0.55f - f.eyeSize.x * 0.6f,
                                       f.eyeHeight - f.eyeSize.y * 0.2f});
            // A short slanting stroke on each lens. Its end is found by turning a vector about the
            // origin, so the slant follows the head's tilt.
            Flat(Shape::Capsule(
                     glint,
                     glint + Rotate({f.eyeSize.x * 0.5f, -f.eyeSize.y * 0.35f}, {0, 0}, pose.tilt),
                     c_.outlineWidth * 0.45f),
                 c_.colours.eyeWhite.WithAlpha(0.8f));
        }
        // Eyebrows above the lenses carry the expression that the eyes cannot.
        const float raise = pose.eyes == "wince" ? -0.2f : pose.eyes == "happy" ? 0.25f : 0.0f;
        for (float side : {-1.0f, 1.0f}) {
            // A larger factor puts the point higher. For "wince" the inner end is at 1.1 and the
            // outer at 1.55 eye heights, so the brows slope down to the nose; "happy" swaps the
            // two. Other eyes give 1.3 and 1.35, almost level.
            const Vec2 inner =
                OnHead(centre, pose.tilt,
                       {side * f.eyeSpacing * 0.2f, f.eyeHeight - f.eyeSize.y * (1.3f + raise)});
            const Vec2 outer =
                OnHead(centre, pose.tilt,
                       {side * f.eyeSpacing * 0.85f, f.eyeHeight - f.eyeSize.y * (1.35f - raise)});
            Line(Shape::Capsule(inner, outer, c_.outlineWidth * 0.6f));
        }
    } else {
        Eyes(centre, pose);
    }
    // Mouth, hair, accessories: the fringe may fall over the face, and the headphone band and clip
    // must lie on the hair.
    Mouth(centre, pose);
    FrontHair(centre, pose.tilt);
    Accessories(centre, pose.tilt);
}

// Where the joints of a posed character lie. Index 0 is the arm on the picture's left.
struct Skeleton {
    // All points are canvas positions with the lean already applied. The torso height is the
    // squashed one, and the forearm angles are kept because the microphone points along them.
    Vec2 hip, headCentre;
    float torsoHeight = 0;
    Vec2 shoulder[2], elbow[2], hand[2];
    float forearmAngle[2] = {0, 0};
};

Skeleton BuildSkeleton(const CharacterDescription& c, const Pose& pose, Vec2 foot, float drop) {
    const CharacterBody& b = c.body;
    Skeleton s;
    // The hips hang on the fixed foot point, and a positive drop lowers them: a foot at y 400,
    // legs of 80 and a drop of 6 put the hips at 326. The shift moves them as well, but not the
    // feet.
    s.hip = {foot.x + pose.shift.x, foot.y - b.legLength + pose.shift.y + drop};
    s.torsoHeight = b.torsoHeight * pose.squash;
    const float neckY = s.hip.y - s.torsoHeight;
    // The factor 0.78 instead of 1 sinks the head a little into the torso, so no gap opens at the
    // neck. Turning about the hip carries the head along with the lean.
    s.headCentre = Rotate({s.hip.x, neckY - b.headRadius * b.headSquash * 0.78f}, s.hip, pose.lean);
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        const ArmPose& arm = i == 0 ? pose.leftArm : pose.rightArm;
        s.shoulder[i] = Rotate({s.hip.x + side * (b.torsoWidth * 0.42f - b.armWidth * 0.25f),
                                neckY + b.armWidth * 0.8f},
                               s.hip, pose.lean);
        // Raising an arm outwards turns the left one clockwise and the right one the other way.
        const float upper = 90.0f - side * arm.shoulder + pose.lean;
        // The elbow bends the same way as the shoulder raises. Without lean, a shoulder of 30 and
        // an elbow of 20 give 120 and 140 degrees on the left, 60 and 40 on the right, so equal
        // numbers make a mirrored pose.
        const float fore = upper - side * arm.elbow;
        s.elbow[i] = s.shoulder[i] + Direction(upper) * (b.armLength * 0.5f);
        s.hand[i] = s.elbow[i] + Direction(fore) * (b.armLength * 0.5f);
        s.forearmAngle[i] = fore;
    }
    return s;
}

void DrawLegs(RigPainter& rig, const CharacterDescription& c, const Skeleton& s, Vec2 foot) {
    const CharacterBody& b = c.body;
    // The foot point is the bottom of the soles, outline included.
    const float ankleHeight = b.legWidth * 0.6f + c.outlineWidth;
    // The length of the straight leg from hip to ankle in the unshifted pose. It stays the same
    // while the hips move.
    const float rest = b.legLength - ankleHeight;
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 joint{s.hip.x + side * b.hipWidth * 0.3f, s.hip.y};
        const Vec2 ankle{foot.x + side * b.hipWidth * 0.42f, foot.y - ankleHeight};
        // A lowered hip bends the knees outwards instead of shortening the legs.
        const float reach = Length(ankle - joint);
        // Thigh and shin are each half of rest, so Pythagoras gives the knee's distance from the
        // line between hip and ankle: rest 80 and reach 64 give the root of 1600 - 1024, which is
        // 24. When the ankle is further away than rest, the max avoids the root of a negative
        // number and the leg is drawn straight.
        const float bend = std::sqrt(std::max(0.0f, rest * rest / 4 - reach * reach / 4));
        const Vec2 knee = Lerp(joint, ankle, 0.5f) + Vec2{side * bend, 0};
        // Thigh and shin form one shape, so no outline crosses the knee.
        rig.Draw(Shape::Capsule(joint, knee, b.legWidth / 2)
                     .Add(Shape::Capsule(knee, ankle, b.legWidth / 2)),
                 c.colours.bottom);
        // Drawn over the ankle and moved outwards, so the toes point away from the middle.
        rig.Draw(Shape::Ellipse(ankle + Vec2{side * b.footLength * 0.22f, 0}, b.footLength * 0.55f,
                                b.legWidth * 0.55f),
                 c.colours.shoes);
    }
}

void DrawTorso(RigPainter& rig, const CharacterDescription& c, const Skeleton& s, float lean) {
    const CharacterBody& b = c.body;
    const float w = b.torsoWidth / 2;
    const float top = s.hip.y - s.torsoHeight;
    // x is measured from the hip, but y is a position on the canvas. Both are given as if the body
    // stood upright, and the lean is applied here.
    auto at = [&](float x, float y) { return Rotate({s.hip.x + x, y}, s.hip, lean); };
    const float corner = b.headRadius * 0.15f;
    // The dress narrows at the waist, 30% of the torso's height above the hips, then widens to a
    // hem over the legs. The band drawn next hides the corner at the waist.
    if (c.outfit == "dress") {
        const float waist = s.hip.y - s.torsoHeight * 0.3f;
        const float hem = s.hip.y + b.legLength * 0.42f;
        rig.Draw(Shape::Polygon({at(-w * 0.8f, top), at(w * 0.8f, top), at(w * 0.72f, waist),
                                 at(w * 1.5f, hem), at(-w * 1.5f, hem), at(-w * 0.72f, waist)},
                                corner),
                 c.colours.top);
        rig.Draw(Shape::Capsule(at(-w * 0.72f, waist), at(w * 0.72f, waist), b.legWidth * 0.22f),
                 c.colours.accent, 0);
        // Returns before the shape shared by coat and hoodie is drawn over the dress.
        return;
    }
    const bool coat = c.outfit == "coat";
    // Coat and hoodie are the same four-cornered shape. The coat's hem lies halfway down the legs
    // and flares to 1.12 of the width, while the hoodie ends just below the hips.
    const float hem = coat ? s.hip.y + b.legLength * 0.5f : s.hip.y + b.legWidth * 0.4f;
    const float flare = coat ? 1.12f : 1.0f;
    rig.Draw(Shape::Polygon(
                 {at(-w * 0.82f, top), at(w * 0.82f, top), at(w * flare, hem), at(-w * flare, hem)},
                 corner),
             c.colours.top);
    if (coat) {
        // The lapels, mirrored about the middle: each is a triangle from the collar out to the
        // chest and back in.
        for (float side : {-1.0f, 1.0f}) {
            rig.Draw(Shape::Polygon({at(side * w * 0.08f, top),
                                     at(side * w * 0.55f, top + s.torsoHeight * 0.5f),
                                     at(side * w * 0.1f, top + s.torsoHeight * 0.72f)},
                                    2),
                     c.colours.topShade, 0);
        }
        // Buttons at 0.8, 1.05 and 1.3 torso heights from the top, so the last two are below the
        // hips, on the skirt of the coat. They sit slightly to one side of the middle.
        for (int k = 0; k < 3; ++k)
            rig.Draw(Shape::Circle(at(w * 0.14f, top + s.torsoHeight * (0.8f + 0.25f * k)),
                                   b.legWidth * 0.16f),
                     c.colours.accent, 0);
        return;
    }
    // What is left is the hoodie: a pocket at the belly, then two cords from the collar.
    rig.Draw(Shape::Box(at(0, s.hip.y - s.torsoHeight * 0.2f), {w * 0.55f, s.torsoHeight * 0.14f},
                        corner, lean),
             c.colours.topShade, 0);
    for (float side : {-1.0f, 1.0f}) {
        rig.Draw(
            Shape::Capsule(at(side * w * 0.22f, top + s.torsoHeight * 0.08f),
                           at(side * w * 0.26f, top + s.torsoHeight * 0.38f), b.legWidth * 0.1f),
            c.colours.accent, 0);
    }
}

void DrawMic(RigPainter& rig, const CharacterDescription& c, const Skeleton& s, int i) {
    // The microphone continues the line of the forearm. With a hand radius of 10 the handle runs
    // from 6 behind the hand to 26 in front, and the ball, from 22.8 to 37.2, covers its end.
    const Vec2 along = Direction(s.forearmAngle[i]);
    const Vec2 hand = s.hand[i];
    const float r = c.body.handRadius;
    rig.Flat(Shape::Capsule(hand - along * (r * 0.6f), hand + along * (r * 2.6f), r * 0.32f),
             c.colours.outline);
    rig.Draw(Shape::Circle(hand + along * (r * 3.0f), r * 0.72f), c.colours.accessory);
}

}  // namespace

void DrawCharacter(Canvas& canvas, const CharacterDescription& character, const Pose& pose,
                   float drop) {
    RigPainter rig(canvas, character);
    // Taken from the description's frame size and not from the canvas, so the canvas should have
    // that size for the character to stand centred at the bottom.
    const Vec2 foot{character.frameWidth / 2.0f, character.frameHeight - kFootMargin};
    const Skeleton s = BuildSkeleton(character, pose, foot, drop);
    const CharacterBody& b = character.body;
    // The head moves with the full lean but turns by half of it, which keeps the face more
    // upright: a lean of 10 and a tilt of 4 give 9.
    const float headTilt = pose.tilt + pose.lean * 0.5f;

    // Hair behind the head has to be the very first thing drawn, or it would cover the shoulders.
    rig.BackHair(s.headCentre, headTilt);
    DrawLegs(rig, character, s, foot);
    DrawTorso(rig, character, s, pose.lean);
    // Upper arms go under the head, forearms and hands over it, so a hand by the face shows.
    for (int i = 0; i < 2; ++i)
        rig.Draw(Shape::Capsule(s.shoulder[i], s.elbow[i], b.armWidth / 2), character.colours.top);
    // Head reads its angle from the pose, so it gets a copy holding the combined tilt. The
    // original is still the caller's.
    Pose headPose = pose;
    headPose.tilt = headTilt;
    rig.Head(s.headCentre, headPose);
    for (int i = 0; i < 2; ++i) {
        // The circle at the elbow has the upper arm's full width and is painted with the forearm,
        // so it hides the seam between the two.
        rig.Draw(Shape::Capsule(s.elbow[i], s.hand[i], b.armWidth * 0.46f)
                     .Add(Shape::Circle(s.elbow[i], b.armWidth / 2)),
                 character.colours.top);
        const bool holdsMic =
            (i == 0 && character.mic == "left") || (i == 1 && character.mic == "right");
        // Before the hand, which then closes over the handle.
        if (holdsMic) DrawMic(rig, character, s, i);
        rig.Draw(Shape::Circle(s.hand[i], b.handRadius), character.colours.skin, 0.15f);
    }
}

// For pictures without a body. The centre comes from the caller, and the pose's lean, shift and
// arms have no effect. The size follows the description's lengths, so a scaled copy gives a larger
// or smaller head.
void DrawHead(Canvas& canvas, const CharacterDescription& character, const Pose& pose,
              Vec2 centre) {
    RigPainter rig(canvas, character);
    rig.BackHair(centre, pose.tilt);
    rig.Head(centre, pose);
}

}  // namespace arttool
