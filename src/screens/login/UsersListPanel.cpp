#include "screens/login/UsersListPanel.h"

#include "app/GuiScale.h"
#include "core/MarkupEscape.h"
#include "gui/lists/GUIListPanel.h"
#include "gui/text/GUIRichTextView.h"
#include "network/LoginEvents.h"
#include "network/ShardList.h"
#include "screens/login/ShardItemOrUserItemsFrame.h"
#include "screens/login/UsersItemFrame.h"

#include <sstream>

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

std::string fontColorMarkup(const std::string& colour, const std::string& text)
{
    std::ostringstream out;
    out << "<font color=" << colour << ">" << escapeMarkup(text) << "</font>";
    return out.str();
}

ListPanel::ListPanel(UserSelector* owner, int32_t width, int32_t height) : owner_(owner)
{
    setLayout(FrameLayout::Vertical, 0);
    setChildAlignment(4 | 0x10);
    setSize(width, height);
    listPanel_ = GUIListPanel::create(false);
    listPanel_->setSize(getInnerWidth(), getInnerHeight());
    listPanel_->getContent()->setLayout(FrameLayout::Vertical, int32_t(16 * guiScale));
    addWidget(listPanel_, 0, 0.0f);
}

ListPanel::~ListPanel() = default;

void ListPanel::setUsers(const std::map<int64_t, Vesku::Login::User>& users, bool readOnly)
{
    listPanel_->getContent()->removeAllWidgets(false);
    listPanel_->moveContentForward(-listPanel_->getScrollOffset());
    listPanel_->updateScrollBar();
    hasContent_ = false;
    if (owner_)
        owner_->selectUser(nullptr);
    selectedRow_.reset();
    if (users.empty())
        return;
    hasContent_ = true;
    groups_.clear();
    const auto& shards = Vesku::Shard::Default::instance().shards;
    for (const auto& entry : users) {
        const std::string code = entry.second.shard();
        auto shard = shards.find(code);
        if (shard == shards.end())
            continue;
        groups_[{shard->second.record["nick"].toString(), code}].push_back(entry.second);
    }
    const GUIFramePtr& content = listPanel_->getContent();
    const int32_t blockWidth = listPanel_->getInnerWidth() - content->getPaddingLeft() - content->getPaddingRight();
    std::vector<std::shared_ptr<ShardItemOrUserItemsFrame>> blocks;
    for (const auto& group : groups_) {
        auto block = std::make_shared<ShardItemOrUserItemsFrame>(listPanel_, owner_);
        block->createShardFrame(blockWidth, group.first.first, group.first.second, group.second, readOnly);
        block->init_construct();
        listPanel_->addItem(block);
        blocks.push_back(block);
    }
    int32_t widest = 0;
    for (const auto& block : blocks)
        if (block->columnWidthGetter())
            widest = std::max(widest, block->columnWidthGetter()());
    for (const auto& block : blocks)
        if (block->columnWidthSetter())
            block->columnWidthSetter()(widest);
}

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
