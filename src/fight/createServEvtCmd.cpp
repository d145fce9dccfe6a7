#include "fight/createServEvtCmd.h"

BaseCmdPtr createServEvtCmd(const std::string&, const std::shared_ptr<BaseEvent>&,
                            const std::shared_ptr<std::vector<std::shared_ptr<BaseEvent>>>&)
{
    // Pushed events make no command here: each is left to the other
    // listeners of Evt::ServerEvent.
    return BaseCmdPtr();
}
