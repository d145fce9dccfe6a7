#pragma once

#include "data/AmfRecord.h"

// A kind of battleground (static table "bgTpls").
#define BG_TPL_FIELDS(F)                                    \
    F(0, "id", int32_t, id)                                 \
    F(1, "title", std::string, title)                       \
    F(2, "winnerResultIcon", std::string, winnerResultIcon) \
    F(3, "defeatResultIcon", std::string, defeatResultIcon) \
    F(4, "denyDropOrSellItems", bool, denyDropOrSellItems)

class BgTpl {
    AMF_RECORD(BgTpl, BG_TPL_FIELDS)
};
AMF_RECORD_READER(BgTpl, readBgTpl)
