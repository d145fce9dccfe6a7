#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The gifts window "giftsWindow", a group window; its content is built again
// when its recipient changes.
class GUIGiftsWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIGiftsWindow> create();

    GUIGiftsWindow();

    // Builds the window's content for the current recipient.
    void setupWidgets();
    const GUIFramePtr& getContentFrame() const { return content_; }
    // Opens the window for a player (clan 0: the name is a nick) or a clan
    // (the name is its title), rebuilt first when it is marked for it.
    static void openForReceiver(GUIGiftsWindow* window, const std::string& name, int32_t clan);
    const std::string& getReceiver() const { return recipient_; }
    bool isForClan() const { return forClan_; }
    void setNeedsRebuild(bool flag) { needsRebuild_ = flag; }

private:
    GUIFramePtr content_;
    std::string recipient_;
    bool forClan_ = false;
    bool needsRebuild_ = false;
};
