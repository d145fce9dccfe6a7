#pragma once

#include "gui/core/GUIFrame.h"

#include "screens/login/PageHelpers.h"

#include <functional>
#include <optional>
#include <string>

class GUILabel;
class GUIRichTextEdit;
namespace cocos2d {
struct ccColor3B;
}

namespace Modules {
namespace Login {
namespace Detail {
class FrameBase;
}
} // namespace Login
} // namespace Modules

// Small parts the login pages share: separators, spacers, plain labels and
// the yellow h34 button of the page rows.
namespace Modules {
namespace Login {
namespace Page {

// The yellow separator as wide as the length.
GUIWidgetPtr createPageSeparator(int32_t length);
// An empty frame (a spacer whose size is set later).
GUIFramePtr createSpacerFrame();
// A frame with the layout, spacing and child alignment.
GUIFramePtr createLayoutFrame(int32_t layout, int32_t spacing, int32_t alignment);
// A label in the font and the named colour, wrapped at the width (0: none).
std::shared_ptr<GUILabel> createPageLabel(const std::string& text, const std::string& font, const std::string& colour,
                                          int32_t wrapWidth = 0, int32_t alignment = 0);
// The yellow h34 text button of the page rows: fixed width, caption in the
// colour "title", the action on click.
GUIWidgetPtr createYellowRowButton(const std::string& caption, int32_t width, std::function<void()> action);
// The text of an input field as UTF-8, unchanged.
std::string fieldText(const std::shared_ptr<GUIRichTextEdit>& field);
// A page's bottom bar: "Назад" (the controller's goBack) at the left and
// the right button when given.
void createBackButtonsRow(ButtonsRow& out, int32_t width, Detail::FrameBase* frameBase,
                          const std::optional<RowButton>& right);
// The default shard code of the shard list.
std::string defaultShardCode();
// Opens a page of the default shard's information site through the
// controller (nothing when the shard list lacks that shard).
std::function<void(const std::string& path)> registrationPageOpener(Detail::FrameBase* frameBase);
// The alert of a registration without the terms agreement.
void showAgreementRefusal();
// Opens the game screen's alert with the title and the text, no buttons.
void showPageAlert(const std::string& title, const std::string& text);

} // namespace Page
} // namespace Login
} // namespace Modules
