#pragma once

#include "gui/lists/GUIPropertyPage.h"

#include <memory>

// The clan registration page of the clan window; its form is filled by the
// clan window's own code.
class GUIClanRegistrationPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIClanRegistrationPage> create(int32_t width, int32_t height,
                                                           const std::shared_ptr<GUIPropertySheet>& sheet);

    GUIClanRegistrationPage(int32_t width, int32_t height, const std::shared_ptr<GUIPropertySheet>& sheet);
    ~GUIClanRegistrationPage() override;
};
