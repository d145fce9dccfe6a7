#pragma once

#include "gui/windows/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

class GUIListPanel;

// The clan list window "clanListWindow": a list that its openers fill.
class GUIClanGenericListWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIClanGenericListWindow> create();

    GUIClanGenericListWindow();

    const std::shared_ptr<GUIListPanel>& getList() const { return list_; }

private:
    std::function<void(const std::string&)> onSelect_;
    std::shared_ptr<GUIListPanel> list_;
};
