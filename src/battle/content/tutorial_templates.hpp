#pragma once
// The tutorial's markers, drawn in code and registered as templates: "tutorial-hand" (a pointer
// over the note to tap) and "tutorial-warning" (a warning sign), each a pulsing sprite in front
// of the notes, its centre at the object's position. Main thread only.

namespace br::content {

void RegisterTutorialTemplates();

}  // namespace br::content
