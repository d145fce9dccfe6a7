#pragma once

#include "screens/login/PageBase.h"
#include "screens/login/UsersItemFrame.h"

#include <memory>
#include <string>

class GUILabel;

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

class ListPanel;

// The characters of the signed-in account by shard: pick one and enter the
// game, create a character, manage the account or leave it. Return enters
// with the selected character while the page is visible.
class Frame : public PageBase, public UserSelector {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void fitToPageArea() override;
    void selectUser(const std::shared_ptr<ItemFrame>& row) override;

    void setupWidgets();
    // Rebuilds the page from the controller's account before it is shown.
    void updateWidgets();
    // Enters the game with the selected character; nothing without one.
    void enterSelected();

    const GUIFramePtr& getEnterButton() const { return enterButton_; }
    const std::shared_ptr<ListPanel>& getList() const { return list_; }
    const GUIFramePtr& getEmptyFrame() const { return emptyFrame_; }
    const std::shared_ptr<GUILabel>& getAccountNameLabel() const { return accountName_; }

private:
    GUIFramePtr createTopFrame(int32_t width);
    void sizeList();
    void fitList();
    void fitAccountLine();

    GUIFramePtr enterButton_;
    std::shared_ptr<ListPanel> list_;
    GUIFramePtr emptyFrame_;
    GUIFramePtr accountFrame_;
    std::shared_ptr<GUILabel> accountName_;
};

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
