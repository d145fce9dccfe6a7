#include "features/clan/GUIClanRegistrationPage.h"

#include "screens/main/WindowShell.h"

std::shared_ptr<GUIClanRegistrationPage> GUIClanRegistrationPage::create(
    int32_t width, int32_t height, const std::shared_ptr<GUIPropertySheet>& sheet)
{
    return std::make_shared<GUIClanRegistrationPage>(width, height, sheet);
}

GUIClanRegistrationPage::GUIClanRegistrationPage(int32_t width, int32_t height,
                                                 const std::shared_ptr<GUIPropertySheet>& sheet)
    : GUIPropertyPage("static/data/gui/clans/tabs/registr.png", "",
                      cocos2d::CCSize(static_cast<float>(width), static_cast<float>(height)), sheet)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(0x14);
    setPadding(getPaddingLeft(), getPaddingBottom(), getPaddingRight(), WindowShell::scaled(-8));
}

GUIClanRegistrationPage::~GUIClanRegistrationPage() = default;
