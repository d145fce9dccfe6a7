#include "swf/TSWFButtonPlayer.h"

#include "swf/TSWFAnimation.h"

namespace tswfbuttonplayer_detail {

std::shared_ptr<TSWFPlayer> makeButtonPlayer(std::shared_ptr<TSWFAnimation> animation, std::string className,
                                             std::string symbolName, std::string label)
{
    return std::make_shared<TSWFButtonPlayer>(std::move(animation), std::move(className), std::move(symbolName),
                                              std::move(label));
}

} // namespace tswfbuttonplayer_detail

std::shared_ptr<TSWFButtonPlayer> TSWFButtonPlayer::create(const std::shared_ptr<TSWFDefinition>& definition,
                                                           const std::string& className,
                                                           const std::string& symbolName, const std::string& label)
{
    return std::static_pointer_cast<TSWFButtonPlayer>(
        make(&tswfbuttonplayer_detail::makeButtonPlayer, definition, className, symbolName, label));
}

std::shared_ptr<TSWFButtonPlayer> TSWFButtonPlayer::createWithSymbol(const std::shared_ptr<TSWFDefinition>& definition,
                                                                     const std::string& path)
{
    return std::static_pointer_cast<TSWFButtonPlayer>(
        makeWithSymbol(&tswfbuttonplayer_detail::makeButtonPlayer, definition, path));
}

TSWFButtonPlayer::~TSWFButtonPlayer() = default;
