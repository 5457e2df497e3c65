// A text that changes (a score, a combo) draws each new text into the texture it has while the
// picture fits, and looks exactly as a text made afresh with the same words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "ui_test_scene.hpp"

namespace {

using eng::ui::Text;
using uitest::Layout;
using uitest::UiScene;

constexpr int kW = 640, kH = 1136;  // one pixel per canvas unit
const Layout kBox{{0, 0}, {0, 0}, {20, 400}, {600, 200}, {0, 0}};

Text* MakeText(UiScene& scene, std::string_view text) {
    auto* t = scene.Object("Text", scene.Canvas("Canvas"), kBox)->AddComponent<Text>();
    t->SetFontSize(40);
    t->SetText(text);
    return t;
}

// The screen with only this text on it, drawn by a text made for it. A scene resets the screen
// when it goes, so this is called before the scene under test is made.
eng::PixelImage Afresh(std::string_view text) {
    UiScene scene(kW, kH);
    MakeText(scene, text);
    return scene.Render();
}

std::vector<eng::PixelImage> AllAfresh(const std::vector<std::string>& texts) {
    std::vector<eng::PixelImage> images;
    for (const std::string& text : texts)
        images.push_back(Afresh(text));
    return images;
}

bool HasInk(const eng::PixelImage& image) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (uitest::Rgb(image, x, y) != 0) return true;
    return false;
}

// Shows each text in turn: each draws into `texture` and looks as it does drawn afresh.
void ExpectEachInTexture(UiScene& scene, Text& t, const std::vector<std::string>& texts,
                         const std::vector<eng::PixelImage>& expected,
                         const eng::Texture* texture) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        t.SetText(texts[i]);
        const eng::PixelImage image = scene.Render();
        EXPECT_EQ(t.RenderedTexture(), texture) << texts[i] << " needed a new texture";
        EXPECT_TRUE(image.rgba == expected[i].rgba) << texts[i] << " looks otherwise than afresh";
    }
}

TEST(TextTexture, AChangingTextKeepsItsTextureAndDrawsEachNewText) {
    // The first text is the widest and tallest: every later one fits its texture.
    const std::vector<std::string> texts = {
        "Score: 888888\n<b>Combo</b> 88", "Score: 0", "Score: 1250", "<i>Miss</i>",
        "Score: 1250\nCombo 3",           "Đời ệ",    "Score: 99",   "."};
    const std::vector<eng::PixelImage> expected = AllAfresh(texts);

    UiScene scene(kW, kH);
    Text* t = MakeText(scene, texts.front());
    scene.Render();
    const eng::Texture* texture = t->RenderedTexture();
    ASSERT_NE(texture, nullptr);
    ExpectEachInTexture(scene, *t, texts, expected, texture);
}

TEST(TextTexture, AGrowingTextGetsALargerTextureAndAnEmptyTextDrawsNothing) {
    struct Case {
        const char* text;
        bool wider;  // than the texture before
        bool taller;
    };
    const Case grown[] = {{"Combo 1000000", true, false}, {"Combo\n9", false, true}};
    std::vector<eng::PixelImage> expected;
    for (const Case& c : grown)
        expected.push_back(Afresh(c.text));
    const eng::PixelImage combo10 = Afresh("Combo 10");

    UiScene scene(kW, kH);
    Text* t = MakeText(scene, "Combo 9");
    scene.Render();
    ASSERT_NE(t->RenderedTexture(), nullptr);
    // The texture before is gone once replaced: its size is what is compared.
    const eng::Texture* before = t->RenderedTexture();
    int width = before->Width(), height = before->Height();

    for (std::size_t i = 0; i < std::size(grown); ++i) {
        const Case& c = grown[i];
        t->SetText(c.text);
        const eng::PixelImage image = scene.Render();
        const eng::Texture* larger = t->RenderedTexture();
        ASSERT_NE(larger, nullptr) << c.text;
        EXPECT_NE(larger, before) << c.text;
        // A texture that grew one way keeps its size the other way.
        EXPECT_EQ(larger->Width() > width, c.wider) << c.text;
        EXPECT_EQ(larger->Height() > height, c.taller) << c.text;
        EXPECT_GE(larger->Width(), width) << c.text;
        EXPECT_GE(larger->Height(), height) << c.text;
        EXPECT_TRUE(image.rgba == expected[i].rgba) << c.text;
        before = larger;
        width = larger->Width();
        height = larger->Height();
    }

    const eng::Texture* last = t->RenderedTexture();
    for (const char* nothing : {"", " ", "\n"}) {
        t->SetText(nothing);
        EXPECT_FALSE(HasInk(scene.Render())) << '"' << nothing << '"';
        EXPECT_EQ(t->RenderedTexture(), nullptr) << '"' << nothing << '"';
    }
    // The texture was kept through the empty texts for the next one.
    t->SetText("Combo 10");
    const eng::PixelImage image = scene.Render();
    EXPECT_EQ(t->RenderedTexture(), last);
    EXPECT_TRUE(image.rgba == combo10.rgba);
}

TEST(TextTexture, AReservedTextShowsItsOwnWordsAndGrowsToTheReserveInItsTexture) {
    const std::vector<std::string> texts = {"Score: 9", "Score: 1,250\nCombo 3",
                                            "Score: 2,147,483,647\nCombo 1000"};
    const std::vector<eng::PixelImage> expected = AllAfresh(texts);

    UiScene scene(kW, kH);
    Text* t = MakeText(scene, texts.front());
    scene.Render();
    t->Reserve(texts.back());
    EXPECT_EQ(t->GetText(), texts.front());
    EXPECT_TRUE(scene.Render().rgba == expected.front().rgba) << "the reserve was drawn";
    const eng::Texture* texture = t->RenderedTexture();
    ASSERT_NE(texture, nullptr);
    ExpectEachInTexture(scene, *t, texts, expected, texture);
}

}  // namespace
