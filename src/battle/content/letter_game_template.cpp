/*
 * Builds the letter game's object tree under a stage root and wires it to one controller. The
 * controller sits on an outer holder, while the boxes, letters and countdown hang from a panel
 * below it that is switched off as the last step. Each pass of the column loop adds one answer
 * slot and one letter tile at the same x and appends them to the controller's two lists, so an
 * index means the same column in both. The letter pictures are rasterised from text during the
 * build and handed over as one flat list of named sprites.
 */
#include "battle/content/letter_game_template.hpp"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "battle/content/content_art.hpp"
#include "battle/text_game_controller.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "screens/image_animate.hpp"
#include "screens/on_tap_sprite.hpp"
#include "screens/time_count_down.hpp"
#include "screens/ui_build.hpp"

namespace br::content {
namespace {

// The panel uses this order and the next three: backing 300, slot backs and tiles 301, slot
// pictures and letter faces 302, covers 303.
constexpr int kSorting = 300;  // over the stage and the notes
// Centre to centre. The outermost tiles reach 2.375 + 0.43 = 2.805 units from the middle, inside
// the backing's half width of 3.1.
constexpr float kSpacing = 0.95f;
constexpr int kLetterPixels = 96;

// A plain square of colour one world unit a side, centred.
std::shared_ptr<eng::Sprite> Solid(eng::Color color) {
    // Four pixels of four bytes make the 16. At 2 pixels per unit the square is one unit a side,
    // so an object's scale is the drawn size in its parent's units.
    eng::PixelImage image{2, 2, std::vector<std::uint8_t>(16)};
    for (int i = 0; i < 4; ++i) {
        image.rgba[i * 4 + 0] = static_cast<std::uint8_t>(color.r * 255.0f);
        image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(color.g * 255.0f);
        image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(color.b * 255.0f);
        // The cast drops the fraction, so an alpha of 0.86 becomes 219. Components have to lie
        // between 0 and 1 to fit a byte.
        image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(color.a * 255.0f);
    }
    return eng::Sprite::Whole(std::make_shared<eng::Texture>("letter game panel", std::move(image)),
                              2.0f);
}

// One frame of a letter's art, one world unit tall, centred.
std::shared_ptr<eng::Sprite> LetterFrame(const std::string& letter, const std::string& name,
                                         eng::Color color) {
    eng::ui::TextRun run;
    run.text = letter;
    run.bold = true;
    run.size = static_cast<float>(kLetterPixels);
    eng::ui::TextLayoutOptions options;
    options.wrap = eng::ui::TextWrap::Overflow;
    eng::PixelImage image = eng::ui::RasterizeText(eng::ui::LayOutText({run}, options), color);
    // Using the pixel height as the density makes the sprite one unit tall whatever size the text
    // came out. It has to be read before the image is moved away below, and the floor of 1 keeps
    // the density above zero.
    const float height = static_cast<float>(std::max(image.height, 1));
    auto sprite =
        eng::Sprite::Whole(std::make_shared<eng::Texture>(name, std::move(image)), height);
    sprite->name = name;
    return sprite;
}

// Gives 54 sprites, two for each of 27 characters: "A0000" is the white A and "A0001" the gold
// one.
std::vector<std::shared_ptr<eng::Sprite>> LetterArt() {
    std::vector<std::shared_ptr<eng::Sprite>> art;
    const eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const eng::Color gold{1.0f, 0.82f, 0.25f, 1.0f};
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ?";
    for (char c : letters) {
        const std::string letter(1, c);
        // Only the name changes for "?"; the picture still shows the question mark.
        const std::string key = c == '?' ? TextGameController::kQuestionKey : letter;
        art.push_back(LetterFrame(letter, key + "0000", white));
        art.push_back(LetterFrame(letter, key + "0001", gold));
    }
    return art;
}

eng::SpriteRenderer* DrawBox(eng::SceneObject& parent, std::string name, eng::Vec3 position,
                             eng::Vec2 size, eng::Color color, int sorting) {
    eng::SceneObject* box = Child(parent, std::move(name), position, {size.x, size.y, 1.0f});
    return Draw(*box, Solid(color), sorting);
}

}  // namespace

void BuildLetterGame(eng::SceneObject& root, const StageLetterGame& game, LetterGameEvents events) {
    eng::SceneObject* holder = Child(root, "letterGame", {0.0f, 1.4f, 0.0f});
    auto* controller = holder->AddComponent<TextGameController>();
    for (const StageLetterRow& row : game.rows)
        controller->dataConfig.push_back({row.time, row.percent, row.words});
    controller->onCompleteText = std::move(events.onComplete);
    controller->onOutOfTime = std::move(events.onOutOfTime);
    controller->onWrongText = std::move(events.onWrong);
    controller->onTrueText = std::move(events.onTrue);
    controller->onClose = std::move(events.onClose);
    controller->missingAlphaBet = LetterArt();

    eng::SceneObject* panel = Child(*holder, "panel");
    DrawBox(*panel, "backing", {}, {6.2f, 3.2f}, {0.08f, 0.05f, 0.16f, 0.86f}, kSorting);
    const eng::Color slotColour{0.22f, 0.18f, 0.36f, 1.0f};
    const eng::Color tileColour{0.95f, 0.42f, 0.36f, 1.0f};
    for (int j = 0; j < kLetterSlots; ++j) {
        // Centres the row on x = 0: with six slots, j = 0 gives -2.5 * 0.95 = -2.375 and j = 5
        // gives 2.375.
        const float x = (static_cast<float>(j) - (kLetterSlots - 1) * 0.5f) * kSpacing;
        DrawBox(*panel, fmt::format("slot back {}", j), {x, 0.7f, 0.0f}, {0.82f, 0.92f}, slotColour,
                kSorting + 1);
        // The back is a sibling of the slot, so the cover can be the slot's first child. The
        // slot's 0.8 scale also shrinks the cover, to 0.816 by 0.92, which matches the back.
        eng::SceneObject* slot =
            Child(*panel, fmt::format("slot {}", j), {x, 0.7f, 0.0f}, {0.8f, 0.8f, 1.0f});
        auto* animate = slot->AddComponent<ImageAnimate>();
        animate->spriteRenderer = Draw(*slot, nullptr, kSorting + 2);
        animate->timeChange = 0.3f;
        // The cover is the slot's first child; its size is set against the slot's scale.
        DrawBox(*slot, "cover", {}, {1.02f, 1.15f}, slotColour, kSorting + 3);
        controller->missingTextList.emplace_back(animate);

        // The tile object keeps scale 1, so the collider's 0.86 matches the drawn square; the
        // letter's 0.7 scale sits on a child of its own.
        eng::SceneObject* tile = Child(*panel, fmt::format("letter {}", j), {x, -0.75f, 0.0f});
        DrawBox(*tile, "tile", {}, {0.86f, 0.86f}, tileColour, kSorting + 1);
        eng::SceneObject* face = Child(*tile, "face", {}, {0.7f, 0.7f, 1.0f});
        auto* letter = tile->AddComponent<LetterText>();
        letter->face = Draw(*face, nullptr, kSorting + 2);
        auto* box = tile->AddComponent<eng::BoxCollider2D>();
        box->size = {0.86f, 0.86f};
        tile->AddComponent<OnTapSprite>();
        controller->textList.emplace_back(letter);
    }

    eng::SceneObject* timer = Child(*panel, "timer");
    ui_build::MakeCanvas(*timer, kSorting);
    ui_build::LabelStyle style;
    style.fontSize = 44;
    style.color = {1.0f, 0.85f, 0.3f, 1.0f};
    eng::ui::Text& label = ui_build::AddLabel(
        *timer, "time", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 330.0f}, {300.0f, 70.0f}, {0.5f, 0.5f}},
        "", style);
    auto* countdown = timer->AddComponent<TimeCountDown>();
    countdown->text = &label;
    controller->timeCountDown = countdown;
    panel->SetActive(false);
}

}  // namespace br::content
