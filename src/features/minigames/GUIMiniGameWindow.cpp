#include "features/minigames/GUIMiniGameWindow.h"

#include "engine/CCNode.h"
#include "features/minigames/MiniGameController.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIMiniGameWindow> GUIMiniGameWindow::create()
{
    auto widget = std::make_shared<GUIMiniGameWindow>();
    widget->init_construct();
    return widget;
}

GUIMiniGameWindow::GUIMiniGameWindow() : GUIWindow2("miniGameWindow", 2, 0)
{
    hostNode_ = cocos2d::CCNode::create();
    addChild(hostNode_, 0.0f);
    hostNode_->setPosition(cocos2d::CCPoint(0.0f, 0.0f));
    WindowShell::centre(*this);
    bottomPanel_ = WindowShell::addBottomPanel(*this);
    setActionTarget(this, 0);
    setSeparateLayer(true);
}

GUIMiniGameWindow::~GUIMiniGameWindow() = default;

void GUIMiniGameWindow::init_construct()
{
    GUIWindow2::init_construct();
    // The controller holds the window weakly, so it needs the window's own
    // shared pointer, which exists only after construction.
    if (!controller_)
        controller_ = std::make_shared<MiniGameControllerV1>(
            hostNode_, std::static_pointer_cast<GUIMiniGameWindow>(selfPtr()));
}
