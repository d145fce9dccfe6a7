#pragma once

#include "engine/ccColor3B.h"
#include "gui/buttons/TilesetButtons.h"

#include <functional>
#include <optional>
#include <string>

namespace Gui {
namespace Button {
namespace Checkbox {

// The standard check box: a clickable tileset button (key 0 normal, key 1
// pressed) around a box picture and a content, toggled by its own click. The
// pressed tileset shows while the box is checked, pressed or selected; a
// disabled box draws its tilesets at half opacity.
class Widget : public ActionAdapter::Widget<TilesetButton> {
public:
    Widget();
    ~Widget() override;

    void onPressedChanged(bool) override { showTilesets(); }
    void onSelectedChanged(bool) override { showTilesets(); }

    // Nothing when unchanged; otherwise stores, reports and updates the look.
    void setChecked(bool value);
    void toggle();
    bool isChecked() const { return checked_; }

    std::function<void(bool)> onChanged;

    void showTilesets() { showTilesetVisitor(checked_ || isPressed() || isSelected()); }

private:
    bool checked_ = false;
};

using WidgetPtr = std::shared_ptr<Widget>;

} // namespace Checkbox
} // namespace Button

namespace Default {
namespace Button {
namespace Detail {

Gui::Button::Checkbox::WidgetPtr createCheckboxFrameImpl(const std::string& normalTileset,
                                                         const std::string& pressedTileset,
                                                         const std::string& checkImage, const std::string& boxImage,
                                                         const std::string& checkedBoxImage,
                                                         std::optional<int32_t> width, int32_t paddingLeft,
                                                         int32_t paddingBottom, int32_t paddingRight,
                                                         int32_t paddingTop, int32_t spacing,
                                                         const GUIWidgetPtr& content,
                                                         std::function<void(bool)> onChanged);

} // namespace Detail
} // namespace Button
} // namespace Default
} // namespace Gui

// The five pictures of a check box: button tilesets (normal, pressed), the
// mark, the box and the checked box.
struct CheckboxImages {
    std::string normalTileset;
    std::string pressedTileset;
    std::string checkImage;
    std::string boxImage;
    std::string checkedBoxImage;
};

const std::string& defaultButtonFont();
Gui::Button::Checkbox::WidgetPtr createCheckboxFrameWithCaption(const CheckboxImages& images,
                                                                std::optional<int32_t> width, int32_t paddingLeft,
                                                                int32_t paddingBottom, int32_t paddingRight,
                                                                int32_t paddingTop, int32_t spacing,
                                                                const std::string& text, const std::string& font,
                                                                std::optional<cocos2d::ccColor3B> color,
                                                                std::function<void(bool)> onChanged);
Gui::Button::Checkbox::WidgetPtr createCheckboxFrame(const CheckboxImages& images, const std::string& text,
                                                     std::optional<int32_t> width);
Gui::Button::Checkbox::WidgetPtr createCheckboxFrameWithStyle(const std::string& text,
                                                              std::function<void(bool)> onChanged,
                                                              const CheckboxImages& images,
                                                              std::optional<int32_t> width);
Gui::Button::Checkbox::WidgetPtr createCheckboxFrameWithIcon(const CheckboxImages& images,
                                                             const std::string& iconImage, const std::string& text,
                                                             std::optional<cocos2d::ccColor3B> color,
                                                             std::optional<int32_t> width);
// The yellow check box with a caption that dialogs use.
Gui::Button::Checkbox::WidgetPtr createYellowCheckbox(const std::string& caption);
