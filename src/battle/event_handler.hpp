#pragma once
// Note and chart event handlers: stage scripts that react to notes being made or hit, and the
// chart's timed triggers.
//
// Outline: the instances and calls the battle makes are here; no handler exists yet, so the
// battle's calls find no instance. The handlers themselves are still to come.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

enum class NoteEventType { GENERATE_NOTE, TOUCHED_NOTE, DATA_MUSIC_TRIGGER };

class EventHandler : public eng::Component {
public:
    static inline eng::Ref<EventHandler> ins;

    // `data` is a JSON object text; true when a listener handled the event.
    bool HandleEvent(NoteEventType type, std::string_view data) {
        (void)type;
        (void)data;
        return false;
    }
};

class DataEventHandler : public eng::Component {
public:
    static inline eng::Ref<DataEventHandler> ins;
};

}  // namespace br
