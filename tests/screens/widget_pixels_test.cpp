// What the widgets draw, read back from the software renderer: each check samples the pixels
// where a fault would show (a colour not covered, a label not drawn, marks lost) rather than
// comparing whole images.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "foundation/random_util.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/exit_game_popup.hpp"
#include "screens/loading_screen.hpp"
#include "screens/toast.hpp"
#include "screens/toast_holder.hpp"
#include "screens/toast_manager.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace look = widget_look;

constexpr int kChannelTolerance = 3;  // of 255, for blending and rounding

struct Rgb {
    int r, g, b;
};
// Red sits in the top byte, then green and blue; the lowest byte is left out. For example
// 0xFF800040 gives 255, 128, 0.
Rgb PixelAt(const eng::PixelImage& image, int x, int y) {
    const std::uint32_t p = image.At(x, y);
    return {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff)};
}
// The colour drawn over opaque black (the clear colour under every canvas).
Rgb Over(eng::Color top, Rgb under = {0, 0, 0}) {
    // The top colour runs from 0 to 1 and the one beneath from 0 to 255. White at alpha 0.5 over
    // black gives 255 * 0.5 = 127.5, rounded to 128. The result counts as opaque, so calls can be
    // nested with the lowest layer innermost.
    auto mix = [&](float c, int u) { return int(std::lround(c * 255 * top.a + u * (1 - top.a))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b)};
}
bool Near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= kChannelTolerance && std::abs(a.g - b.g) <= kChannelTolerance &&
           std::abs(a.b - b.b) <= kChannelTolerance;
}
std::string Describe(Rgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
// On a mismatch the pixel is read again for the message, so the arguments are evaluated a second
// time; a w.Render() passed in would then render once more.
#define EXPECT_PIXEL(image, x, y, colour) \
    EXPECT_PRED2(Near, PixelAt(image, x, y), colour) << Describe(PixelAt(image, x, y))

// A screen rectangle of a UI object: left, top, right, bottom in pixels (y down).
struct PixelBox {
    int left, top, right, bottom;
};
// Corners 3 and 1 lie diagonally opposite and become the top left and bottom right once y points
// down. The casts drop fractions, so an edge can be off by part of a pixel; samples are best taken
// a little way inside.
PixelBox BoxOf(const eng::SceneObject& object) {
    const auto corners = object.GetComponent<eng::ui::RectTransform>()->WorldCorners();
    const eng::Vec2 topLeft = eng::ui::Canvas::WorldToScreen(corners[3]);
    const eng::Vec2 bottomRight = eng::ui::Canvas::WorldToScreen(corners[1]);
    return {int(topLeft.x), int(topLeft.y), int(bottomRight.x), int(bottomRight.y)};
}
// Pixels inside the box at least this bright on every channel: a white label's strokes.
int BrightPixels(const eng::PixelImage& image, const PixelBox& box, int threshold = 200) {
    int count = 0;
    // Clipping to the image keeps the reads in range: an object partly off screen counts only its
    // visible part, and one wholly outside gives 0. The right and bottom edges are excluded.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, image.height); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, image.width); ++x) {
            const Rgb c = PixelAt(image, x, y);
            // All three channels must reach the threshold, so a strong colour such as 255, 255,
            // 120 is not taken for lettering.
            if (c.r >= threshold && c.g >= threshold && c.b >= threshold) ++count;
        }
    return count;
}

class WidgetPixelsTest : public ::testing::Test {
protected:
    WidgetPixelsTest() {
        // A fixed seed makes draws from the shared generator the same for each test, whatever ran
        // before.
        RandomUtil::SharedRandom().seed(11);
        ToastManager::ForgetInstance();
        screen = w.world.CreateObject("Screen");
        ui_build::MakeCanvas(*screen, look::kScreenOrder);
        // One flat colour behind everything gives the blending checks a known bottom layer.
        ui_build::AddPanel(*screen, "Background", Place::Fill(), look::kMint);
    }
    // Pixels in from the screen's corner, clear of the centred widgets, so a sample there shows
    // only what covers the whole screen.
    static constexpr int kCornerX = 5, kCornerY = 5;

    testing::ScreensWorld w;
    eng::SceneObject* screen = nullptr;
};

