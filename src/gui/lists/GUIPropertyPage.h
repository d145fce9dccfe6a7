#pragma once

#include "gui/core/GUIFrame.h"

#include <string>

class GUIPropertySheet;

// One page of a property sheet: builds its content in onLoad every time it
// becomes the shown page and drops it in onUnload when another page replaces
// it. Starts closed.
class GUIPropertyPage : public GUIFrame {
public:
    GUIPropertyPage(const std::string& iconName, const std::string& title,
                    const std::shared_ptr<GUIPropertySheet>& sheet);
    GUIPropertyPage(const std::string& iconName, const std::string& title, const cocos2d::CCSize& size,
                    const std::shared_ptr<GUIPropertySheet>& sheet);
    ~GUIPropertyPage() override;

    virtual const std::string& getIconName() const { return iconName_; }
    virtual void setIconName(const std::string& name) { iconName_ = name; }
    virtual void onPageHook(int32_t value) { (void)value; }
    virtual void onLoad() {}
    virtual void onUnload() {}

    const std::string& getTitle() const { return title_; }
    // The sheet the page belongs to; held weakly, as the sheet owns the page.
    std::shared_ptr<GUIPropertySheet> getSheet() const { return sheet_.lock(); }

private:
    std::string iconName_;
    std::string title_;
    std::weak_ptr<GUIPropertySheet> sheet_;
};
