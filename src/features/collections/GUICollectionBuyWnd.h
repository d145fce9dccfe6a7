#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

class GUICustomRichTextView;
class GUIFrameButton;
class GUIInputNumber;
class GUILabel;

// The window that buys the missing items of a collection
// ("collectionBuyWindow"): heading, amount row, red note, cost and the buy and
// cancel buttons, from top to bottom.
class GUICollectionBuyWnd : public GUIWindow2 {
public:
    static constexpr int32_t kLeftArrowAction = -80;
    static constexpr int32_t kAmountAction = -54;
    static constexpr int32_t kRightArrowAction = -81;

    static std::shared_ptr<GUICollectionBuyWnd> create();

    GUICollectionBuyWnd();
    ~GUICollectionBuyWnd() override;

    int32_t getAmount() const { return amount_; }
    const std::shared_ptr<GUICustomRichTextView>& getCostView() const { return costView_; }
    const std::shared_ptr<GUICustomRichTextView>& getHeadingView() const { return headingView_; }
    const std::shared_ptr<GUIInputNumber>& getAmountField() const { return amountField_; }

private:
    int32_t amount_ = 1;
    std::shared_ptr<GUICustomRichTextView> costView_;
    std::shared_ptr<GUICustomRichTextView> headingView_;
    std::shared_ptr<GUIInputNumber> amountField_;
    std::shared_ptr<GUIFrameButton> buyButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
    std::shared_ptr<GUILabel> redLabel_;
    int32_t collectionId_ = 0;
    GUIWidgetPtr data_;
};
