// The input frame rule: gathered during a frame, latched for the next one.
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "platform/inp.h"
#include "platform/sys.h"

namespace {
void flip() { gfxFlip(1); }
}  // namespace

TEST(Input, AHitIsLatchedForTheWholeFrameAndEveryReader) {
  hl::reset();
  platformInit();
  hl::clickAt(1, 100, 200, MOUSE_LEFT);
  EXPECT_EQ(inpMouseHit(MOUSE_LEFT), 0);
  flip();   // frame 1 begins
  EXPECT_EQ(inpMouseX(), 100);
  EXPECT_EQ(inpMouseY(), 200);
  for (int reader = 0; reader < 3; ++reader) {
    EXPECT_EQ(inpMouseHit(MOUSE_LEFT), 1) << "reader " << reader;
    EXPECT_EQ(inpMouseDown(MOUSE_LEFT), 1);
  }
  EXPECT_EQ(inpMouseHit(MOUSE_RIGHT), 0);
  flip();   // frame 2: released, no new hit
  EXPECT_EQ(inpMouseHit(MOUSE_LEFT), 0);
  EXPECT_EQ(inpMouseDown(MOUSE_LEFT), 0);
}

TEST(Input, HeldKeysAndHitsOfKeys) {
  hl::reset();
  platformInit();
  hl::keyDownAt(1, VK_RMENU);
  hl::keyAt(2, VK_RETURN);
  hl::keyUpAt(4, VK_RMENU);
  flip();
  EXPECT_EQ(inpKeyDown(VK_RMENU), 1);
  EXPECT_EQ(inpKeyHit(VK_RMENU), 1);
  EXPECT_EQ(inpKeyHit(VK_RETURN), 0);
  flip();
  EXPECT_EQ(inpKeyHit(VK_RMENU), 0);   // held, no new press
  EXPECT_EQ(inpKeyDown(VK_RMENU), 1);
  EXPECT_EQ(inpKeyHit(VK_RETURN), 1);
  flip();
  EXPECT_EQ(inpKeyHit(VK_RETURN), 0);
  flip();
  EXPECT_EQ(inpKeyDown(VK_RMENU), 0);
  EXPECT_EQ(inpKeyHit(999), 0);
  EXPECT_EQ(inpKeyDown(-1), 0);
}

// Every key that went down between two flips is kept in order, with the
// shift state it went down with; a key held down is no new press.
TEST(Input, TheKeysPressedBetweenTwoFlipsAreKeptInOrder) {
  hl::reset();
  platformInit();
  hl::keyDownAt(1, 'J');
  hl::keyUpAt(1, 'J');
  hl::keyDownAt(1, VK_LSHIFT);
  hl::keyDownAt(1, 'A');
  hl::keyUpAt(1, VK_LSHIFT);
  hl::keyDownAt(1, 'B');
  hl::keyUpAt(1, 'B');
  hl::keyDownAt(1, 'B');   // twice in one frame: two presses
  hl::keyDownAt(2, 'C');
  flip();
  const int order[] = {'J', VK_LSHIFT, 'A', 'B', 'B'};
  const bool shifts[] = {false, false, true, false, false};
  for (int reader = 0; reader < 2; ++reader)
    for (int n = 0; n < 5; ++n) {
      bool shifted = !shifts[n];
      EXPECT_EQ(inpKeyPressed(n, &shifted), order[n]) << "press " << n;
      EXPECT_EQ(shifted, shifts[n]) << "press " << n;
    }
  EXPECT_EQ(inpKeyPressed(5), 0);
  EXPECT_EQ(inpKeyPressed(-1), 0);
  flip();   // A and B are still held: only C is new
  EXPECT_EQ(inpKeyPressed(0), 'C');
  EXPECT_EQ(inpKeyPressed(1), 0);
  flip();
  EXPECT_EQ(inpKeyPressed(0), 0);
}

TEST(Input, PressAndReleaseBetweenTwoFlipsStillCountOnce) {
  hl::reset();
  platformInit();
  hl::pressAt(1, 5, 5, MOUSE_RIGHT);
  hl::releaseAt(1, MOUSE_RIGHT);
  hl::wheelAt(1, 2);
  hl::charAt(1, 'x');
  flip();
  EXPECT_EQ(inpMouseHit(MOUSE_RIGHT), 1);
  EXPECT_EQ(inpMouseDown(MOUSE_RIGHT), 1);
  EXPECT_EQ(inpMouseWheelDelta(), 2);
  EXPECT_EQ(inpGetChar(), 'x');
  EXPECT_EQ(inpGetChar(), 0);
  flip();
  EXPECT_EQ(inpMouseHit(MOUSE_RIGHT), 0);
  EXPECT_EQ(inpMouseWheelDelta(), 0);
}

TEST(Input, ScriptedCloseAndConfirm) {
  hl::reset();
  platformInit();
  hl::closeRequestAt(1);
  EXPECT_FALSE(sysAppTerminate());
  flip();
  EXPECT_TRUE(sysAppTerminate());
  EXPECT_FALSE(sysAppTerminate());   // consumed
  hl::pushConfirm(true);
  EXPECT_TRUE(sysConfirm("Exit Game?"));
  EXPECT_FALSE(sysConfirm("Exit Game?"));   // nothing queued: Cancel
  EXPECT_EQ(hl::confirmPrompts().size(), 2u);
}
