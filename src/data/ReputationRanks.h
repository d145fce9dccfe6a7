#pragma once

#include <list>
#include <map>

#include "data/ReputationRank.h"

// The static table "reputationRanks": every rank under its table key, and for
// each reputation that some rank names, copies of its ranks ascending by
// "attrValue" (equal values in key order). A rank without "reputationId" is
// filed under reputation 0; no reputation has an empty list.
class ReputationRanks {
public:
    AmfLongMap<ReputationRank> ranks;
    std::map<int32_t, std::list<ReputationRank>> ranksByReputation;

    // Reads the table from the whole file value and builds the index.
    static ReputationRanks fromAmf(const core::Amf& source);
    // Builds a table and its index from ranks already read.
    static ReputationRanks fromRanks(AmfLongMap<ReputationRank> ranks);

    // The ranks of one reputation in index order; empty when it has none.
    const std::list<ReputationRank>& ranksOf(int32_t reputationId) const;
};

inline ReputationRanks readReputationRanks(const core::Amf& source) { return ReputationRanks::fromAmf(source); }
