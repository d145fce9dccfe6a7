#pragma once

#include "engine/ccColor3B.h"
#include "screens/login/LoginFrameBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GUIFrame;
class GUIRichTextEdit;
namespace Gui {
namespace Default {
namespace Button {
namespace Detail {
class ButtonWithTextImplFrame;
}
} // namespace Button
} // namespace Default
} // namespace Gui
namespace Vesku {
namespace Shard {
struct Description;
}
} // namespace Vesku

// The builders the login pages share. Every widget comes back fully built
// and not yet added to a parent; sizes are design pixels times guiScale.
namespace Modules {
namespace Login {
namespace Page {

// A length of design pixels on screen: times guiScale, truncated.
int32_t scaledLength(float designPixels);

using TextButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;
using TextButtonPtr = std::shared_ptr<TextButton>;

std::string yellowButtonTilesetH44();
std::string yellowPressedButtonTilesetH44();
std::string greenButtonTilesetH44();
std::string greenPressedButtonTilesetH44();

// A fixed-width text button on a nine-slice with a second nine-slice as its
// pressed look; the caption in the colour "title"; no click action.
void makeTextButton(TextButtonPtr& out, int32_t width, const std::string& text, const std::string& normalTileset,
                    const std::string& pressedTileset, const std::string& font);
void makeYellowTextButtonH44(TextButtonPtr& out, int32_t width, const std::string& text, const std::string& font);
void makeGreenTextButtonH44(TextButtonPtr& out, int32_t width, const std::string& text, const std::string& font);

// A row of a caption ("caption:") and an input field 90 s high. Input
// kinds: 0 name, 1 e-mail, 2 password.
void createEditRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                   int32_t fieldWidth, const std::string& caption, const std::wstring& placeholder,
                   int32_t inputKind);
void createEmailRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                    int32_t fieldWidth, const std::string& caption);
void createNickRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                   int32_t fieldWidth);
// The field masks every character.
void createPasswordRow(std::shared_ptr<GUIFrame>& row, std::shared_ptr<GUIRichTextEdit>& field, int32_t rowWidth,
                       int32_t fieldWidth, const std::string& caption);

struct RowButton {
    std::string text;
    std::function<void()> action;
    bool green = false;
};

struct ButtonsRow {
    std::shared_ptr<GUIFrame> row;
    TextButtonPtr left;
    TextButtonPtr right;
};

// A row of the width with a 480 s button at each end that has a definition.
void createButtonsRow(ButtonsRow& out, int32_t width, const std::optional<RowButton>& left,
                      const std::optional<RowButton>& right);

// One flag picture per language of the shard ("langs": ru 1, en 2, de 4,
// ko 8, ja 16, in that order).
void createShardFlagsRow(std::shared_ptr<GUIFrame>& out, const Vesku::Shard::Description& shard);

// The faction's name and colour; a kind other than 1 and 2 (a server record
// may carry any number) gives the empty text and the colour "standart".
std::string kindName(Kind kind);
cocos2d::ccColor3B kindColor(Kind kind);

} // namespace Page
} // namespace Login
} // namespace Modules
