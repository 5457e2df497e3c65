#include "screens/list_song_controller.hpp"

namespace br {

void ListSongController::reload() {}

}  // namespace br
