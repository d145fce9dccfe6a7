#pragma once

#include "engine/CCRectangle.h"

#include <vector>

// Nested GL scissor clips for widgets that clip their children. Each pushed
// rectangle is turned for the director's orientation and intersected with the
// clip below it; the GL scissor state follows the top of the stack. Main
// thread only.

// Rectangle in window coordinates of the current orientation.
void pushScissor(float x, float y, float width, float height);
// Back to the clip below; the scissor test goes off with the last one. A pop
// of an empty stack does nothing.
void popScissor();
// The active clip; the whole window (as the orientation shows it) when none.
cocos2d::CCRectangle currentScissorRect();
// The clips from the bottom up, already turned and intersected.
const std::vector<cocos2d::CCRectangle>& scissorStack();
