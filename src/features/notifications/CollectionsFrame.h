#pragma once

#include "gui/windows/NotificationItems.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class GUILabel;

namespace Modules {
namespace Notifications {
namespace Collections {

// The main window's table of the collection tile that stands for each
// collection, keyed by the collection's id.
using TileTable = std::unordered_map<uint64_t, GUIWidgetPtr>;

// "Получен элемент коллекции" or "Собрана вся коллекция": the collection's
// title over the cells of its items, the ones received since the tile first
// appeared selected. A click opens the collection. It closes after 60 s shown.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(TileTable* owner, int32_t collectionId, std::vector<int32_t> received);
    ~ItemFrame() override;

    void setupWidgets();
    void detachFromItemsFrame() override;

    int32_t getCollectionId() const { return collectionId_; }
    const std::vector<int32_t>& getReceived() const { return received_; }
    const std::shared_ptr<GUILabel>& getStatusLabel() const { return statusLabel_; }
    const std::shared_ptr<GUILabel>& getTitleLabel() const { return titleLabel_; }
    // The frame that opens the collection when clicked.
    const GUIFramePtr& getButtonFrame() const { return buttonFrame_; }

private:
    TileTable* owner_ = nullptr;
    int32_t collectionId_ = 0;
    std::vector<int32_t> received_;
    std::shared_ptr<GUILabel> statusLabel_;
    std::shared_ptr<GUILabel> titleLabel_;
    GUIFramePtr buttonFrame_;
};

} // namespace Collections
} // namespace Notifications
} // namespace Modules

// For every collection (ascending id) that holds the template of the bag item
// with the id: a new tile replaces the collection's tile in the table and in
// the strip, listing every template received since the first one.
void showCollectionsNotification(Modules::Notifications::Collections::TileTable& table,
                                 const std::shared_ptr<Gui::Notification::ItemsFrame>& strip,
                                 const std::string& itemId);
