#pragma once

#include "gui/core/GUIFrame.h"

#include <functional>
#include <string>

class GUIOptionItem;
using GUIOptionItemPtr = std::shared_ptr<GUIOptionItem>;

// One option of a group: keeps its selected flag and asks its group to
// select it when clicked.
class GUIOptionItem : public GUIFrame {
public:
    GUIOptionItem();
    ~GUIOptionItem() override;

    void onWidgetAction(GUIWidget* sender, int32_t id, Evt evt, WidgetParam& param) override;

    virtual void setOptionSelected(bool selected);
    virtual bool isOptionSelected() const { return selected_; }
    virtual void setText(const std::string& text) { text_ = text; }
    virtual const std::string& getText() const { return text_; }
    virtual void setSecondText(const std::string& text) { secondText_ = text; }
    virtual const std::string& getSecondText() const { return secondText_; }
    virtual void setData(const GUIWidgetPtr& data) { data_ = data; }
    virtual const GUIWidgetPtr& getData() const { return data_; }
    virtual void setValue(int32_t value) { value_ = value; }
    virtual int32_t getValue() const { return value_; }
    virtual void loadContent() {}
    virtual void unloadContent() {}
    virtual void onSelectionChanged(bool selected) { (void)selected; }
    // Runs when a group first takes the item.
    virtual void onAddedToGroup() {}

    bool isLoaded() const { return loaded_; }
    void setLoaded(bool loaded) { loaded_ = loaded; }
    void setSelectionCallback(std::function<void()> callback) { selectionCallback_ = std::move(callback); }

private:
    bool selected_ = false;
    bool loaded_ = false;
    GUIWidgetPtr data_;
    int32_t value_ = 0;
    std::string text_;
    std::string secondText_;
    std::function<void()> selectionCallback_;
};
