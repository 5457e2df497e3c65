/*
 * Searches a stage's mapping lists from the front for an id and tag.
 */
#include "battle/note_mapping_data.hpp"

#include <algorithm>

namespace br {

const NoteMappingItem* NoteMappingData::GetMappingItem(int id, std::string_view tag) const {
    auto it = std::find_if(list.begin(), list.end(), [&](const NoteMappingItem& item) {
        return item.id == id && item.tag == tag;
    });
    // The pointer leads into list and is valid only until that list changes.
    return it == list.end() ? nullptr : &*it;
}

const eng::Template* NoteMappingData::GetNoteTemplate(int id, std::string_view tag) const {
    auto it = std::find_if(
        listNotePrefab.begin(), listNotePrefab.end(),
        [&](const NoteMappingPrefab& entry) { return entry.id == id && entry.tag == tag; });
    // An empty template ends the search; later entries with the same id and tag are not tried.
    if (it == listNotePrefab.end() || !it->prefab) return nullptr;
    return &it->prefab;
}

}  // namespace br
