#pragma once

#include "engine/ccColor3B.h"
#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <string>
#include <vector>

class GUICustomRichTextView;
struct TextStyle;

using MarkupArgs = std::vector<std::string>;
// Lays one element out into the frame's current line; false when it made
// nothing and the element is to show as its own text in braces.
using MarkupHandler = bool (*)(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args);

// The handler of a lower-cased element name; null for unknown names.
MarkupHandler findMarkupHandler(const std::string& name);

// Helpers shared by the element handlers.
namespace markup {

cocos2d::ccColor3B colorOf(uint32_t rgb);
// A colour text read as parseColor reads it, from 0.
cocos2d::ccColor3B parseColorText(const std::string& text);
// A new bold style of the top style's font family in the colour.
TextStyle boldStyle(const GUICustomRichTextView& view, const cocos2d::ccColor3B& color);
// The top style copied, made bold, in the colour.
TextStyle boldCopy(const GUICustomRichTextView& view, const cocos2d::ccColor3B& color);
// The top style copied and made bold, its colour kept.
TextStyle boldCopy(const GUICustomRichTextView& view);
// The colour of a quality id; false when the quality is unknown.
bool qualityColor(int32_t qualityId, cocos2d::ccColor3B& out);
// The argument at index, empty when missing.
const std::string& arg(const MarkupArgs& args, size_t index);
// A number brought into the 32-bit range before it is converted (beyond it
// the conversion would be undefined): truncated toward zero, clamped to the
// range's ends, NaN reads 0.
int32_t clampToInt32(double value);
// The argument read as atoi reads it (sign and decimal digits; 0 when none),
// clamped; 0 when missing.
int32_t argInt(const MarkupArgs& args, size_t index);
// The argument read as atof reads it (decimals and exponents too), clamped;
// 0 when missing.
int32_t argNumberInt(const MarkupArgs& args, size_t index);
// An id written as an optional sign and decimal digits only, within 32 bits;
// anything else reads 0.
int32_t strictInt(const std::string& text);
std::string trimmed(std::string text);

// Handlers by theme.
bool itemElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool aucItemElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool userItemElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool itemIconElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool itemPicElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

bool moneyElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool realElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool badgeElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool expElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool expNormElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool honorElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool honorNormElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool honor2Element(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool honor2NormElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool levelElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

bool imgElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool helpImgElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool moduleElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool selfNickElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool achievElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool objElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool bankElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool clearElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

bool repIconElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool rankIconElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool rank2IconElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool queueIconElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool shipElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool repElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool repRankElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool rankElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool rank2Element(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

bool sysElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool eventElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool invisElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool botInfoElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool botElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool fightElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

bool userInfoElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool userMenuElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool userElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool usersElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool privateUserElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool privateUsersElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

bool infoElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool linkElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool periodElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool partyElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool clanElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);
bool collectionElement(GUICustomRichTextView&, const GUIFramePtr&, const MarkupArgs&);

} // namespace markup
