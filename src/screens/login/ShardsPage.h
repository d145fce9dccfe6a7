#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace Shards {

// The login page of the server list.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
    // Rebuilds the list before it is shown.
    void updateWidgets();
};

} // namespace Shards
} // namespace Page
} // namespace Login
} // namespace Modules
