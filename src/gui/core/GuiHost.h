#pragma once

#include "core/EventParams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GUIFrame;
class GUIWidget;
class GUICustomRichTextView;

// What the toolkit asks of the game screen it is part of: the main window,
// the tooltip layer, the tutorial, sounds, the number pad and the game data
// a few widgets show. The game installs its host while it runs (setGuiHost)
// and clears it when it goes; the toolkit never includes the game.
//
// Every call has a neutral answer here, which is what a widget gets with no
// host installed: no main window, no tooltip, no tutorial step, no sound,
// no number pad, and markup elements shown as their own text.
class GuiHost {
public:
    virtual ~GuiHost() = default;

    // The main window, the parent of the game screen's windows; null while
    // there is none.
    virtual std::shared_ptr<GUIFrame> mainWindow() { return nullptr; }
    // Whether the main window shows a fight (windows closed in fights wait).
    virtual bool fightScreen() { return false; }
    // Whether the parameters of an Evt::ScreenState event announce the
    // location screen.
    virtual bool locationScreenState(const EventParams& params);

    // The tooltip layer: shows the widget's tooltip data and returns its id
    // (0: none shown); hideTooltip takes that id, or -1 for every tooltip.
    virtual int32_t showTooltip(GUIWidget* widget, const EventParams& data);
    virtual void hideTooltip(int32_t id);

    // The tutorial: whether the pending step's window conditions hold for a
    // step key, whether the player has seen the step, and showing the steps
    // of a key (a window's help topic with fromHelp, or a widget's step key).
    virtual bool tutorialStepReady(const std::string& step);
    virtual bool tutorialStepShown(const std::string& step);
    virtual void showTutorial(const std::string& key, bool fromHelp);
    // Whether a client tutorial exists under the key (a window's help topic).
    virtual bool hasClientTutorial(const std::string& key);

    // Asks the game's resource manager for the bytes of a picture (from the
    // bundle, the cache or the server); the answer is Model's event 293 with
    // the path as "url". Without a host nothing is read.
    virtual void readPicture(const std::string& path);

    // Plays the named interface sound at the player's sound volume.
    virtual void playSound(const std::string& name);

    // Opens the number pad for a money or number field: its kind ("money",
    // "real", ...), title, picture, value and maximum, at a point of the
    // main window. False when there is no number pad.
    virtual bool showNumpad(const std::string& kind, const std::string& title, const std::string& picture,
                            int32_t value, int32_t maximum, float x, float y);

    // Opens the main window's item information for the parameters ("buff",
    // "itemTplId", ...). False without a main window.
    virtual bool openItemInfo(const EventParams& params);

    // Game widgets that toolkit widgets embed. Null: the widget goes without.
    // A money row (gold, silver and copper of amount, or real money).
    virtual std::shared_ptr<GUIWidget> createMoney(int32_t amount, bool real);
    // The bouncing arrow that asks for a click (direction 1 right, 2 down,
    // 3 left, 4 up), with the icon picture in it, swinging when animated.
    virtual std::shared_ptr<GUIFrame> createActionPointer(int32_t direction, float scale, const std::string& icon,
                                                          bool animated);

    // Game data. The item group of an item template (0: unknown).
    virtual int32_t itemKindGroupId(int32_t itemTplId);
    // A smiley of the chat by its token with the parentheses, e.g. "(smile)".
    struct Smiley {
        std::string picture;
        std::string title;
        std::string code;
    };
    virtual bool findSmiley(const std::string& token, Smiley& out);
    // Lays a markup element (lower-cased name) out into the view's frame;
    // false when the element is unknown or made nothing, and it is to show
    // as its own text in braces.
    virtual bool layoutMarkupElement(GUICustomRichTextView& view, const std::shared_ptr<GUIFrame>& frame,
                                     const std::string& name, const std::vector<std::string>& args);
};

// The installed host, or the neutral one when none is.
GuiHost& guiHost();
// Installs the host (null clears it). Main thread only.
void setGuiHost(GuiHost* host);

// The main window of the installed host; null without one.
std::shared_ptr<GUIFrame> guiMainWindow();
