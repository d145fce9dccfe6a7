#include "media/BattleSpriteVideo.h"

#include <utility>

namespace {
BattleSpriteVideoFactory& battleSpriteVideoFactory()
{
    static BattleSpriteVideoFactory factory;
    return factory;
}
} // namespace

void setBattleSpriteVideoFactory(BattleSpriteVideoFactory factory) { battleSpriteVideoFactory() = std::move(factory); }

std::shared_ptr<BattleSpriteVideo> makeBattleSpriteVideo()
{
    const BattleSpriteVideoFactory& factory = battleSpriteVideoFactory();
    return factory ? factory() : nullptr;
}
