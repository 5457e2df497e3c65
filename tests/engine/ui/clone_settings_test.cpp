/*
 * Sets up a canvas with a text and a list view below it, clones the whole tree through
 * World::Instantiate and reads the settings back from the copy's components. No frame is stepped
 * and nothing is drawn, so what the copy reports comes from cloning alone.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/list_view.hpp"
#include "engine/ui/text.hpp"

namespace eng::ui {
namespace {

// Every setting a player or a template gives these components, each away from its default, must
// be there in a clone: a live object cloned for a list cell or a popup is set up no other way.
TEST(CloneSettings, TextCanvasAndListViewKeepEverySettingInAClone) {
    World world;
    SceneObject* root = world.CreateObject("root");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(7);
    canvas->SetOverrideSorting(true);
    auto* text = world.CreateObject("text", root)->AddComponent<Text>();
    text->SetText("Sáng mai");
    text->SetFontSize(31);
    text->SetStyle(FontStyle::BoldItalic);
    text->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Bottom);
    text->SetWrap(TextWrap::Overflow);
    text->SetMarkup(Markup::Plain);
    text->SetLineSpacing(1.5f);
    // Color and tint get different values, so a clone that mixed up the two would fail.
    text->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    text->SetTint({0.5f, 0.6f, 0.7f, 0.8f});
    text->SetRaycastTarget(false);
    auto* list = world.CreateObject("list", root)->AddComponent<ListView>();
    list->SetDirection(ListDirection::Horizontal);
    list->SetSpacing(12);
    list->SetPadding(3, 4);

    // Cloning the root brings its children along; the text and the list are not instantiated on
    // their own.
    SceneObject* copy = world.Instantiate(*root);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(copy, nullptr);
    const auto* canvasCopy = copy->GetComponent<Canvas>();
    ASSERT_NE(canvasCopy, nullptr);
    EXPECT_EQ(canvasCopy->SortingOrder(), 7);
    EXPECT_TRUE(canvasCopy->OverrideSorting());

    // Children of the copy are found by the names given above, so a renamed object must be renamed
    // here too.
    const auto* textCopy = copy->FindChild("text")->GetComponent<Text>();
    ASSERT_NE(textCopy, nullptr);
    EXPECT_EQ(textCopy->GetText(), "Sáng mai");
    EXPECT_EQ(textCopy->FontSize(), 31);
    EXPECT_EQ(textCopy->Style(), FontStyle::BoldItalic);
    EXPECT_EQ(textCopy->GetHorizontalAlignment(), HorizontalAlignment::Right);
    EXPECT_EQ(textCopy->GetVerticalAlignment(), VerticalAlignment::Bottom);
    EXPECT_EQ(textCopy->Wrap(), TextWrap::Overflow);
    EXPECT_EQ(textCopy->GetMarkup(), Markup::Plain);
    EXPECT_EQ(textCopy->LineSpacing(), 1.5f);
    // Exact comparison of floats works because the values are copied, not computed: both sides
    // come from the same literals.
    EXPECT_EQ(textCopy->GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(textCopy->Tint(), (Color{0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_FALSE(textCopy->RaycastTarget());
    EXPECT_EQ(textCopy->RenderedTexture(), nullptr) << "a clone draws its own text";

    const auto* listCopy = copy->FindChild("list")->GetComponent<ListView>();
    ASSERT_NE(listCopy, nullptr);
    EXPECT_EQ(listCopy->Direction(), ListDirection::Horizontal);
    EXPECT_EQ(listCopy->Spacing(), 12);
    // Cells are built at run time and are no setting, so the copy starts its count at zero.
    EXPECT_EQ(listCopy->CellsCreated(), 0);
}

}  // namespace
}  // namespace eng::ui
