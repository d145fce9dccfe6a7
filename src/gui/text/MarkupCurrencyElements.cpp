#include "app/Locale.h"
#include "core/NamedColors.h"
#include "core/SafeFormat.h"
#include "data/Level.h"
#include "data/World.h"
#include "gui/text/GUICustomRichTextView.h"
#include "gui/text/GUILabel.h"
#include "gui/text/MarkupElements.h"
#include "gui/widgets/GUIBadge.h"
#include "gui/widgets/GUIExp.h"
#include "gui/widgets/GUIMoney.h"
#include "player/UserVO.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdlib>

namespace markup_currency_detail {

TextStyle coinStyle()
{
    TextStyle style;
    style.outlined = true;
    style.resolveFont();
    return style;
}

const Level* levelRow(int32_t level)
{
    for (const auto& entry : World::instance().getLevels())
        if (entry.second.levelNumber() == level)
            return &entry.second;
    return nullptr;
}

void placeExp(GUICustomRichTextView& view, const GUIFramePtr& frame, int32_t value)
{
    const TextStyle style = markup::boldCopy(view);
    auto exp = GUIExp::create(style.font);
    if (exp->label())
        exp->label()->setText(safeFormat("%i", value));
    view.appendInlineWidget(frame, exp);
}

void placeHonor(GUICustomRichTextView& view, const GUIFramePtr& frame, bool secondKind, int32_t value)
{
    auto honor = GUIHonor::createWithStyle(true, secondKind, markup::boldCopy(view));
    if (honor->label())
        honor->label()->setText(safeFormat("%i", value));
    view.appendInlineWidget(frame, honor);
}

// The factor times the norm of the player's level, truncated; false when the
// level has no row.
bool normValue(const MarkupArgs& args, double (*norm)(const Level&), int32_t& out)
{
    // Held within the float range first: narrowing a larger double is
    // undefined as well.
    const double read = std::strtod(markup::arg(args, 0).c_str(), nullptr);
    const float factor = float(std::clamp(read, -double(FLT_MAX), double(FLT_MAX)));
    const Level* row = levelRow(World::instance().getUser().getLevel());
    if (!row)
        return false;
    out = markup::clampToInt32(double(factor) * norm(*row));
    return true;
}

} // namespace markup_currency_detail

namespace markup {

bool moneyElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    auto money = GUIMoney::createWithStyle(markup_currency_detail::coinStyle());
    money->setMoney(argInt(args, 0), true);
    view.appendInlineWidget(frame, money);
    return true;
}

bool realElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    auto money = GUIMoney::createWithStyle(markup_currency_detail::coinStyle());
    money->setReal(argInt(args, 0));
    view.appendInlineWidget(frame, money);
    return true;
}

bool badgeElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    if (args.size() < 2 || args[0].empty() || args[1].empty())
        return false;
    view.appendInlineWidget(frame, GUIBadge::create(argInt(args, 0), argInt(args, 1), false));
    return true;
}

bool expElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    markup_currency_detail::placeExp(view, frame, argInt(args, 0));
    return true;
}

bool honorElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    markup_currency_detail::placeHonor(view, frame, false, argInt(args, 0));
    return true;
}

bool honor2Element(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    markup_currency_detail::placeHonor(view, frame, true, argInt(args, 0));
    return true;
}

bool expNormElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    int32_t value = 0;
    if (!markup_currency_detail::normValue(args, [](const Level& l) { return l.expNorm(); }, value))
        return false;
    markup_currency_detail::placeExp(view, frame, value);
    return true;
}

bool honorNormElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    int32_t value = 0;
    if (!markup_currency_detail::normValue(args, [](const Level& l) { return l.honorNorm(); }, value))
        return false;
    markup_currency_detail::placeHonor(view, frame, false, value);
    return true;
}

bool honor2NormElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    int32_t value = 0;
    if (!markup_currency_detail::normValue(args, [](const Level& l) { return l.honor2Norm(); }, value))
        return false;
    markup_currency_detail::placeHonor(view, frame, true, value);
    return true;
}

bool levelElement(GUICustomRichTextView& view, const GUIFramePtr& frame, const MarkupArgs& args)
{
    const int32_t level = argInt(args, 0);
    WidgetList list = view.layoutInStyle(frame, boldStyle(view, getNamedColor("title")),
                                         safeFormat(localizeText("%d уровень"), level));
    if (const Level* row = markup_currency_detail::levelRow(level))
        view.linkWidgets(list, EventParams{{"tag", std::string("link")}, {"url", row->link()}});
    return true;
}

} // namespace markup
