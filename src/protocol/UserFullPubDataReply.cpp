#include "protocol/UserFullPubDataReply.h"

UserFullPubDataReply::UserFullPubDataReply(const core::Amf& message)
    : BaseEvent(message, toInt(ServerEventCode::UserFullPubDataReply))
{
    UserFullPubData read;
    read.readReply(message);
    setUserFullPubData(read);
}
