#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

namespace Modules {
namespace Login {

// The login controller: the pages of the login screen.
class Frame : public GUIFrame {
public:
    // The guest registration flag is the main window's, handed over here.
    static std::shared_ptr<Frame> create(bool guestRegistration);

    explicit Frame(bool guestRegistration);
    ~Frame() override;

    // Builds the login pages.
    void setupWidgets();

    bool getGuestRegistration() const { return guestRegistration_; }
    void setGuestRegistration(bool flag) { guestRegistration_ = flag; }

    // The login screen also asks for the test shards' list.
    static bool testShardList();
    static void setTestShardList(bool enabled);

private:
    bool guestRegistration_ = false;
};

} // namespace Login
} // namespace Modules