TEST_F(WidgetPixelsTest, TheRaisedOverlayCoversTheScreenAndShowsItsPercentage) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading(0.5f);
    // Longer than the 0.5 s asked for, so the overlay is fully up when the picture is taken.
    w.RunFor(1);
    eng::PixelImage shot = w.Render();
    EXPECT_PIXEL(shot, kCornerX, kCornerY, Over(look::kInk));
    EXPECT_PIXEL(shot, shot.width - kCornerX, shot.height - kCornerY, Over(look::kInk));
    EXPECT_GT(BrightPixels(shot, BoxOf(overlay->loadingText->Owner())), 40)
        << "the percentage is drawn";

    overlay->EndLoading(0.5f);
    w.RunFor(0.25);
    shot = w.Render();
    // Taken 0.25 s into a 0.5 s fade. Only the two end colours are ruled out, so the check does
    // not depend on the exact course of the fade.
    const Rgb halfway = PixelAt(shot, kCornerX, kCornerY);
    EXPECT_FALSE(Near(halfway, Over(look::kInk)));
    EXPECT_FALSE(Near(halfway, Over(look::kMint))) << "fading: " << Describe(halfway);
    w.RunFor(0.5);
    shot = w.Render();
    EXPECT_PIXEL(shot, kCornerX, kCornerY, Over(look::kMint)) << "gone";
}

TEST_F(WidgetPixelsTest, AToastDrawsItsPanelAroundItsLabel) {
    // The holder has to exist before the request, since a toast without one is not shown.
    eng::SceneObject& holder = ui_build::AddRect(*screen, "ToastHolder", Place::Centered({10, 10}));
    holder.AddComponent<ToastHolder>();
    ToastManager::Instance()->showToast("Saved!", false, {});
    // The panel fits itself to the label during these frames; a box read earlier could have the
    // wrong size.
    w.Frames(3);
    Toast* toast = holder.Child(0)->GetComponent<Toast>();
    const PixelBox box = BoxOf(toast->Owner());
    const eng::PixelImage shot = w.Render();

    EXPECT_GT(box.right - box.left, 20);
    const int middle = (box.top + box.bottom) / 2;
    // The panel colour is blended over the mint background, so the expected value also holds for a
    // see-through panel.
    const Rgb panel = Over(look::kPanel, Over(look::kMint));
    EXPECT_PIXEL(shot, box.left + 2, middle, panel) << "the padding is the panel";
    // The right edge is exclusive, so this is the third column from the right, matching the third
    // from the left above.
    EXPECT_PIXEL(shot, box.right - 3, middle, panel);
    EXPECT_PIXEL(shot, box.left - 3, middle, Over(look::kMint)) << "nothing outside it";
    EXPECT_GT(BrightPixels(shot, box), 30) << "the message is drawn";
    // Screen y grows downwards, so a larger value means the lower half.
    EXPECT_GT(box.top, shot.height / 2) << "below the holder, at the start of its rise";
}

TEST_F(WidgetPixelsTest, TheExitPopupDimsTheScreenUnderItsPanelAndButtons) {
    // The popup comes from its template and stays hidden until Show(), so the first picture must
    // show the bare background.
    w.world.Instantiate(*eng::Resources::Load<eng::Template>(ExitGamePopup::kTemplateName));
    ExitGamePopup* popup = w.world.FindObjectOfType<ExitGamePopup>();
    w.Frame();
    EXPECT_PIXEL(w.Render(), kCornerX, kCornerY, Over(look::kMint)) << "hidden at first";

    popup->Show();
    w.Frame();
    const eng::PixelImage shot = w.Render();
    EXPECT_PIXEL(shot, kCornerX, kCornerY, Over(look::kDim, Over(look::kMint)));
    const PixelBox panel = BoxOf(*popup->gShow->FindChild("Panel"));
    // Three layers, from the bottom: mint, the dimming layer, then the panel. A wrong order on
    // screen would change the blend.
    const Rgb panelColour = Over(look::kPanel, Over(look::kDim, Over(look::kMint)));
    EXPECT_PIXEL(shot, panel.left + 4, panel.top + 4, panelColour);
    for (const auto& [button, colour] : {std::pair{popup->btnYes.Get(), look::kBerry},
                                         std::pair{popup->btnNo.Get(), look::kMint}}) {
        const PixelBox box = BoxOf(button->Owner());
        // The colour is expected without the layers beneath it, which matches only if the button
        // is opaque: at alpha 1 the lower colour's share is 0.
        EXPECT_PIXEL(shot, box.left + 4, box.top + 4, Over(colour)) << button->Name();
        EXPECT_GT(BrightPixels(shot, box), 20) << button->Name() << "'s caption";
    }
    EXPECT_GT(BrightPixels(shot, BoxOf(*popup->gShow->FindChild("Panel/Question"))), 40);
}

