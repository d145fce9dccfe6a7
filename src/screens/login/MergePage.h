#pragma once

#include "screens/login/PageBase.h"
#include "network/LoginEvents.h"

#include <cstdint>
#include <map>
#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace Merge {

// The login page of the merge of another account's characters into this one.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
    // Fills the page from a login reply for the account that is merged in.
    void prepare(const std::string& mergeEmail, const std::string& mergePassword, const std::string& description,
                 const std::map<int64_t, Vesku::Login::User>& users);

    std::string email;
    std::string password;
    std::string description;
};

} // namespace Merge
} // namespace Page
} // namespace Login
} // namespace Modules
