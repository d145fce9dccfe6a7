#include "location/GUIMinerPage.h"

#include "gui/text/GUILabel.h"

std::shared_ptr<GUIMinerPage> GUIMinerPage::create(const std::string& icon, const std::string& title,
                                                   const std::shared_ptr<GUILabel>& caption)
{
    return std::make_shared<GUIMinerPage>(icon, title, caption);
}

GUIMinerPage::GUIMinerPage(const std::string& icon, const std::string& title, const std::shared_ptr<GUILabel>& caption)
    : GUIPropertyPage(icon, title, nullptr), caption_(caption)
{
}

GUIMinerPage::~GUIMinerPage() = default;

void GUIMinerPage::onLoad()
{
    if (auto caption = caption_.lock())
        caption->setText(getTitle());
}
