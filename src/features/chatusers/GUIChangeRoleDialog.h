#pragma once

#include "gui/windows/GUIWindow2.h"

#include <map>
#include <memory>
#include <string>

// The party role dialog "changeRoleDialog": a content frame that its own code
// fills for one party member.
class GUIChangeRoleDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIChangeRoleDialog> create();

    GUIChangeRoleDialog();

    const GUIFramePtr& getContentFrame() const { return content_; }

private:
    GUIFramePtr content_;
    GUIWidgetPtr roleList_;
    GUIWidgetPtr changeButton_;
    GUIWidgetPtr exchangeButton_;
    std::map<GUIWidget*, int32_t> roleIds_;
    std::map<GUIWidget*, std::string> roleHolders_;
    std::string nick_;
};
