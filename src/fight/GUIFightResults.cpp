#include "fight/GUIFightResults.h"

#include "data/FightResultVO.h"

std::shared_ptr<GUIFightResults> GUIFightResults::create()
{
    auto widget = std::make_shared<GUIFightResults>();
    widget->init_construct();
    return widget;
}

GUIFightResults::GUIFightResults() : GUIWindow2("fightresults", 0, 0)
{
}

GUIFightResults::~GUIFightResults() = default;

void GUIFightResults::showResult(const FightResultVO& result, float showNow)
{
    if (result_ && result_->getFightId() != result.getFightId() && isOpen())
        close();
    result_ = std::make_unique<FightResultVO>(result);
    showNow_ = showNow;
    if (!isOpen())
        open();
}
