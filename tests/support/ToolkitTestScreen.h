#pragma once

#include "support/GLContextFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class CCNode;
}
class GUIFrame;
class GUIWidget;

namespace testsupport {

class ToolkitTestHost;

// A GUI test screen on the real GL context: the director's window is the
// fixture's framebuffer (orientation 0, y up in GL), guiScale 0.5 so that one
// atlas pixel of a tileset is one GL pixel, a main frame of the window's size
// under a root node, and a frame driver. Without the game: the main frame is
// the toolkit test host's main window, and pointer input goes to it as the
// frame loop sends it. Positions are given in GL pixels.
class ToolkitTestScreen : public GLContextFixture {
public:
    ToolkitTestScreen();
    ~ToolkitTestScreen() override;

protected:
    void SetUp() override;
    void TearDown() override;

    // The director's window, projection and GUI scale, and the root node.
    void setUpView();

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
    virtual void press(float x, float y, bool doubleClick = false);
    virtual void move(float x, float y);
    virtual void moveTwo(float x1, float y1, float x2, float y2);
    virtual void release(float x, float y);
    virtual void hover(float x, float y);
    virtual void wheel(float x, float y, float delta);

protected:
    // Registers the tileset fixture atlas under the GUI atlas key with its
    // frames, and the foreign texture's frame.
    static void loadTilesetAtlas();

    std::shared_ptr<cocos2d::CCNode> root;
    std::shared_ptr<GUIFrame> gui;
    std::unique_ptr<ToolkitTestHost> host;
};

// Whether a label at or below the widget shows a text holding `text`.
bool labelTreeHas(const GUIWidget& widget, const std::string& text);


} // namespace testsupport
