#include "gui/lists/GUIPropertyPage.h"

#include "gui/lists/GUIPropertySheet.h"

GUIPropertyPage::GUIPropertyPage(const std::string& iconName, const std::string& title,
                                 const std::shared_ptr<GUIPropertySheet>& sheet)
    : iconName_(iconName)
    , title_(title)
    , sheet_(sheet)
{
    close();
}

GUIPropertyPage::GUIPropertyPage(const std::string& iconName, const std::string& title, const cocos2d::CCSize& size,
                                 const std::shared_ptr<GUIPropertySheet>& sheet)
    : GUIPropertyPage(iconName, title, sheet)
{
    setSize(int32_t(size.width), int32_t(size.height));
}

GUIPropertyPage::~GUIPropertyPage() = default;
