#include "screens/login/GameSettingsPage.h"

#include "app/GuiScale.h"
#include "app/LocalSettings.h"
#include "app/Locale.h"
#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/core/LayoutFill.h"
#include "screens/login/LoginFrameBase.h"
#include "screens/login/LoginPageParts.h"
#include "screens/login/PageHelpers.h"

namespace Modules {
namespace Login {
namespace Page {
namespace GameSettings {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) { setupWidgets(); }

Frame::~Frame() = default;

void Frame::setupWidgets()
{
    const float s = guiScale;
    setLayout(FrameLayout::Vertical, int32_t(20 * s));
    setChildAlignment(0x11);
    const int32_t w = getInnerWidth();
    auto box = createYellowCheckbox(localizeText("Использовать HTTP-протокол"));
    box->setChecked(LocalSettings::getUseHttp());
    // The box toggles itself on its click; the setting follows it.
    std::weak_ptr<Gui::Button::Checkbox::Widget> weak = box;
    auto previous = box->onChanged;
    box->onChanged = [previous, weak](bool checked) {
        if (previous)
            previous(checked);
        if (weak.lock())
            LocalSettings::setUseHttp(checked);
    };
    checkbox_ = box;
    stretch_ = createSpacerFrame();
    ButtonsRow buttons;
    createBackButtonsRow(buttons, w, frameBase, std::nullopt);
    addWidget(buttons.row, 0, 0.0f);
    addWidget(createPageSeparator(w), 0, 0.0f);
    addWidget(stretch_, 0, 0.0f);
    addWidget(box, 0, 0.0f);
    stretch_->setHeight(remainingHeightInParent(stretch_));
}

void Frame::fitToPageArea()
{
    PageBase::fitToPageArea();
    if (stretch_)
        stretch_->setHeight(remainingHeightInParent(stretch_));
}

} // namespace GameSettings
} // namespace Page
} // namespace Login
} // namespace Modules
