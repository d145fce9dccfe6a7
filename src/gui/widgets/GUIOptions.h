#pragma once

#include "gui/widgets/GUIOptionItem.h"

#include <string>
#include <vector>


// A group of mutually exclusive options in a row: at most one selected; a
// change is reported to the action target as 327 with action id 1.
class GUIOptions : public GUIFrame {
public:
    static std::shared_ptr<GUIOptions> create();

    GUIOptions();
    ~GUIOptions() override;

    void init_construct() override;

    // The base group ignores the arguments and makes a plain item.
    virtual GUIOptionItemPtr createItem(const std::string& title, const std::string& icon, bool look);
    virtual GUIOptionItemPtr addItem(const GUIOptionItemPtr& item);
    virtual GUIOptionItemPtr getItem(int32_t index) const;
    virtual void removeItem(const GUIOptionItemPtr& item);
    virtual void removeAllItems();
    virtual GUIOptionItemPtr getSelectedItem() const { return selected_; }
    virtual void selectItem(const GUIOptionItemPtr& item, bool silent);
    virtual int32_t getItemCount() const { return int32_t(items_.size()); }

    const std::vector<GUIOptionItemPtr>& getItems() const { return items_; }

    // Points the animated marker at an item of the group; it shows while
    // that item is not the selected one. An item outside the group changes
    // nothing.
    void setMarkedItem(const GUIOptionItemPtr& item);
    const GUIOptionItemPtr& getMarkedItem() const { return marked_; }
    const std::shared_ptr<GUIFrame>& getMarker() const { return marker_; }

    bool allowDeselect = false;

protected:
    void updateMarker();
    void removeMarker();

    std::vector<GUIOptionItemPtr> items_;
    GUIOptionItemPtr selected_;
    std::shared_ptr<GUIFrame> marker_;
    GUIOptionItemPtr marked_;
};
