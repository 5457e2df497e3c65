#pragma once
// The game's built-in templates, registered in the engine's template library by resource path:
// note skins ("notes/" + skin id), characters ("chars/" + character id) and stages ("maps/" +
// song id), one for every description of the content under the asset roots (docs/formats.md),
// each a recipe over the art set's sheets and animator controllers (docs/content.md). A
// description with problems is left out with its warning and error lines; missing art leaves the
// pictures empty with the resources' log line, never a broken tree. The tutorial's markers
// ("tutorial-hand", "tutorial-warning") are drawn in code. Call once at start, after the
// asset roots are set and before the first battle. Main thread only.

namespace br {

void RegisterContentTemplates();

}  // namespace br
