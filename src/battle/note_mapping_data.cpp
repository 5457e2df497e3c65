#include "battle/note_mapping_data.hpp"

namespace br {

const NoteMappingItem* NoteMappingData::GetMappingItem(int, std::string_view) const {
    return nullptr;
}

const eng::Template* NoteMappingData::GetNoteTemplate(int, std::string_view) const {
    return nullptr;
}

}  // namespace br