TEST_F(WidgetPixelsTest, VietnameseTextDrawsItsMarksWhateverItsNormalForm) {
    ui_build::LabelStyle style;
    style.fontSize = 40;
    eng::ui::Text& label =
        ui_build::AddLabel(*screen, "Line", Place::Centered({620, 100}), "", style);
    label.SetColor(eng::Color::White());
    // A frame must pass between setting the text and rendering. Each image is returned by value,
    // so all three can be compared afterwards.
    auto draw = [&](const char* text) {
        label.SetText(text);
        w.Frame();
        return w.Render();
    };
    // The decomposed literal below is broken after \x91 because a hex escape swallows every hex
    // digit that follows, and the next letter is an e. The letter đ has no decomposed form, so it
    // is the same in both spellings.
    const char* composed = "Bật mạng để tải bài hát mới...";
    // The same words with every mark as its own combining code point.
    const char* decomposed =
        "Ba\xCC\xA3\xCC\x82t ma\xCC\xA3ng \xC4\x91"
        "e\xCC\x82\xCC\x89 ta\xCC\x89i "
        "ba\xCC\x80i ha\xCC\x81t mo\xCC\x9B\xCC\x81i...";
    const char* bare = "Bat mang de tai bai hat moi...";

    const eng::PixelImage nfc = draw(composed);
    const eng::PixelImage nfd = draw(decomposed);
    const eng::PixelImage plain = draw(bare);
    // One box serves all three images, because only the text changes and the label's place does
    // not.
    const PixelBox box = BoxOf(label.Owner());
    EXPECT_GT(BrightPixels(nfc, box), 300);
    EXPECT_EQ(nfc.rgba, nfd.rgba) << "both forms draw the same precomposed letters";
    EXPECT_GT(BrightPixels(nfc, box), BrightPixels(plain, box)) << "the marks add strokes";
    EXPECT_NE(nfc.rgba, plain.rgba);
}

TEST_F(WidgetPixelsTest, TheLoadingScreenFillsItsBarFromTheLeft) {
    w.world.Instantiate(*eng::Resources::Load<eng::Template>(LoadingScreen::kTemplateName));
    LoadingScreen* loading = w.world.FindObjectOfType<LoadingScreen>();
    // A frame of no length lets the new screen start before the test gives it an operation of its
    // own.
    w.Frame(0);
    auto load = std::make_shared<eng::SceneLoadOperation>("Main");
    loading->loadOperation = load;
    load->SetProgress(0.5f);
    w.Frame();
    const eng::PixelImage shot = w.Render();
    const PixelBox bar = BoxOf(*loading->Owner().FindChild("Bar"));
    const int middle = (bar.top + bar.bottom) / 2;
    // The bar starts at a minimum width, so half progress is more than half full. With a minimum
    // of 20 and a maximum of 100, for example, it would be (20 + 0.5 * 80) / 100 = 0.6.
    const float filled =
        (loading->minFillWidth + 0.5f * (loading->maxFillWidth - loading->minFillWidth)) /
        loading->maxFillWidth;
    const int filledTo = bar.left + int(float(bar.right - bar.left) * filled);
    EXPECT_PIXEL(shot, bar.left + 3, middle, Over(look::kViolet));
    // Sampling 5 pixels on either side of the computed edge leaves room for rounding while still
    // fixing where the fill ends.
    EXPECT_PIXEL(shot, filledTo - 5, middle, Over(look::kViolet));
    EXPECT_PIXEL(shot, filledTo + 5, middle, Over(look::kTrack));
    EXPECT_PIXEL(shot, kCornerX, kCornerY, Over(look::kInk)) << "the screen's own background";
}

}  // namespace
}  // namespace br
