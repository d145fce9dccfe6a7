#include "features/notifications/ActionPointer.h"
#include "gui/widgets/GUISprite.h"
#include "screens/main/MainGUI.h"
#include "support/GuiBundleAtlas.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

namespace {

class ActionPointerTest : public testsupport::GuiTestScreen {
protected:
    void SetUp() override
    {
        GuiTestScreen::SetUp();
        testsupport::loadGuiBundleAtlas();
    }
};

TEST_F(ActionPointerTest, ArrowPointsItsWayAndSwingsWhileAnimated)
{
    struct Case {
        int32_t direction;
        bool flipX, flipY;
        // The arrow's place at a quarter and at three quarters of a swing.
        int32_t quarterX, quarterY, threeQuartersX, threeQuartersY;
    };
    const Case cases[] = {
        {1, false, false, 0, 0, -20, 0},
        {2, false, false, 0, 20, 0, 0},
        {3, true, false, 0, 0, -20, 0},
        {4, false, true, 0, 20, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        auto pointer = ActionPointer::create(c.direction, 1.0f);
        gui->addWidget(pointer);
        const auto& arrow = pointer->getArrow();
        ASSERT_TRUE(arrow && arrow->getInnerSprite());
        EXPECT_GT(arrow->getWidth(), 0);
        EXPECT_EQ(pointer->getWidth(), arrow->getWidth());
        EXPECT_EQ(pointer->getHeight(), arrow->getHeight());
        EXPECT_EQ(arrow->isFlipX(), c.flipX);
        EXPECT_EQ(arrow->isFlipY(), c.flipY);
        EXPECT_EQ(pointer->getIcon()->getParent(), arrow.get());
        EXPECT_FALSE(pointer->isTouchTransparent());

        const int32_t restLeft = arrow->getLeft(), restBottom = arrow->getBottom();
        pointer->clientUpdate(0.25f); // not animated: stays
        EXPECT_EQ(arrow->getLeft(), restLeft);
        EXPECT_EQ(arrow->getBottom(), restBottom);
        EXPECT_EQ(pointer->getPhase(), 0.0f);

        pointer->animated = true;
        pointer->clientUpdate(0.25f);
        EXPECT_EQ(arrow->getLeft(), c.quarterX);
        EXPECT_EQ(arrow->getBottom(), c.quarterY);
        pointer->clientUpdate(0.5f);
        EXPECT_EQ(arrow->getLeft(), c.threeQuartersX);
        EXPECT_EQ(arrow->getBottom(), c.threeQuartersY);
        pointer->clientUpdate(0.5f); // 450 degrees wrap to 90
        EXPECT_FLOAT_EQ(pointer->getPhase(), 90.0f);
        pointer->setVisible(false); // a hidden pointer rests
        pointer->clientUpdate(0.25f);
        EXPECT_FLOAT_EQ(pointer->getPhase(), 90.0f);
        gui->removeWidget(pointer);
    }
    // Any other direction: no picture, nothing placed.
    auto none = ActionPointer::create(7, 1.0f);
    EXPECT_FALSE(none->getArrow()->getInnerSprite());
    EXPECT_EQ(none->getWidth(), 0);

    auto pointer = ActionPointer::create(1, 1.0f);
    pointer->setPressed(true);
    EXPECT_EQ(pointer->getArrow()->getColor().r, 192);
    EXPECT_EQ(pointer->getIcon()->getColor().g, 192);
    pointer->setPressed(false);
    EXPECT_EQ(pointer->getArrow()->getColor().r, 255);
}

} // namespace
