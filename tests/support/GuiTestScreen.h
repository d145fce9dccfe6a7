#pragma once

#include "support/GLContextFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCNode;
}
class MainGUI;

class GUIWidget;

namespace testsupport {

// A GUI test screen on the real GL context: the director's window is the
// fixture's framebuffer (orientation 0, y up in GL), guiScale 0.5 so that one
// atlas pixel of a tileset is one GL pixel, a MainGUI of the window's size in
// World under a root node, and a frame driver. Pointer input goes through
// World as the frame loop sends it; positions are given in GL pixels.
class GuiTestScreen : public GLContextFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame: the update walk with dt, then Model's queued events.
    void frame(float dt = 1.0f / 60.0f);
    void frames(int count, float dt = 1.0f / 60.0f);
    // Clears and draws the root node.
    void draw();
    // The root node drawn offscreen on a black screen of width x height,
    // the director's window being that screen meanwhile (so that clipping
    // frames clip to it): RGBA rows from the bottom up.
    std::vector<uint8_t> drawOffscreen(int width, int height);

public:
    // Pointer input (public so that tables of cases can drive it).
    void press(float x, float y, bool doubleClick = false);
    void move(float x, float y);
    void moveTwo(float x1, float y1, float x2, float y2);
    void release(float x, float y);
    void hover(float x, float y);
    void wheel(float x, float y, float delta);

protected:

    // Registers the tileset fixture atlas under the GUI atlas key with its
    // frames, and the foreign texture's frame.
    static void loadTilesetAtlas();

    std::shared_ptr<cocos2d::CCNode> root;
    std::shared_ptr<MainGUI> gui;
};

// Whether a label at or below the widget shows a text holding `text`.
bool labelTreeHas(const GUIWidget& widget, const std::string& text);
// Whether a money display (a markup {MONEY} element) lies at or below the
// widget.
bool moneyTreeHas(const GUIWidget& widget);

} // namespace testsupport
