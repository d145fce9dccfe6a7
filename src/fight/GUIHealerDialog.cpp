#include "fight/GUIHealerDialog.h"

#include "app/Locale.h"
#include "gui/widgets/GUISeparator.h"
#include "screens/main/WindowShell.h"

std::shared_ptr<GUIHealerDialog> GUIHealerDialog::create()
{
    auto widget = std::make_shared<GUIHealerDialog>();
    widget->init_construct();
    return widget;
}

GUIHealerDialog::GUIHealerDialog() : GUIWindow2("healerDialog", 3, 0)
{
    using WindowShell::scaled;
    setSuperTitle(localizeText("Лечение игрока"));
    fitToScreen(2.0f);
    setHelpButtonVisible(true);
    setLayout(FrameLayout::Horizontal, 0);
    setChildAlignment(3);

    leftPanel_ = GUIFrame::create();
    leftPanel_->init_construct();
    leftPanel_->setLayout(FrameLayout::Horizontal, 0);
    leftPanel_->setChildAlignment(0x14);
    const int32_t pad = scaled(10);
    leftPanel_->setPadding(pad, pad, pad, pad);
    leftPanel_->setSize(getInnerWidth() / 2, getInnerHeight());
    addWidget(leftPanel_, 0, 0.0f);

    separator_ = GUISeparator::create("static/data/gui/separators/vertical_yellow.png", 0, true);
    addWidget(separator_, 0, 0.0f);

    rightPanel_ = GUIFrame::createWithSize(getInnerWidth() - (leftPanel_->getWidth() + separator_->getWidth()),
                                           getInnerHeight());
    rightPanel_->setLayout(FrameLayout::Vertical, scaled(60));
    rightPanel_->setChildAlignment(6);
    rightPanel_->setPadding(scaled(30), scaled(10), scaled(30), scaled(10));
    addWidget(rightPanel_, 0, 0.0f);

    // Added from the bottom row up; the vertical layout stacks the first
    // lowest, so the last added is the top frame.
    for (int32_t i = 4; i >= 0; --i) {
        auto frame = GUIFrame::createWithSize(rightPanel_->getInnerWidth(), 0);
        frame->setAutoHeight(true);
        if (i == 4) {
            frame->setLayout(FrameLayout::Horizontal, scaled(30));
            frame->setChildAlignment(0x11);
        } else {
            frame->setLayout(FrameLayout::Vertical, scaled(10));
            frame->setChildAlignment(i == 0 ? 0x11 : 0x14);
        }
        rightFrames_[size_t(i)] = frame;
        rightPanel_->addWidget(frame, 0, 0.0f);
    }
}
