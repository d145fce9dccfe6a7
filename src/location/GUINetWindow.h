#pragma once

#include "gui/windows/GUIWindow2.h"

#include <map>
#include <memory>
#include <string>

class GUIArrowScroll;
class GUIItemCells;
class GUINetWindow;
class GUISeparator;

// The row of nets on sale, under its caption.
class GUINetsAssortmentLine : public GUIFrame {
public:
    GUINetsAssortmentLine(int32_t width, int32_t height);
    ~GUINetsAssortmentLine() override;

    const GUIFramePtr& getRow() const { return row_; }

private:
    int64_t price_ = 0;
    GUIFramePtr row_;
    std::map<int32_t, GUIWidgetPtr> netsById_;
};

// The player's nets, a page at a time, with the page arrows below them.
class GUINetsBag : public GUIFrame {
public:
    GUINetsBag(int32_t width, int32_t height, GUINetWindow* owner);
    ~GUINetsBag() override;

    const std::shared_ptr<GUIArrowScroll>& getArrows() const { return arrows_; }
    const std::shared_ptr<GUIItemCells>& getGrid() const { return grid_; }

private:
    std::shared_ptr<GUIItemCells> grid_;
    std::shared_ptr<GUIArrowScroll> arrows_;
    int32_t page_ = 0;
    const void* farmPoint_ = nullptr;
    GUINetWindow* owner_ = nullptr;
    int32_t pendingRequest_ = -1;
    std::string selected_;
};

// The net window "netWindow": the nets on sale above a separator and the
// player's own nets.
class GUINetWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUINetWindow> create();

    GUINetWindow();
    ~GUINetWindow() override;

    const std::shared_ptr<GUINetsAssortmentLine>& getAssortmentLine() const { return line_; }
    const std::shared_ptr<GUINetsBag>& getBag() const { return bag_; }
    const std::shared_ptr<GUISeparator>& getSeparator() const { return separator_; }

private:
    std::shared_ptr<GUINetsAssortmentLine> line_;
    std::shared_ptr<GUINetsBag> bag_;
    std::shared_ptr<GUISeparator> separator_;
    int64_t money_ = 0;
};
