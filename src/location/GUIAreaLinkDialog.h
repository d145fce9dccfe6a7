#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUICustomRichTextView;

// The yes-or-no question asked before the player uses a link to another area
// ("areaLinkDialog"): a centred text over a row of two buttons of one width.
class GUIAreaLinkDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkDialog> create();

    GUIAreaLinkDialog();
    ~GUIAreaLinkDialog() override;

    const GUIWidgetPtr& getYesButton() const { return yesButton_; }
    const GUIWidgetPtr& getNoButton() const { return noButton_; }
    const std::shared_ptr<GUICustomRichTextView>& getTextView() const { return textView_; }
    int32_t getLinkId() const { return linkId_; }
    void setLinkId(int32_t id) { linkId_ = id; }
    // Shows the link's question and title and, when closed, opens centred;
    // a link missing from the static data only keeps its id.
    static void openWithLink(GUIAreaLinkDialog* dialog, int32_t linkId);

private:
    GUIWidgetPtr yesButton_;
    GUIWidgetPtr noButton_;
    std::shared_ptr<GUICustomRichTextView> textView_;
    int32_t linkId_ = 0;
};
