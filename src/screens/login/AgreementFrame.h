#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>

namespace Gui {
namespace Button {
namespace Checkbox {
class Widget;
}
} // namespace Button
} // namespace Gui

namespace Modules {
namespace Login {
namespace Page {

// The address of a page of the shard's information site: "https://" + the
// info domain of the shard list's default shard + path; empty when the list
// lacks that shard.
std::string shardInfoPageAddress(const std::string& path);

// The end block of the registration forms: the terms and the privacy policy
// buttons (each opening its page through openPage with the site path) over
// the agreement check box, which starts checked and is handed back to the
// page. The block is width wide and as high as its rows.
GUIFramePtr setupAgreementFrame(std::shared_ptr<Gui::Button::Checkbox::Widget>& checkbox, int32_t width,
                                const std::function<void(const std::string& path)>& openPage);

} // namespace Page
} // namespace Login
} // namespace Modules
