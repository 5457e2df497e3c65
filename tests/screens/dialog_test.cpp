// The dialogue box: its line rules, typing, taps, auto-run and random modes, and bad texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/text.hpp"
#include "foundation/random_util.hpp"
#include "screens/dialog.hpp"
#include "screens/dialog_templates.hpp"
#include "screens/dialog_text.hpp"
#include "screens_world.hpp"

namespace br {
namespace {

// Every line feed starts a new entry, so n of them give n + 1 entries: a text ending in one has an
// empty last entry, and an empty text has one entry. Carriage returns stay in the line here;
// ReadEntry drops them.
TEST(DialogText, LinesAreCutAtLineFeedsOnly) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\r\nb\r\n", {"a\r", "b\r", ""}},
        {"\n\n", {"", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialog_text::SplitLines(c.text), c.lines) << c.text;
}

// The first character is dropped whatever it is, the part up to the next colon is the speaker and
// the rest is the message. A line needs at least four characters, counted before carriage returns
// are removed: "abc\r" has four, loses its lead and its carriage return, and shows "bc", while
// ":b:" has three and is skipped.
TEST(DialogText, EntriesSplitAtTheFirstColonAfterTheLeadingCharacter) {
    const struct {
        const char* line;
        bool shown;
        const char* speaker;
        const char* message;
    } cases[] = {
        {":bf:Hi there", true, "bf", "Hi there"},
        {":dad:Go!", true, "dad", "Go!"},
        {":bf:time: 3:00", true, "bf", "time: 3:00"},  // later colons belong to the message
        {"xbf:any leading character", true, "bf", "any leading character"},
        {"\xC3\xA9gf:a two-byte lead", true, "gf", "a two-byte lead"},
        {":bf:line\r", true, "bf", "line"},  // a carriage return is never drawn
        {":bf:a\rb", true, "bf", "ab"},
        {":ab:", true, "ab", ""},
        {":b:", false, "", ""},  // three characters: skipped
        {"", false, "", ""},
        {"abc\r", true, "", "bc"},  // the carriage return counts towards the length
    };
    for (const auto& c : cases) {
        const auto entry = dialog_text::ReadEntry(c.line);
        // This has to be an ASSERT, since the entry is dereferenced below when one is expected.
        ASSERT_EQ(entry.has_value(), c.shown) << c.line;
        if (!entry) continue;
        EXPECT_EQ(entry->speaker, c.speaker) << c.line;
        EXPECT_EQ(entry->message, c.message) << c.line;
    }
    const auto loose = dialog_text::ReadEntry(":no colon here");
    ASSERT_TRUE(loose);
    // Without a colon the whole rest is the message, and hasSpeaker tells this apart from a
    // speaker that is merely empty.
    EXPECT_FALSE(loose->hasSpeaker);
    EXPECT_EQ(loose->message, "no colon here");
}

TEST(DialogText, InvalidUtf8IsFoundAndRepaired) {
    EXPECT_TRUE(dialog_text::IsValidUtf8(":bf:C\xC3\xA1 V\xC3\xB4i"));
    // The bytes FF and FE can't occur in UTF-8 at all; E1 BB in the next check begins a three-byte
    // character that ends after two.
    EXPECT_FALSE(dialog_text::IsValidUtf8(":bf:\xFF\xFEok"));
    EXPECT_FALSE(dialog_text::IsValidUtf8(":bf:cut \xE1\xBB"));
    // The literal is split because the hex escape would otherwise swallow the b as a further
    // digit. The bad byte becomes the replacement character U+FFFD, which is EF BF BD in UTF-8,
    // and the text around it is kept.
    EXPECT_EQ(dialog_text::RepairUtf8("a\xFF"
                                      "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(dialog_text::RepairUtf8("ok"), "ok");
}

class DialogTest : public ::testing::Test {
protected:
    // The resource roots are global, so the old ones are saved before they are pointed at the
    // source assets.
    DialogTest() : roots_(eng::Resources::Roots()) {
        eng::Resources::SetRoots({BR_SOURCE_ASSETS_DIR});
    }
    // Puts back the global state a test may have changed. The cache is cleared as well, so that
    // nothing loaded from the source assets is served to later tests.
    ~DialogTest() override {
        Dialog::unattended = false;
        eng::Resources::SetRoots(roots_);
        eng::Resources::ClearCache();
    }

    // A plain box (player and opponent portraits) with this text as its own.
    Dialog& Box(std::string text) {
        eng::SceneObject* root = w.world.Instantiate(*eng::TemplateLibrary::Find("DialogBox"));
        Dialog* box = root->GetComponent<Dialog>();
        box->dialogTextAsset = std::make_shared<const eng::TextAsset>(eng::TextAsset{text});
        return *box;
    }
    // The empty path makes the box use the text it already carries; closed counts how often the
    // closing action runs.
    void Open(Dialog& box) {
        box.Load("", [this] { ++closed; });
    }
    std::string Shown(const Dialog& box) const { return box.dialogText->GetText(); }
    bool PlayerShown(const Dialog& box) const { return box.myPlayer->ActiveSelf(); }
    bool OpponentShown(const Dialog& box) const { return box.opPlayer->ActiveSelf(); }
    bool IsOpen(const Dialog& box) const { return box.Owner().ActiveSelf(); }
    void TapBox() { w.Tap({270, 480}); }

    testing::ScreensWorld w;
    int closed = 0;

private:
    // Declared after w, so the roots are read once the test world has been built, and they are
    // restored while it still exists.
    std::vector<std::filesystem::path> roots_;
};

TEST_F(DialogTest, TypesEachLineWithItsSpeakerAndATapMovesOn) {
    Dialog& box = Box(":bf:Hi there\n:dad:Go!\n");
    Open(box);
    EXPECT_TRUE(IsOpen(box)) << "the box shows itself when it loads";
    EXPECT_TRUE(PlayerShown(box));
    EXPECT_FALSE(OpponentShown(box));
    // At 0.05 s a character about four of the eight letters are out, so the line is visibly
    // unfinished.
    w.RunFor(0.2);
    EXPECT_TRUE(box.IsTyping());
    EXPECT_LT(Shown(box).size(), 8u);
    w.RunFor(0.25);  // 8 characters take 0.4 s
    EXPECT_FALSE(box.IsTyping());
    EXPECT_EQ(Shown(box), "Hi there");

    TapBox();
    EXPECT_EQ(box.Speaker(), "dad");
    EXPECT_FALSE(PlayerShown(box));
    EXPECT_TRUE(OpponentShown(box));
    w.RunFor(0.2);  // 3 characters take 0.15 s
    EXPECT_EQ(Shown(box), "Go!");
    EXPECT_EQ(closed, 0);

    TapBox();  // the empty last entry is skipped: the box closes
    EXPECT_FALSE(IsOpen(box));
    EXPECT_EQ(closed, 1);
    // The box is already closed, so this tap must not reach it again.
    TapBox();
    EXPECT_EQ(closed, 1) << "the closing action runs once";
}

TEST_F(DialogTest, ATapCompletesALineBeingTypedExceptTheLastWhichCloses) {
    Dialog& box = Box(":bf:A fairly long first line to type\n:dad:And the last one");
    Open(box);
    // A single frame leaves the first line barely begun, so the next tap finds it still being
    // typed.
    w.Frame();
    TapBox();
    EXPECT_EQ(Shown(box), "A fairly long first line to type") << "the tap completes the line";
    EXPECT_EQ(box.lineIndex, 0);
    TapBox();
    EXPECT_EQ(box.Speaker(), "dad");
    EXPECT_TRUE(box.IsTyping());
    TapBox();  // the last entry, still typing: closes at once
    EXPECT_FALSE(IsOpen(box));
    EXPECT_EQ(closed, 1);
}

// The first line takes 0.4 s to type and the pause lasts 1 s, so the step to the second line falls
// at about 1.4 s. The checks sit on both sides of it, at 1.35 s and 1.55 s.
TEST_F(DialogTest, AutoRunWaitsASecondAfterEachLine) {
    Dialog& box = Box(":bf:Hi there\n:dad:Go!\n:bf:See you all at the fair tonight\n");
    box.autoRun = true;
    Open(box);
    w.RunFor(0.45);
    EXPECT_EQ(box.lineIndex, 0);
    w.RunFor(0.9);  // 1 s after the line was typed
    EXPECT_EQ(box.lineIndex, 0);
    w.RunFor(0.2);
    EXPECT_EQ(box.lineIndex, 1);
    w.RunFor(0.2);
    EXPECT_EQ(Shown(box), "Go!");
    // A tap during the pause shows the next line at once; the pending step still runs on time
    // and completes that line, which is still being typed.
    w.RunFor(0.3);
    TapBox();
    EXPECT_EQ(box.lineIndex, 2);
    EXPECT_TRUE(box.IsTyping());
    // The second line began at about 1.4 s and took 0.15 s, so its step is due near 2.55 s; this
    // run ends at about 2.6 s. Typing the 31 characters of the third line would have taken 1.55 s,
    // so only that step can have finished it by now.
    w.RunFor(0.55);
    EXPECT_EQ(box.lineIndex, 2);
    EXPECT_FALSE(box.IsTyping()) << "the step scheduled for the last line completed this one";
    EXPECT_EQ(Shown(box), "See you all at the fair tonight");
    w.RunFor(2.5);
    EXPECT_EQ(closed, 1) << "auto-run closes the box after its last line";
}

// The static flag works without autoRun on the box. Two lines of three letters take about 0.15 s
// of typing and 1 s of pause each, 2.3 s in all, well within the 4 s.
TEST_F(DialogTest, UnattendedRunsCloseEveryBoxByThemselves) {
    Dialog::unattended = true;
    Dialog& box = Box(":bf:One\n:dad:Two\n");
    Open(box);
    w.RunFor(4);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogTest, TheTextIdChoosesTheResourceWhateverThePath) {
    Dialog& box = Box(":bf:the template's own text\n");
    // The id wins over both the path passed to Load, which names no resource, and the text set on
    // the box.
    box.dialogTextId = "tutorial-wrong-tap";
    box.Load("maps/nothing_here", [this] { ++closed; });
    EXPECT_EQ(box.Speaker(), "coach_pip");
    w.RunFor(6);
    EXPECT_NE(Shown(box).find("Whoa"), std::string::npos) << Shown(box);
}

TEST_F(DialogTest, RandomModeShowsOneEntryAndSometimesTheEmptyLastOne) {
    // A fixed seed makes the 40 draws the same in each run.
    RandomUtil::SharedRandom().seed(7);
    int emptyDraws = 0;
    int shownDraws = 0;
    for (int i = 0; i < 40; ++i) {
        Dialog& box = Box(":bf:first\n:dad:second\n");
        box.isRandomText = true;
        closed = 0;
        Open(box);
        // Loading keeps just the drawn entry out of the three the text splits into, the third
        // being the empty one after the final line feed.
        ASSERT_EQ(box.lines.size(), 1u);
        // Read straight after Open with no frame in between: the count is 1 only if loading closed
        // the box itself.
        if (closed == 1)
            ++emptyDraws;
        else
            ++shownDraws;
        // A box destroyed while open still runs its closing action, so closed is read before this
        // and zeroed at the top of the next pass.
        w.world.DestroyImmediate(&box.Owner());
    }
    EXPECT_GT(emptyDraws, 0) << "the empty last entry closes the box at once";
    EXPECT_GT(shownDraws, 0);
}

TEST_F(DialogTest, BadTextsLogAndTheBoxStillCloses) {
    // The run of 400 letters has no space in it, so it offers no place between words to break the
    // line.
    const std::string tooLong = ":bf:" + std::string(60, 'w') + " " + std::string(400, 'o');
    const struct {
        const char* what;
        std::string text;
        bool custom;
        const char* log;
    } cases[] = {
        {"empty", "", false, "has no line to show"},
        {"only short lines", "ab\n:x\n", false, "has no line to show"},
        {"speaker without a portrait", ":bf:hi\n:stranger:who am I?\n", true,
         "no portrait for the speaker \"stranger\""},
        {"line too long", tooLong + "\n", false, "too long for the box"},
        {"invalid UTF-8", ":bf:bad \xFF\xFE bytes\n", false, "not valid UTF-8"},
        {"carriage returns", ":bf:one\r\n:dad:two\r\n", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::LogCapture log;
        eng::SceneObject* root = w.world.CreateObject("box");
        const DialogPortrait cast[] = {{"bf", "", true}, {"dad", "", false}};
        Dialog& box = BuildDialogBox(
            *root, cast, c.custom ? PortraitMatch::BySpeaker : PortraitMatch::PlayerOrOpponent);
        box.dialogTextAsset = std::make_shared<const eng::TextAsset>(eng::TextAsset{c.text});
        closed = 0;
        Open(box);
        // A line needs at most two taps, one to complete it and one to move on, so eight are
        // enough for these texts. The limit also ends the loop if a box never closes. A text with
        // no line to show closes in Open, and the loop doesn't run.
        for (int taps = 0; taps < 8 && IsOpen(box); ++taps) {
            w.RunFor(0.1);
            EXPECT_EQ(Shown(box).find('\r'), std::string::npos) << "carriage returns are not drawn";
            TapBox();
        }
        EXPECT_FALSE(IsOpen(box));
        EXPECT_EQ(closed, 1);
        // An empty log text means the case expects no particular message.
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log)) << c.log;
        }
        w.world.DestroyImmediate(root);
    }
}

TEST_F(DialogTest, AMissingTextLogsAndClosesAtOnce) {
    eng::LogCapture log;
    eng::SceneObject* root = w.world.Instantiate(*eng::TemplateLibrary::Find("DialogBox"));
    Dialog& box = *root->GetComponent<Dialog>();
    // The box has to close and run the action inside Load, as the checks follow without a frame or
    // a tap.
    box.Load("maps/no_such_dialogue", [this] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsOpen(box));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Error load text assets maps/no_such_dialogue"));
}

// The closing action is how the caller learns that the dialogue is over, so it has to run even
// when the box goes away without being tapped through.
TEST_F(DialogTest, ABoxDestroyedOpenStillCallsItsClosingActionOnce) {
    Dialog& box = Box(":bf:Hi there\n:dad:Go!\n");
    Open(box);
    w.Frame();
    w.world.Destroy(&box.Owner());
    w.Frame();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace br
