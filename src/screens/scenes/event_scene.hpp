#pragma once
// The event's scene, registered under the event's id (its song list names it). Main thread only.
namespace eng {
class World;
}

namespace br {

void BuildEventScene(eng::World& world);

}  // namespace br
