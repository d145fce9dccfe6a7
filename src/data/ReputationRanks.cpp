#include "data/ReputationRanks.h"

ReputationRanks ReputationRanks::fromAmf(const core::Amf& source)
{
    return fromRanks(readAmfLongMap<ReputationRank>(source));
}

ReputationRanks ReputationRanks::fromRanks(AmfLongMap<ReputationRank> ranks)
{
    ReputationRanks out;
    out.ranks = std::move(ranks);
    for (const auto& entry : out.ranks)
        out.ranksByReputation[entry.second.reputationId()].push_back(entry.second);
    // std::list::sort is stable: ranks of equal value keep their key order.
    for (auto& group : out.ranksByReputation)
        group.second.sort(reputationRankBefore);
    return out;
}

const std::list<ReputationRank>& ReputationRanks::ranksOf(int32_t reputationId) const
{
    auto it = ranksByReputation.find(reputationId);
    return it == ranksByReputation.end() ? amfEmptyValue<std::list<ReputationRank>>() : it->second;
}
