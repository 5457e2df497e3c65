// Click sounds of buttons, and tab headers alone and in a group.
#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "menu_world.hpp"
#include "screens/button_sound.hpp"
#include "screens/tab_header.hpp"
#include "screens/ui_build.hpp"

namespace br {
namespace {

using testing::MenuWorld;
using ui_build::Place;

// The ButtonSound component takes its sound from buttonType, while the ButtonController on the
// second button plays "clickText" without being given a type.
TEST(ButtonSounds, EachClickPlaysTheButtonsSound) {
    MenuWorld w;
    eng::SceneObject* canvas = w.World().CreateObject("Canvas");
    ui_build::MakeCanvas(*canvas, 0);
    eng::ui::Button& cancel =
        ui_build::AddButton(*canvas, "Cancel", Place::Centered({200, 100}, {0, 200}), {}, "");
    cancel.Owner().AddComponent<ButtonSound>()->buttonType = ButtonSoundType::se_bt_cancel;
    eng::ui::Button& text =
        ui_build::AddButton(*canvas, "Text", Place::Centered({200, 100}, {0, -200}), {}, "");
    text.Owner().AddComponent<ButtonController>();
    w.Frame();

    w.Click(cancel);
    w.Click(cancel);
    w.Click(text);
    EXPECT_EQ(w.SoundCount("se_bt_cancel"), 2);
    EXPECT_EQ(w.SoundCount("clickText"), 1);
    // Two cancel clicks and one text click make three, so no click sets off another sound besides
    // its own.
    EXPECT_EQ(w.sounds.size(), 3u);
}

TEST(ButtonSounds, TheSoundNamesFollowTheType) {
    EXPECT_EQ(ButtonSoundName(ButtonSoundType::se_bt), "se_bt");
    EXPECT_EQ(ButtonSoundName(ButtonSoundType::se_bt_ok), "se_bt_ok");
    EXPECT_EQ(ButtonSoundName(ButtonSoundType::se_bt_cancel), "se_bt_cancel");
    // The cast number 7 gets the same name as se_bt, so the lookup still yields a name for it.
    EXPECT_EQ(ButtonSoundName(static_cast<ButtonSoundType>(7)), "se_bt");
}

// Plain pointers to what MakeTab built inside a world, so a Tab is of use only while its MenuWorld
// lives. The label stays null for a header made without one.
struct Tab {
    TabHeader* header;
    eng::SceneObject* on;
    eng::SceneObject* off;
    eng::ui::Text* label;
};

// A header with one object shown while active, one while inactive, and a label (optional).
Tab MakeTab(eng::SceneObject& parent, const std::string& name, bool withLabel = true) {
    eng::SceneObject& root = ui_build::AddRect(parent, name, Place::Fill());
    Tab tab{nullptr, &ui_build::AddRect(root, "On", Place::Fill()),
            &ui_build::AddRect(root, "Off", Place::Fill()), nullptr};
    if (withLabel) tab.label = &ui_build::AddLabel(root, "Label", Place::Fill(), name);
    tab.header = root.AddComponent<TabHeader>();
    tab.header->listObjActive = {tab.on};
    tab.header->objInActive = tab.off;
    tab.header->text = tab.label;
    return tab;
}

// Checks both objects, because a header that shows On but forgets to hide Off would otherwise
// pass. With active true it wants On shown, Off hidden and the label in mainColor; with false, the
// reverse and a white label. A null label is skipped.
bool Shows(const Tab& tab, bool active) {
    return tab.on->ActiveSelf() == active && tab.off->ActiveSelf() == !active &&
           (!tab.label ||
            tab.label->GetColor() == (active ? GameConfig::mainColor : eng::Color::White()));
}

class TabGroup : public ::testing::Test {
protected:
    TabGroup() {
        eng::SceneObject* bar = w.World().CreateObject("Bar");
        ui_build::MakeCanvas(*bar, 0);
        // The batch spans the controller and the three headers with their fields, so the group is
        // complete by the time EndBatch runs.
        w.World().BeginBatch();
        bar->AddComponent<TabController>();
        for (int i = 0; i < 3; ++i)
            tabs.push_back(MakeTab(*bar, "Tab" + std::to_string(i)));
        w.World().EndBatch();
        // Switching all three off before tab 0 goes on gives each test the same start: one header
        // on, two off.
        for (const Tab& tab : tabs)
            tab.header->setActive(false);
        tabs[0].header->setActive(true);
    }

    MenuWorld w;
    std::vector<Tab> tabs;
};

TEST_F(TabGroup, SwitchingOneOnSwitchesTheOthersOff) {
    ASSERT_TRUE(tabs[1].header->controller);
    EXPECT_TRUE(Shows(tabs[0], true));
    tabs[2].header->setActive(true);
    EXPECT_TRUE(Shows(tabs[0], false)) << "its inactive object back, its label white";
    EXPECT_TRUE(Shows(tabs[1], false));
    EXPECT_TRUE(Shows(tabs[2], true));
    EXPECT_TRUE(tabs[2].header->active);
    EXPECT_FALSE(tabs[0].header->active);
}

TEST_F(TabGroup, SwitchingOnAnActiveHeaderLeavesTheGroupAlone) {
    // Two headers on at once (as a scene might start them): only a change of state clears others.
    tabs[1].header->active = true;
    // Tab 0 has been on since the constructor, so this call changes no state and tab 1 keeps the
    // flag written to it directly.
    tabs[0].header->setActive(true);
    EXPECT_TRUE(tabs[1].header->active);
}

// The canvas has no TabController, so controller stays empty and setActive has no group to tell.
// Bare also has a null text, which setActive has to pass over.
TEST(TabHeaders, AHeaderWithoutGroupOrLabelChangesOnlyItself) {
    MenuWorld w;
    eng::SceneObject* canvas = w.World().CreateObject("Canvas");
    ui_build::MakeCanvas(*canvas, 0);
    const Tab alone = MakeTab(*canvas, "Alone");
    const Tab bare = MakeTab(*canvas, "Bare", false);
    alone.header->setActive(true);
    bare.header->setActive(true);
    EXPECT_FALSE(alone.header->controller);
    EXPECT_TRUE(Shows(alone, true));
    EXPECT_TRUE(Shows(bare, true));
    bare.header->setActive(false);
    EXPECT_TRUE(Shows(bare, false));
    EXPECT_TRUE(Shows(alone, true)) << "no group: the other header keeps its state";
}

}  // namespace
}  // namespace br
