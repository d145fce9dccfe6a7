#pragma once

#include "swf/TSWFPlayer.h"

// A TSWFPlayer made for button symbols; callers change the button's state
// through its animation's setButtonState.
class TSWFButtonPlayer : public TSWFPlayer {
public:
    static std::shared_ptr<TSWFButtonPlayer> create(const std::shared_ptr<TSWFDefinition>& definition,
                                                    const std::string& className, const std::string& symbolName,
                                                    const std::string& label);
    static std::shared_ptr<TSWFButtonPlayer> createWithSymbol(const std::shared_ptr<TSWFDefinition>& definition,
                                                              const std::string& path);

    using TSWFPlayer::TSWFPlayer;
    ~TSWFButtonPlayer() override;
};
