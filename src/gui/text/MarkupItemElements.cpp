#include "app/Locale.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "features/hud/GUIItemCell.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/MarkupElements.h"

#include <cstdlib>

namespace markup_items_detail {

const ItemTpl* findTemplate(int32_t id)
{
    const auto& tpls = World::instance().getItemTpls();
    const auto it = tpls.find(id);
    return it == tpls.end() ? nullptr : &it->second;
}

cocos2d::ccColor3B itemColor(const GUICustomRichTextView& view, const ItemTpl& tpl)
{
    cocos2d::ccColor3B color = view.currentStyle().color;
    markup::qualityColor(tpl.quality(), color);
    return color;
}

EventParams cellTooltip(int32_t tplId)
{
    return EventParams{{"type", std::string("cell")}, {"itemTplId", tplId}};
}

void itemNotFound(GUICustomRichTextView& view, const GUIFramePtr& frame)
{
    tokenizeMarkup(view, frame, "item not found");
}

bool placeCell(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args,
               const char* background, bool infoCaption)
{
    const int32_t id = markup::argNumberInt(args, 0);
    if (!markup_items_detail::findTemplate(id))
        return true;
    auto cell = GUIItemCell::create(background, "", "static/data/gui/userInfo/item_info_overlay.png");
    cell->setItemTplId(id);
    if (infoCaption) {
        cell->setMode(0);
        cell->setTitle(localizeText("инф."));
        cell->setTitleColorName("Cyan");
    }
    view.appendInlineWidget(frame, cell);
    return true;
}

} // namespace markup_items_detail

namespace markup {

bool itemElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    using namespace markup_items_detail;
    if (args.empty())
        return false;
    const int32_t id = argInt(args, 0);
    const ItemTpl* tpl = findTemplate(id);
    if (!tpl) {
        itemNotFound(view, frame);
        return true;
    }
    const std::string& text = args.size() >= 2 ? args[1] : tpl->title();
    view.addLinkedText(frame, boldStyle(view, itemColor(view, *tpl)), text,
                       EventParams{{"tag", std::string("iteminfo")}, {"itemTplId", id}, {"altdata", cellTooltip(id)}});
    return true;
}

bool aucItemElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    using namespace markup_items_detail;
    const int32_t id = argInt(args, 0);
    bool auction = false;
    std::string text;
    for (size_t i = 1; i < 3 && i < args.size(); ++i) {
        const std::string value = trimmed(args[i]);
        if (value == "auc")
            auction = true;
        else
            text = value;
    }
    const ItemTpl* tpl = findTemplate(id);
    if (!tpl)
        return true;
    if (text.empty())
        text = tpl->title();
    view.addLinkedText(frame, boldStyle(view, itemColor(view, *tpl)), text,
                       EventParams{{"tag", std::string(auction ? "auction" : "iteminfo")},
                                   {"itemTplId", id},
                                   {"altdata", cellTooltip(id)}});
    return true;
}

bool userItemElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    using namespace markup_items_detail;
    if (args.empty())
        return true;
    const int32_t id = argInt(args, 0);
    const std::string itemId = args.size() >= 2 ? trimmed(args[1]) : std::string();
    const ItemTpl* tpl = findTemplate(id);
    if (!tpl) {
        itemNotFound(view, frame);
        return true;
    }
    EventParams alt = cellTooltip(id);
    alt["itemId"] = itemId;
    view.addLinkedText(
        frame, boldStyle(view, itemColor(view, *tpl)), tpl->title(),
        EventParams{{"tag", std::string("iteminfo")}, {"itemTplId", id}, {"itemId", itemId}, {"altdata", alt}});
    return true;
}

bool itemIconElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_items_detail::placeCell(view, frame, args, "static/data/gui/bank/cell_small.png", true);
}

bool itemPicElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    return markup_items_detail::placeCell(view, frame, args, "static/data/gui/bottom/bottom_cell.png", false);
}

} // namespace markup
