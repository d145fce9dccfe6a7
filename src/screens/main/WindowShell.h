#pragma once

#include "core/Evt.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

class EventListener;
class GUIFrame;
class GUILazySprite;
class GUIListPanel;
class GUIWidget;
using GUIFramePtr = std::shared_ptr<GUIFrame>;

// What the game screen's window shells share while they are built: scaled
// design lengths, the game screen's size, Model subscriptions and open sounds.
namespace WindowShell {

// The widget flag that closes a window when a sibling outside the separate
// layer opens.
constexpr uint32_t kCloseOnSiblingOpen = 0x20;

// n design pixels times guiScale, truncated toward zero.
int32_t scaled(float design);
// An integer size plus n design pixels, summed in single precision and
// truncated once.
int32_t plusScaled(int32_t base, float design);
// The width and height of the main window's game screen (0 without one).
int32_t screenWidth();
int32_t screenHeight();
// The heights of the HUD's top panel, bottom panel and location links, and
// of the chat panel while it is open (0 for each one missing).
int32_t topPanelHeight();
int32_t bottomPanelHeight();
int32_t areaLinksHeight();
int32_t openChatPanelHeight();
// Puts the widget's centre at the centre of the game screen.
void centre(GUIWidget& widget);
// The gap between the items of a vertical list.
void setListSpacing(GUIListPanel& list, int32_t spacing);
// Subscribes the listener to the codes on Model, in the order given.
void listenOnModel(EventListener* listener, std::initializer_list<Evt> codes);
// The sound the widget plays each time it opens (with the volume above 0).
void setOpenSound(GUIWidget& widget, const std::string& sound);
// Empties the pieces of the widget's background nine-slice (key 0), when it
// has one, relaying it out after each.
void clearBackgroundPieces(GUIWidget& widget, std::initializer_list<int32_t> pieces);
// A frame sized by its content: the layout kind and spacing, the child
// alignment, and the deferred construction run.
GUIFramePtr autoFrame(int32_t layoutKind, int32_t spacing, int32_t childAlignment);
// The look shared by the picture-and-information windows (medal, ship):
// 880 design pixels wide, a vertical layout of 16 aligned to the lower left,
// closed when a sibling opens; the picture stays out of the layout. Returns
// the picture.
std::shared_ptr<GUILazySprite> setUpPictureInfoWindow(GUIFrame& window);
// The frame hung below a window's lower edge for the controls its own code
// adds: 32 design pixels narrower than the window, a near-black background,
// outside the window's layout, drawn above the window's children.
GUIFramePtr addBottomPanel(GUIFrame& window);

} // namespace WindowShell
