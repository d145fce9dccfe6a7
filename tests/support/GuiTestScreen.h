#pragma once

#include "support/ToolkitTestScreen.h"

#include <memory>

class MainGUI;

namespace testsupport {

// The toolkit's test screen with the game's main window: a MainGUI of the
// window's size in World under the root node, the tutorial and the sea-fight
// model made. Pointer input goes through World as the frame loop sends it.
class GuiTestScreen : public ToolkitTestScreen {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    void press(float x, float y, bool doubleClick = false) override;
    void move(float x, float y) override;
    void moveTwo(float x1, float y1, float x2, float y2) override;
    void release(float x, float y) override;
    void hover(float x, float y) override;
    void wheel(float x, float y, float delta) override;

protected:
    // The main window (the base's plain main frame stays empty).
    std::shared_ptr<MainGUI> gui;
};

// Whether a money display (a markup {MONEY} element) lies at or below the
// widget.
bool moneyTreeHas(const GUIWidget& widget);

} // namespace testsupport
