#include "screens/login/LoadFrame.h"

#include "app/MainLayer.h"
#include "data/World.h"
#include "engine/CCDirector.h"
#include "engine/GLView.h"
#include "screens/main/MainGUI.h"

namespace Modules {
namespace Login {

std::shared_ptr<LoadFrame> LoadFrame::create(bool beforeLogin)
{
    auto frame = std::make_shared<LoadFrame>(beforeLogin);
    frame->setActionTarget(frame.get(), 0);
    frame->init_construct();
    return frame;
}

LoadFrame::LoadFrame(bool beforeLogin) : beforeLogin_(beforeLogin)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    setTouchTransparent(false);
    if (const auto& gui = World::instance().getMainGui())
        setSize(gui->getWidth(), gui->getHeight());
}

void LoadFrame::onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param)
{
    if (sender == this && evt == Evt::WidgetClick) {
        skip();
        return;
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}

void LoadFrame::skip()
{
    if (!beforeLogin_)
        return;
    cocos2d::GLView::sharedView().removeBackgroundVideo();
    if (auto director = cocos2d::CCDirector::sharedDirector())
        if (auto layer = std::dynamic_pointer_cast<MainLayer>(director->runningScene()))
            layer->removeBackground();
}

} // namespace Login
} // namespace Modules
