/*
 * Drives the option carousel CustomSelectOptionUI through its methods and its buttons' click
 * events, and checks which option is visible, which buttons remain and which callbacks ran. Build
 * wires up a carousel and runs one frame, because the first option is selected only when the
 * component starts. The callbacks write to one shared list, so a test can check the order of steps
 * as well as their number, and a blocked step shows up as a missing entry.
 */
#include "screens/custom_select_option_ui.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "screens/ui_build.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

using ui_build::Place;

// A carousel of three options (or as many as asked) with next, previous and selection buttons.
class CarouselTest : public ::testing::Test {
protected:
    void Build(bool circle, int options = 3) {
        eng::SceneObject* canvas = w.world.CreateObject("Screen");
        ui_build::MakeCanvas(*canvas, widget_look::kScreenOrder);
        // Options, buttons and callbacks are all assigned inside the batch, so the carousel has
        // its parts before it starts. It starts in the frame at the end of Build: the index goes
        // from -1 to 0, or stays -1 with no options.
        w.world.BeginBatch();
        carousel = canvas->AddComponent<CustomSelectOptionUI>();
        carousel->isCircleLoop = circle;
        for (int i = 0; i < options; ++i)
            carousel->optionObjs.emplace_back(&ui_build::AddRect(
                *canvas, "Option" + std::to_string(i), Place::Centered({10, 10})));
        carousel->btnNext = &ui_build::AddButton(*canvas, "Next", Place::Centered({10, 10}),
                                                 widget_look::kMint, ">");
        carousel->btnPrevious = &ui_build::AddButton(*canvas, "Previous", Place::Centered({10, 10}),
                                                     widget_look::kMint, "<");
        carousel->btnSelection = &ui_build::AddButton(*canvas, "Select", Place::Centered({10, 10}),
                                                      widget_look::kMint, "");
        carousel->onNextAction = [this](int i) { heard.push_back(i); };
        // Shifting by one keeps the two directions apart even for index 0: next to 0 is recorded
        // as 0, previous to 0 as -1 and previous to 1 as -2.
        carousel->onPreviousAction = [this](int i) { heard.push_back(-1 - i); };
        w.world.EndBatch();
        EXPECT_EQ(carousel->currentIndex, -1) << "until it starts";
        w.Frame();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& o : carousel->optionObjs)
            out.push_back(o->ActiveSelf());
        return out;
    }
    bool NextShown() const { return carousel->btnNext->Owner().ActiveSelf(); }
    bool PreviousShown() const { return carousel->btnPrevious->Owner().ActiveSelf(); }

    testing::ScreensWorld w;
    CustomSelectOptionUI* carousel = nullptr;
    std::vector<int> heard;  // next: the index; previous: -1 - the index
};

TEST_F(CarouselTest, WithoutWrapItStopsAtTheEndsAndHidesTheButtonThatLeadsNowhere) {
    Build(false);
    EXPECT_EQ(carousel->optionCount, 3);
    EXPECT_EQ(carousel->GetCurrentSelection(), 0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(PreviousShown());
    EXPECT_TRUE(NextShown());

    // Already at the first option, so the index stays put and no callback runs.
    carousel->Previous();
    EXPECT_EQ(carousel->GetCurrentSelection(), 0);
    carousel->btnNext->onClick.Invoke();
    carousel->btnSelection->onClick.Invoke();  // steps forward too
    EXPECT_EQ(carousel->GetCurrentSelection(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(PreviousShown());
    carousel->Next();
    EXPECT_EQ(carousel->GetCurrentSelection(), 2) << "no wrap";
    carousel->btnPrevious->onClick.Invoke();
    EXPECT_EQ(carousel->GetCurrentSelection(), 1);
    // Two steps forward reach 1 and 2, one step back reaches 1. The Previous at the start and the
    // Next at the end left no entry.
    EXPECT_EQ(heard, (std::vector<int>{1, 2, -1 - 1}));
}

TEST_F(CarouselTest, WithWrapItGoesRoundBothWaysAndLeavesTheButtons) {
    Build(true);
    carousel->Previous();
    EXPECT_EQ(carousel->GetCurrentSelection(), 2);
    carousel->Next();
    EXPECT_EQ(carousel->GetCurrentSelection(), 0);
    // Back from 0 wraps to 2, recorded as -3; forward from 2 wraps to 0.
    EXPECT_EQ(heard, (std::vector<int>{-1 - 2, 0}));
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(PreviousShown());
}

TEST_F(CarouselTest, SetCurrentSelectionTakesOnlyANewIndexInRangeAndCallsNoAction) {
    Build(false);
    // -1 and 3 lie just outside the range of 0 to 2, and 0 is the option already selected.
    for (int index : {-1, 3, 0}) {
        carousel->SetCurrentSelection(index);
        EXPECT_EQ(carousel->GetCurrentSelection(), 0) << index;
    }
    carousel->SetCurrentSelection(2);
    EXPECT_EQ(carousel->GetCurrentSelection(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // Jumping straight to the last option refreshes the buttons too, just as stepping there does.
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(heard.empty());
}

TEST_F(CarouselTest, WithNoOptionsNothingMoves) {
    // Wrap is on, so no end stop holds the index; the count of zero has to be caught by itself,
    // and the index keeps its starting -1.
    Build(true, 0);
    carousel->Next();
    carousel->Previous();
    EXPECT_EQ(carousel->GetCurrentSelection(), -1);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace br
