#include "screens/main/MainGUI.h"
#include "screens/main/WidgetsHolder.h"
#include "support/GuiTestScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Modules::MainWindow::WidgetsHolder;

// Records, when destroyed, whether it was still attached anywhere.
struct HolderProbe : GUIFrame {
    HolderProbe(std::vector<std::string>* log, std::string name) : log_(log) { setName(std::move(name)); }
    ~HolderProbe() override { log_->push_back("destroyed " + getName() + (getParent() ? " attached" : "")); }
    std::vector<std::string>* log_;
};

class WidgetsHolderTest : public testsupport::GuiTestScreen {
protected:
    std::shared_ptr<HolderProbe> make(const std::string& name)
    {
        return std::make_shared<HolderProbe>(&log, name);
    }
    bool isChild(const GUIWidgetPtr& w) const
    {
        const auto& c = gui->getChildren();
        return std::find(c.begin(), c.end(), w) != c.end();
    }
    std::vector<std::string> log;
};

TEST_F(WidgetsHolderTest, TeardownDetachesEveryWidgetBeforeAnyIsDestroyedAndEmptiesMembers)
{
    std::shared_ptr<HolderProbe> a, b, c;
    std::shared_ptr<HolderProbe> inner;
    {
        WidgetsHolder holder(gui.get());
        holder.addWidget(a, [&] { return make("a"); });
        holder.addWidget(b, [&] { return make("b"); }, 7);
        holder.addWidget(c, [&] { return make("c"); }, 3, 5);
        holder.addWidgetWithoutRemove(inner, [&] { return make("inner"); });
        EXPECT_EQ(holder.removerCount(), 4u);
        ASSERT_TRUE(isChild(a) && isChild(b) && isChild(c));
        EXPECT_FALSE(inner->getParent());
        // (z, order): no extra 0/0, one extra z, two extras z then order.
        EXPECT_FLOAT_EQ(a->getZOrder(), 0.0f);
        EXPECT_FLOAT_EQ(b->getZOrder(), 7.0f);
        EXPECT_FLOAT_EQ(c->getZOrder(), 3.0f);
        // Co-ownership: the member and the remover both hold the widget.
        std::weak_ptr<HolderProbe> weakB = b;
        b.reset();
        EXPECT_FALSE(weakB.expired());
        b = weakB.lock();
    }
    EXPECT_FALSE(a || b || c || inner);
    // The reset-only remover never touches a parent; the others detached
    // their widgets before the first destruction, last registered first.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "destroyed inner");
    EXPECT_EQ(log[1], "destroyed c");
    EXPECT_EQ(log[2], "destroyed b");
    EXPECT_EQ(log[3], "destroyed a");
    EXPECT_EQ(gui->getChildren().size(), 1u); // the root content frame
}

TEST_F(WidgetsHolderTest, NullCreatorNoParentAndMembersChangedByOtherCode)
{
    std::shared_ptr<HolderProbe> none, loose, moved, repointed;
    auto other = GUIFrame::create();
    auto replacement = make("replacement");
    {
        WidgetsHolder orphan(nullptr);
        orphan.addWidget(loose, [&] { return make("loose"); });
        EXPECT_FALSE(loose->getParent());
        EXPECT_EQ(orphan.removerCount(), 1u);
    }
    EXPECT_FALSE(loose);
    {
        WidgetsHolder holder(gui.get());
        holder.addWidget(none, [] { return std::shared_ptr<HolderProbe>(); });
        EXPECT_EQ(holder.removerCount(), 1u);
        holder.addWidget(moved, [&] { return make("moved"); });
        holder.addWidget(repointed, [&] { return make("repointed"); });
        // Other code moves one widget elsewhere and repoints another member.
        gui->removeWidget(moved, false);
        other->addWidget(moved, 0, 0.0f);
        repointed = replacement;
    }
    EXPECT_FALSE(none);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(repointed);
    ASSERT_EQ(other->getChildren().size(), 1u);
    EXPECT_EQ(other->getChildren()[0]->getName(), "moved");
    EXPECT_TRUE(replacement);
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroyed repointed"), 1);
}

} // namespace
