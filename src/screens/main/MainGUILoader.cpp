#include "screens/main/MainGUI.h"

#include "screens/main/GUILoader.h"

void MainGUI::showLoader(const std::string& text, double deadline, bool interruptible,
                         const std::function<void()>& callback, bool stayOnTop)
{
    if (loader_)
        loader_->close();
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
    std::function<void()> finish = [pending] {
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        if (run)
            run();
    };
    loader_->showWithData(text, deadline, interruptible, finish);
    loader_->setPosition(getWidth() / 2, getHeight() / 2, 3);
}

void MainGUI::hideLoader()
{
    if (loader_)
        loader_->close();
}
