#pragma once
// From an art description to the sheets it makes. A description is a JSON file
// tools/art/<folder>/<id>.json whose "kind" matches its folder:
//   chars/<id>.json  "character"  ->  chars/<id>/sheet and chars/icons/<id>
//   notes/<id>.json  "noteSkin"   ->  notes/<id>/sheet and notes/icons/<id>
//   maps/<id>.json   "stage"      ->  maps/<id>/sheet
//   ui/<id>.json     "ui"         ->  ui/<id>/sheet (the battle's interface)
//   ui/<id>.json     "menu"       ->  ui/<id>/sheet (buttons, panels, week banners)
// Each sheet is written as <path>.png with its atlas text <path>.xml, under an asset root.
#include <filesystem>
#include <string>
#include <vector>

#include "palette.hpp"
#include "sheet.hpp"

namespace arttool {

struct SheetOutput {
    std::string path;  // under the asset root, without extension ("chars/rico/sheet")
    std::vector<Frame> frames;
    Trim trim = Trim::No;
};

// Throws songtool::DescriptionError naming the file and the member at fault.
std::vector<SheetOutput> BuildArt(const std::filesystem::path& description, const Palette& palette);

// Packs the frames and writes <root>/<path>.png and .xml, each through a temporary file.
// Throws std::runtime_error when the sheet cannot be packed or written.
void WriteSheet(const SheetOutput& output, const std::filesystem::path& root);

}  // namespace arttool
