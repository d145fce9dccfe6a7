#pragma once

#include "screens/login/PageBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class GUICustomRichTextView;

namespace Vesku {
namespace Login {
struct User;
}
} // namespace Vesku

namespace Modules {
namespace Login {
namespace Page {
namespace Users {
class ListPanel;
}
namespace Merge {

// The last step of merging an account into the signed-in one: what will
// happen, the characters that move, and "Далее" to merge. The e-mail and the
// password of the other account are kept only until the merge request is
// answered or the page leaves the screen.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;

    void fitToPageArea() override;
    void setVisible(bool visible) override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;
    void setupWidgets();
    // Fills the page from a login reply for the account that is merged in.
    void prepare(const std::string& mergeEmail, const std::string& mergePassword, const std::string& description,
                 const std::map<int64_t, Vesku::Login::User>& users);
    void merge();
    // Forgets the other account's e-mail and password.
    void clearCredentials();

    const std::shared_ptr<GUICustomRichTextView>& getDescriptionView() const { return descriptionView; }
    const std::shared_ptr<Users::ListPanel>& getAccountsList() const { return accountsList; }

    std::shared_ptr<GUICustomRichTextView> descriptionView;
    std::shared_ptr<Users::ListPanel> accountsList;
    std::string email;
    std::string password;
    std::string description;

private:
    void fitList();

    bool mergeSent_ = false;
};

} // namespace Merge
} // namespace Page
} // namespace Login
} // namespace Modules
