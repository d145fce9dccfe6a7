#include "features/notifications/CollectionsFrame.h"

#include "app/Locale.h"
#include "core/NamedColors.h"
#include "data/ItemData.h"
#include "data/StaticTableRecords.h"
#include "data/TemplateCollection.h"
#include "data/World.h"
#include "features/hud/GUIItemCell.h"
#include "features/notifications/TileParts.h"
#include "gui/buttons/ButtonMixins.h"
#include "gui/core/LayoutFill.h"
#include "gui/text/GUILabel.h"
#include "player/UserVO.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <set>

namespace Modules {
namespace Notifications {
namespace Collections {

namespace collections_tile_detail {

using ButtonFrame = Gui::Button::ActionAdapter::Widget<GUIFrame>;

std::set<int32_t> collectionItems(const Template::Collection& collection)
{
    std::set<int32_t> items;
    for (const auto& entry : collection.items())
        items.insert(entry.second);
    return items;
}

// The bag item of the template with a count in the bag, when there is one.
const ItemData* bagItemOfTpl(const CpyItemsCL& bag, int32_t tplId)
{
    for (const auto& entry : bag.getItems())
        if (entry.second.getItemTplId() == tplId && CpyItemsCL::countAt(entry.second, "bag") > 0)
            return &entry.second;
    return nullptr;
}

} // namespace collections_tile_detail

ItemFrame::ItemFrame(TileTable* owner, int32_t collectionId, std::vector<int32_t> received)
    : Gui::Notification::Item::Frame("static/data/gui/icons/notification/i_collections.png", {}, 60.0f, true),
      owner_(owner), collectionId_(collectionId), received_(std::move(received))
{
}

ItemFrame::~ItemFrame() = default;

void ItemFrame::setupWidgets()
{
    namespace d = collections_tile_detail;
    setActionTarget(this, 0);
    setAutoHeight(true);
    World& world = World::instance();
    const auto& collections = world.getCollections();
    const auto found = collections.find(collectionId_);
    if (found == collections.end())
        return;
    const Template::Collection& collection = found->second;
    const auto& templates = world.getItemTpls();
    const auto target = templates.find(collection.targetItem());
    const CpyItemsCL& bag = world.getUser().bag;
    const std::set<int32_t> items = d::collectionItems(collection);
    const bool complete = std::all_of(items.begin(), items.end(),
                                      [&bag](int32_t tplId) { return d::bagItemOfTpl(bag, tplId) != nullptr; });

    const GUIFramePtr& content = getContentFrame();
    auto button = std::make_shared<d::ButtonFrame>();
    button->init_construct();
    button->setSize(content->getInnerWidth(), content->getInnerHeight());
    button->setLayout(FrameLayout::Horizontal, 0);
    button->setChildAlignment(20);
    const int32_t collectionId = collectionId_;
    button->setCallback([this, collectionId] {
        // Closing takes the tile out of the strip, which may hold its last
        // reference.
        const GUIWidgetPtr keep = selfPtr();
        if (const auto& gui = World::instance().getMainGui())
            gui->openCollections(collectionId);
        close();
    });
    content->addWidget(button, 0, 0.0f);
    buttonFrame_ = button;

    GUIFramePtr column = GUIFrame::create();
    column->init_construct();
    column->setLayout(FrameLayout::Vertical, 0);
    column->setChildAlignment(6);
    column->setAutoWidth(true);
    column->setHeight(button->getInnerHeight());
    statusLabel_ = GUILabel::create(localizeText(complete ? "Собрана вся коллекция" : "Получен элемент коллекции"),
                                    "static/data/font/normal.fnt", 0, 0);
    statusLabel_->setColor(getNamedColor("standart"));
    titleLabel_ = GUILabel::create(collection.title(), "static/data/font/normal_bold.fnt", 0, 0);
    titleLabel_->setColor(itemQualityColor(target != templates.end() ? &target->second : nullptr));
    // The column stacks from the bottom up: the status goes in first.
    column->addWidget(statusLabel_, 0, 0.0f);
    column->addWidget(titleLabel_, 0, 0.0f);
    button->addWidget(column, 0, 0.0f);

    GUIFramePtr row = GUIFrame::create();
    row->init_construct();
    row->setLayout(FrameLayout::Horizontal, 8);
    row->setChildAlignment(24);
    row->setAutoHeight(true);
    button->addWidget(row, 0, 0.0f);
    row->setWidth(remainingWidthInParent(row));
    for (int32_t tplId : items) {
        auto cell = makeTileItemCell(tplId);
        if (const ItemData* held = d::bagItemOfTpl(bag, tplId))
            cell->setItemData(*held);
        cell->setSelected(std::find(received_.begin(), received_.end(), tplId) != received_.end());
        row->addWidget(cell, 0, 0.0f);
    }
}

void ItemFrame::detachFromItemsFrame()
{
    // A tile already replaced by a newer one leaves that one's entry alone.
    if (owner_) {
        const auto entry = owner_->find(static_cast<uint64_t>(static_cast<uint32_t>(collectionId_)));
        if (entry != owner_->end() && entry->second.get() == this)
            owner_->erase(entry);
    }
    Gui::Notification::Item::Frame::detachFromItemsFrame();
}

} // namespace Collections
} // namespace Notifications
} // namespace Modules

void showCollectionsNotification(Modules::Notifications::Collections::TileTable& table,
                                 const std::shared_ptr<Gui::Notification::ItemsFrame>& strip,
                                 const std::string& itemId)
{
    using Modules::Notifications::Collections::ItemFrame;
    World& world = World::instance();
    const ItemData* item = world.getUser().bag.findItem(itemId);
    if (!item || !strip)
        return;
    const int32_t tplId = item->getItemTplId();
    // The table is keyed by id, so the walk is in ascending collection id.
    for (const auto& entry : world.getCollections()) {
        const Template::Collection& collection = entry.second;
        const auto items = Modules::Notifications::Collections::collections_tile_detail::collectionItems(collection);
        if (items.count(tplId) == 0)
            continue;
        const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(collection.id()));
        std::vector<int32_t> received;
        const auto old = table.find(key);
        if (old != table.end()) {
            if (auto oldTile = std::dynamic_pointer_cast<ItemFrame>(old->second)) {
                received = oldTile->getReceived();
                strip->removeItem(oldTile);
            }
        }
        received.push_back(tplId);
        auto tile = std::make_shared<ItemFrame>(&table, collection.id(), std::move(received));
        tile->init_construct();
        tile->setupWidgets();
        table[key] = tile;
        strip->addItem(tile);
    }
}
