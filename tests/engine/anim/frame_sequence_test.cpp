/*
 * Plays a plain list of sprites at a fixed rate, with no controller, and checks the names that
 * reach the sprite target. The sequence is set up before the first step, which starts it, and most
 * steps here last exactly one frame.
 */
#include "engine/anim/frame_sequence.hpp"

#include <gtest/gtest.h>

#include "anim_fixture.hpp"

namespace anim_test {
namespace {

class FrameSequenceTest : public AnimTest {
protected:
    eng::FrameSequence* Make(bool loop) {
        auto* seq = object->AddComponent<eng::FrameSequence>();
        for (const char* name : {"f0", "f1", "f2", "f3"})
            seq->frames.push_back(FakeFrames::Make(name));
        // At 4 fps a frame lasts 0.25 s, the step the tests below pass to Frames.
        seq->frameRate = 4;
        seq->loop = loop;
        return seq;
    }
};

TEST_F(FrameSequenceTest, OnceEndsOnItsLastFrame) {
    auto* seq = Make(false);
    Frames(1, 0.25);  // starts (first frame at once), then a quarter second
    EXPECT_EQ(target->Current(), "f1");
    Frames(10, 0.25);
    // Eleven steps give four writes: a held last frame is not written again.
    EXPECT_EQ(target->shown, (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_EQ(seq->FrameIndex(), 3);
}

TEST_F(FrameSequenceTest, LoopingCyclesAndSetFrameWrapsAround) {
    auto* seq = Make(true);
    // Six frames on from f0 in a list of four is index 6 mod 4, or f2.
    Frames(6, 0.25);
    EXPECT_EQ(target->Current(), "f2");
    EXPECT_TRUE(seq->IsPlaying());
    seq->SetFrame(-1);
    EXPECT_EQ(target->Current(), "f3");
    Frames(1, 0.25);
    EXPECT_EQ(target->Current(), "f0");
    seq->Stop();
    Frames(4, 0.25);
    EXPECT_EQ(target->Current(), "f0");
    seq->Play();
    EXPECT_EQ(target->Current(), "f0");
    EXPECT_TRUE(seq->IsPlaying());
}

TEST_F(FrameSequenceTest, WithoutFramesNothingHappens) {
    auto* seq = object->AddComponent<eng::FrameSequence>();
    Frames(3);
    EXPECT_FALSE(seq->IsPlaying());
    seq->SetFrame(2);
    EXPECT_TRUE(target->shown.empty());
}

}  // namespace
}  // namespace anim_test
