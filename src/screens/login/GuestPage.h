#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace Guest {

// The trial character of a guest: enter the game with it (also with
// Return), register it, or leave the guest account after a question.
// Rebuilt on every showing and every resize.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void fitToPageArea() override;
    // Rebuilds the page before it is shown.
    void updateWidgets();
    // The question before the guest account is left.
    void askExit();

    const std::string& getShardCode() const { return shardCode_; }

private:
    std::string shardCode_;
};

} // namespace Guest
} // namespace Page
} // namespace Login
} // namespace Modules
