#pragma once
// The interface's panel: a rounded card with an edge, faint diagonal stripes inside and a header
// band for its title. The result panel and the menus' panels share it.
#include <string>

#include "colour.hpp"
#include "fields.hpp"
#include "sheet.hpp"

namespace arttool {

struct PanelLook {
    int width = 0, height = 0;
    Colour fill, edge, header;
};

// Reads `size`, `fill`, `edge` and `header`; the caller finishes the object.
PanelLook ReadPanelLook(Fields& fields);

Frame PanelFrame(std::string name, const PanelLook& panel, const Colour& outline,
                 const Colour& light, float outlineWidth);

}  // namespace arttool
