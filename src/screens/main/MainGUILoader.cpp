#include "screens/main/MainGUI.h"

#include "features/chat/GUIChatPanel.h"
#include "fight/GUIAttackPanel.h"
#include "fight/GUIBotPanel.h"
#include "screens/main/GUILoader.h"

void MainGUI::showLoader(const std::string& text, double deadline, bool interruptible,
                         const std::function<void()>& callback, bool stayOnTop)
{
    if (loader_)
        loader_->close();
    releaseChatPanelLayer();
    if (!loader_)
        return;
    if (deadline != 0.0 && interruptible) {
        loader_->setSeparateLayer(false);
        loader_->setStayOnTop(false);
    } else {
        loader_->setSeparateLayer(true);
        loader_->setStayOnTop(stayOnTop);
    }
    // Runs the caller's callback once: the interrupt and the time-out each
    // hold a copy, and whichever comes first disarms the other by closing.
    auto pending = std::make_shared<std::function<void()>>(callback);
    std::weak_ptr<MainGUI> weak = std::static_pointer_cast<MainGUI>(shared_from_this());
    std::function<void()> finish = [pending, weak] {
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        if (run)
            run();
        if (auto gui = weak.lock())
            gui->releaseChatPanelLayer();
    };
    loader_->showWithData(text, deadline, interruptible, finish);
    if (botPanel_)
        botPanel_->close();
    if (attackPanel_)
        attackPanel_->close();
    const int32_t lift = chatPanel_ && chatPanel_->isOpen() ? chatPanel_->getHeight() / 2 : 0;
    loader_->setPosition(getWidth() / 2, getHeight() / 2 + lift, 3);
}

void MainGUI::hideLoader()
{
    if (loader_)
        loader_->close();
    releaseChatPanelLayer();
}

void MainGUI::releaseChatPanelLayer()
{
    if (!chatPanel_)
        return;
    chatPanel_->setStayOnTop(false);
    chatPanel_->setSeparateLayer(false);
}
