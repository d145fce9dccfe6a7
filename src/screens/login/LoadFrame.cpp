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
    frame->init_construct();
    return frame;
}

LoadFrame::LoadFrame(bool beforeLogin)
    : Gui::Button::ActionAdapter::Widget<Page::PageBase>(nullptr, std::string()), beforeLogin_(beforeLogin)
{
    setCallback([beforeLogin] {
        if (beforeLogin)
            skipStartupVideo();
    });
    setTouchTransparent(false);
    // The size of the game screen at construction; without a controller the
    // page never refits.
    if (const auto& gui = World::instance().getMainGui())
        setSize(gui->getWidth(), gui->getHeight());
}

LoadFrame::~LoadFrame() = default;

void LoadFrame::skipStartupVideo()
{
    cocos2d::GLView::sharedView().removeBackgroundVideo();
    if (auto director = cocos2d::CCDirector::sharedDirector())
        if (auto layer = std::dynamic_pointer_cast<MainLayer>(director->runningScene()))
            layer->removeBackground();
}

} // namespace Login
} // namespace Modules
