#pragma once
// The stage effects a stage description may add (docs/formats.md, "Stage effects"): timed
// triggers, effects on the beat and on contact, note events and a trigger chart, a medley of
// other stages, the letter game and a video backdrop. Read into plain records that the stage
// recipe builds from. Main thread only.
#include <string>
#include <vector>

#include "battle/event_handler.hpp"
#include "engine/core/math.hpp"
#include "foundation/json_object_reader.hpp"

namespace br::content {

// One call of a stage-bound event: a message with a text argument sent to an object of the stage
// (a path below the stage's root; empty for the root, where the stage animation events are), or
// "SetActive" with "true" or "false".
struct StageCall {
    std::string object;
    std::string call;
    std::string argument;
};

// One effect (`DoTrigger`): "animator" sets `trigger` on the animators of `objects`; "clip"
// plays the frame animations of `objects` (`random` of them when above 0); "sound" plays
// `clips` (resource paths); "calls" raises a stage-bound event.
struct StageEffect {
    std::string kind;
    std::vector<std::string> objects;
    std::string trigger;
    int random = 0;
    std::vector<std::string> clips;
    std::vector<StageCall> calls;
};

struct StageTimedTrigger {
    float time = 0.0f;
    int random = 0;
    std::vector<StageEffect> effects;
};

struct StageNoteEvent {
    NoteEventType type = NoteEventType::TOUCHED_NOTE;
    int noteId = 0;
    std::string noteTag;
    bool mustHitSection = true;
    bool ignoreGenerateNote = false;
    float delay = 0.0f;
    std::vector<StageCall> calls;
};

// Extras of one layer or stage object.
struct StageSpriteEffects {
    bool active = true;
    // A pulse on every beat to `beatScale` times its size over `beatTime` seconds and back.
    bool beat = false;
    eng::Vec2 beatScale{1.0f, 1.0f};
    float beatTime = 0.1f;
    // A swing from side to side (range in world units, speed in radians per second).
    bool swing = false;
    float swingRange = 0.0f;
    float swingSpeed = 0.0f;
    // A trigger area of this size with a detector.
    bool collider = false;
    eng::Vec2 colliderSize;
    std::string colliderId;
    std::vector<std::string> reactsTo;
    std::vector<StageEffect> onContact;
};

struct StageMedleyRow {
    float time = 0.0f;
    std::string map;
};

struct StageLetterRow {
    float time = 0.0f;
    float percent = 1.0f;
    std::vector<std::string> words;
};

struct StageLetterGame {
    bool present = false;
    std::vector<StageLetterRow> rows;
    std::vector<StageCall> onComplete, onOutOfTime, onWrong, onTrue, onClose;
};

struct StageVideo {
    std::string file;  // resource path of the video file
    eng::Vec2 position;
    eng::Vec2 size;  // world units; the frame is stretched to it
    int sortingOrder = 0;
    float parallax = 1.0f;  // as a layer's: 1 stands in the world, the sky's 0.05 hardly moves
    bool loop = false;      // starts again at its end
};

struct StageStartAnimation {
    std::string kind;  // "dialogue" or "video"
    std::string text;  // dialogue: resource path of its text
    StageVideo video;  // video: what it plays, where
};

struct StageEffects {
    std::vector<StageTimedTrigger> triggers;
    std::vector<StageNoteEvent> noteEvents;
    std::string triggerChart;  // resource path of the trigger chart's text
    std::vector<StageNoteEvent> chartEvents;
    int medleyPoolSize = 5;
    std::vector<StageMedleyRow> medley;
    StageLetterGame letterGame;
    bool hasVideo = false;
    StageVideo video;
};

void ReadSpriteEffects(JsonObjectReader& reader, LoadProblems& problems, StageSpriteEffects& e);
void ReadStageEffects(JsonObjectReader& reader, LoadProblems& problems, StageEffects& e);
// The stage's animations of that list ("startAnimations", "endAnimations").
void ReadStageAnimations(JsonObjectReader& reader, std::string_view name, Presence presence,
                         LoadProblems& problems, std::vector<StageStartAnimation>& out);

}  // namespace br::content
