#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The rename window "dragonRenameWindow": a third of the screen wide; its edit field and
// buttons are built when it opens.
class GUIDragonRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDragonRenameWindow> create();

    GUIDragonRenameWindow();

private:
    GUIWidgetPtr nameField_;
    GUIWidgetPtr okButton_;
    std::string currentName_;
    bool sent_ = false;
};
