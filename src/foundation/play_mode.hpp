#pragma once
// The kind of playthrough: single songs, the story weeks or an event's weeks. The numbers are
// those the screens and stored data use.

namespace br {

enum class PlayMode : int { FreePlay = 0, StoryMode = 1, EventMode = 2 };

}  // namespace br
