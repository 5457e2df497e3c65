#pragma once
// A stage's note mapping: a data asset that turns chart notes of a given id and tag into other ids
// and tags, or into special note templates. Lookups compare ids and tags exactly, and the first
// matching entry wins.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/template.hpp"

namespace br {

struct NoteMappingItem {
    int id = 0;
    int mappingId = 0;
    std::string tag;
    std::string mappingTag;
};

struct NoteMappingPrefab {
    int id = 0;
    std::string tag;
    eng::Template prefab;
};

class NoteMappingData {
public:
    std::vector<NoteMappingItem> list;
    std::vector<NoteMappingPrefab> listNotePrefab;

    // The first item whose id and tag match exactly, or null.
    const NoteMappingItem* GetMappingItem(int id, std::string_view tag) const;
    // The template of the first matching entry, or null (also for an empty template).
    const eng::Template* GetNoteTemplate(int id, std::string_view tag) const;
};

}  // namespace br
