#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class GUIFrame;
class GUIWidget;

namespace Modules {
namespace MainWindow {

// The undo list of one screen: every widget registered here is attached to
// the parent frame and gets a remover. Destroying the holder runs the
// removers last to first, then releases them last to first, so every widget
// is detached before the first of them can be destroyed.
class WidgetsHolder {
public:
    explicit WidgetsHolder(GUIFrame* parent) : parent_(parent) {}
    ~WidgetsHolder();
    WidgetsHolder(const WidgetsHolder&) = delete;
    WidgetsHolder& operator=(const WidgetsHolder&) = delete;

    GUIFrame* getParent() const { return parent_; }
    void setParent(GUIFrame* parent) { parent_ = parent; }
    size_t removerCount() const { return removers_.size(); }

    // Stores the creator's result in the member and attaches it to the
    // parent: no extra gives order 0 and z 0, one extra is z, two are
    // (z, order).
    template <class T, class Creator, class... Extra>
    void addWidget(std::shared_ptr<T>& member, Creator&& creator, Extra... extra)
    {
        static_assert(sizeof...(Extra) <= 2, "addWidget takes at most z and order");
        member = creator();
        float z = 0.0f;
        int32_t order = 0;
        placement(z, order, static_cast<int32_t>(extra)...);
        std::shared_ptr<GUIWidget> widget = member;
        attach(widget, order, z);
        std::shared_ptr<T>* slot = &member;
        removers_.emplace_back([this, slot, widget]() {
            detach(widget);
            slot->reset();
        });
    }

    // For a widget that lives inside another registered widget: only the
    // member is emptied when the holder goes.
    template <class T, class Creator>
    void addWidgetWithoutRemove(std::shared_ptr<T>& member, Creator&& creator)
    {
        member = creator();
        std::shared_ptr<T>* slot = &member;
        removers_.emplace_back([slot]() { slot->reset(); });
    }

private:
    static void placement(float&, int32_t&) {}
    static void placement(float& z, int32_t&, int32_t zValue) { z = static_cast<float>(zValue); }
    static void placement(float& z, int32_t& order, int32_t zValue, int32_t orderValue)
    {
        z = static_cast<float>(zValue);
        order = orderValue;
    }
    void attach(const std::shared_ptr<GUIWidget>& widget, int32_t order, float z);
    void detach(const std::shared_ptr<GUIWidget>& widget);

    GUIFrame* parent_ = nullptr;
    std::vector<std::function<void()>> removers_;
};

} // namespace MainWindow
} // namespace Modules
