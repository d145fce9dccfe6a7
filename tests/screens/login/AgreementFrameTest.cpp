#include "LoginTestShards.h"

#include "gui/buttons/GUICheckboxFrame.h"
#include "gui/buttons/TilesetButtons.h"
#include "screens/login/AgreementFrame.h"
#include "support/GuiBundleTestScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Modules::Login::Page::setupAgreementFrame;
using Modules::Login::Page::shardInfoPageAddress;

namespace {

class AgreementFrame : public testsupport::GuiBundleTestScreen {
protected:
    void TearDown() override
    {
        CrossShard::instance().reset();
        Vesku::Shard::Default::reset();
        GuiBundleTestScreen::TearDown();
    }
};


TEST_F(AgreementFrame, StartsCheckedWithTermsLeftAndPolicyRight)
{
    loginpagetest::installShards({{"c1", "One", 1}, {"c2", "Two", 2}});
    std::shared_ptr<Gui::Button::Checkbox::Widget> box;
    std::vector<std::string> opened;
    auto block = setupAgreementFrame(box, 900, [&](const std::string& path) { opened.push_back(path); });
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(block->getWidth(), 900);
    // The check box lowest, the button row above it.
    ASSERT_EQ(block->getChildCount(), 2);
    EXPECT_EQ(block->getChildAt(0), box);
    auto row = std::dynamic_pointer_cast<GUIFrame>(block->getChildAt(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(block->getHeight(), box->getHeight() + row->getHeight() + int32_t(20 * 0.5f));
    for (int i = 0; i < 2; ++i)
        std::dynamic_pointer_cast<Gui::Button::ClickableTilesetButton>(row->getChildAt(i))->getCallback()();
    EXPECT_EQ(opened, (std::vector<std::string>{"/about/terms_mobile/", "/about/agreement_mobile/"}));
    EXPECT_EQ(shardInfoPageAddress(opened[0]), "https://info.test/c1/about/terms_mobile/");
    box->toggle();
    EXPECT_FALSE(box->isChecked());
}

TEST_F(AgreementFrame, NoAddressWithoutTheDefaultShard)
{
    loginpagetest::installShards({});
    EXPECT_EQ(shardInfoPageAddress("/about/terms_mobile/"), "");
}

} // namespace
