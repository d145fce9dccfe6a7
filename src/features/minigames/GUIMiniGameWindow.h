#pragma once

#include "gui/windows/GUIWindow2.h"
#include "swf/TSWFLoader.h"

#include <memory>

class MiniGameController;

namespace cocos2d {
class CCNode;
}

// The mini-game window "miniGameWindow": a separate-layer window whose host
// node shows the game's movie, with a dark bottom panel hanging below it for
// the game's controls. The window owns its game controller.
class GUIMiniGameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMiniGameWindow> create();

    GUIMiniGameWindow();
    ~GUIMiniGameWindow() override;

    void init_construct() override;

    const GUIFramePtr& getBottomPanel() const { return bottomPanel_; }
    const std::shared_ptr<MiniGameController>& getController() const { return controller_; }
    const std::shared_ptr<cocos2d::CCNode>& getHostNode() const { return hostNode_; }
    // The loader of the game's movie.
    TSWFLoader& getSwfLoader() { return swfLoader_; }

private:
    TSWFLoader swfLoader_;
    GUIFramePtr bottomPanel_;
    std::shared_ptr<MiniGameController> controller_;
    bool loading_ = false;
    bool started_ = false;
    std::shared_ptr<cocos2d::CCNode> hostNode_;
    int32_t gameId_ = 0;
};
