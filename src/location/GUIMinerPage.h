#pragma once

#include "gui/lists/GUIPropertyPage.h"

#include <memory>
#include <string>

class GUILabel;

// One page of the miners window; it writes its title into the window's shared
// caption label when it is shown.
class GUIMinerPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIMinerPage> create(const std::string& icon, const std::string& title,
                                                const std::shared_ptr<GUILabel>& caption);

    GUIMinerPage(const std::string& icon, const std::string& title, const std::shared_ptr<GUILabel>& caption);
    ~GUIMinerPage() override;

    void onLoad() override;

private:
    std::weak_ptr<GUILabel> caption_;
};
