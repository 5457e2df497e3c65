/*
 * Turns one JSON art description into named lists of frames, then packs such a list into a PNG
 * with its atlas text. BuildArt takes the id and folder from the file's path, checks the "kind"
 * against the folder and hands over to BuildKind, which reads the description and draws its frames
 * in memory. The disk is written in WriteSheet, which the caller runs for each SheetOutput it got
 * back. A description that fails to read therefore leaves no half-made set of sheets behind.
 */
#include "art_set.hpp"

#include <fmt/format.h>

#include "character_sheet.hpp"
#include "fields.hpp"
#include "menu_art.hpp"
#include "note_skin.hpp"
#include "png_file.hpp"
#include "songtool/json_file.hpp"
#include "songtool/text_file.hpp"
#include "stage_art.hpp"
#include "ui_art.hpp"

namespace arttool {
namespace {

struct Kind {
    const char* name;
    const char* folder;
};
// The folder is the name of the directory holding the description and also the first part of the
// sheet's path. "ui" and "menu" share a folder, so the folder alone cannot tell the kind. A kind
// added here also needs its own branch in BuildKind, or it would be read as "ui".
constexpr Kind kKinds[] = {
    {"character", "chars"}, {"noteSkin", "notes"}, {"stage", "maps"}, {"ui", "ui"}, {"menu", "ui"}};

std::vector<SheetOutput> BuildKind(const std::string& kind, const std::string& folder,
                                   const std::string& id, Fields& fields) {
    // For chars/rico.json this gives "chars/rico/sheet", a path without an extension, which
    // WriteSheet adds.
    const std::string sheet = fmt::format("{}/{}/sheet", folder, id);
    if (kind == "character") {
        const CharacterDescription character = ReadCharacter(fields);
        // In each branch Finish runs after the last member has been read and before any frame is
        // drawn, so the description is dealt with in full before the slower work starts.
        fields.Finish();
        // Character frames share one size with much empty space around the pose: trimmed.
        return {{sheet, CharacterFrames(character), Trim::Yes},
                {fmt::format("chars/icons/{}", id), CharacterIcons(character), Trim::No}};
    }
    if (kind == "noteSkin") {
        const NoteSkinDescription skin = ReadNoteSkin(fields);
        fields.Finish();
        // A second sheet holds the single icon, so the icon can be loaded without the skin's other
        // frames.
        return {{sheet, NoteSkinFrames(skin), Trim::No},
                {fmt::format("notes/icons/{}", id), {NoteSkinIcon(skin)}, Trim::No}};
    }
    if (kind == "stage") {
        const StageDescription stage = ReadStage(fields);
        fields.Finish();
        return {{sheet, StageFrames(stage), Trim::No}};
    }
    if (kind == "menu") {
        const MenuDescription menu = ReadMenu(fields);
        fields.Finish();
        return {{sheet, MenuFrames(menu), Trim::No}};
    }
    // BuildArt let only the known kinds through: this is "ui".
    const UiDescription ui = ReadUi(fields);
    fields.Finish();
    return {{sheet, UiFrames(ui), Trim::No}};
}

}  // namespace

std::vector<SheetOutput> BuildArt(const std::filesystem::path& description,
                                  const Palette& palette) {
    // For tools/art/chars/rico.json the stem is "rico" and the parent's file name is "chars".
    // Renaming the file thus renames its sheets.
    const std::string id = description.stem().string();
    const std::string folder = description.parent_path().filename().string();
    return songtool::ReadJsonFile(description, [&](const nlohmann::json& root) {
        Fields fields(root, "", palette);
        // A missing "kind" becomes the empty text, which matches no row of the table and ends at
        // the last Fail.
        const std::string kind = fields.Text("kind", "");
        for (const Kind& known : kKinds) {
            if (kind != known.name) continue;
            // A "stage" description in the folder ui stops here with the message that it belongs
            // in maps. Otherwise its sheet would be built under the wrong path.
            if (folder != known.folder) {
                fields.Fail("kind", fmt::format("a {} description belongs in a folder named {}",
                                                kind, known.folder));
            }
            return BuildKind(kind, folder, id, fields);
        }
        // Reached when no kind matched. The lambda has no value to return from here, so it relies
        // on Fail throwing.
        fields.Fail("kind", "expected character, noteSkin, stage, ui or menu");
    });
}

void WriteSheet(const SheetOutput& output, const std::filesystem::path& root) {
    // Packing comes first, so a sheet that cannot be packed throws before a folder or file is
    // made.
    const Sheet sheet = PackSheet(output.frames, output.trim);
    const std::filesystem::path base = root / output.path;
    std::filesystem::create_directories(base.parent_path());
    // The extension is appended to the text of the path and not set with replace_extension, which
    // would cut an id that contains a dot.
    WritePng(sheet.picture, base.string() + ".png");
    // The atlas names its picture by file name alone ("sheet.png"), so the pair can be moved to
    // another folder together.
    songtool::WriteTextFileAtomically(base.string() + ".xml",
                                      AtlasText(sheet, base.filename().string() + ".png"));
}

}  // namespace arttool
