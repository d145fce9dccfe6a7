#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>
#include <string>

// The rename window "presetWindow": a third of the screen wide; its edit field and
// buttons are built when it opens.
class GUIPresetRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPresetRenameWindow> create();

    GUIPresetRenameWindow();

private:
    GUIWidgetPtr nameField_;
    GUIWidgetPtr okButton_;
    std::string currentName_;
    bool sent_ = false;
};
