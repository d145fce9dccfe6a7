#pragma once

#include "data/BaseUser.h"

// A confirmation the server asks the player for; the token goes back with
// the answer.
#define ACTION_DIALOG_DATA_FIELDS(F) \
    F(0, "title", std::string, title) \
    F(1, "token", std::string, token) \
    F(2, "confirmTo", BaseUser, confirmTo) \
    F(3, "confirmationId", int32_t, confirmationId) \
    F(4, "clientData", std::string, clientData) \
    F(5, "params", AmfMap<bool>, params)

class ActionDialogData {
    AMF_RECORD(ActionDialogData, ACTION_DIALOG_DATA_FIELDS)
};
AMF_RECORD_READER(ActionDialogData, readActionDialogData)
