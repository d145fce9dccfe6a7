#pragma once

#include "gui/windows/GUIWindow2.h"

#include <map>
#include <memory>

class ActionDialogData;
class GUICustomRichTextView;

// The item action dialog "actionDialog": a description, a player-name row and
// a check-box row above the button row that its own code fills.
class GUIActionDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIActionDialog> create();

    GUIActionDialog();

    const GUIFramePtr& getBody() const { return body_; }
    const std::shared_ptr<GUICustomRichTextView>& getDescription() const { return description_; }
    // Keeps the server's dialog record and opens.
    void openWithData(const ActionDialogData& data);
    const ActionDialogData* getData() const { return dialogData_.get(); }

private:
    GUIFramePtr buttonRow_;
    GUIFramePtr body_;
    GUIWidgetPtr applyButton_;
    GUIWidgetPtr cancelButton_;
    std::shared_ptr<GUICustomRichTextView> description_;
    GUIWidgetPtr bodyWidget_;
    GUIFramePtr nameRow_;
    GUIWidgetPtr nameField_;
    GUIFramePtr checkBoxRow_;
    GUIWidgetPtr dontShowAgain_;
    GUIWidgetPtr data_;
    std::map<int32_t, GUIWidgetPtr> actions_;
    std::shared_ptr<ActionDialogData> dialogData_;
};
