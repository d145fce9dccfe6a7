#pragma once

#include "data/AmfRecord.h"
#include "data/Money.h"

// The outcome of a finished process (a fight, a gathering, ...).
#define PROCESS_RESULTS_DATA_FIELDS(F)                           \
    F(0, "type", std::string, type)                              \
    F(1, "id", std::string, id)                                  \
    F(2, "bgTplId", int32_t, bgTplId)                            \
    F(3, "winner", boost::optional<bool>, winner)                \
    F(4, "exp", int32_t, exp)                                    \
    F(5, "honor", int32_t, honor)                                \
    F(6, "honor2", int32_t, honor2)                              \
    F(7, "dropItems", AmfMap<int32_t>, dropItems)                \
    F(8, "damagedItems", AmfMap<int32_t>, damagedItems)          \
    F(9, "attrs", AmfMap<int32_t>, attrs)                        \
    F(10, "awards", AmfLongMap<std::string>, awards)             \
    F(11, "money", boost::optional<Money>, money)

class ProcessResultsData {
    AMF_RECORD(ProcessResultsData, PROCESS_RESULTS_DATA_FIELDS)
};
AMF_RECORD_READER(ProcessResultsData, readProcessResultsData)
