// World's area-link graph and route search.

#include "data/World.h"

#include "data/WorldData.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <unordered_map>
#include <utility>

namespace world_routes_detail {

// The search of both weights: a first-in first-out queue that may visit an
// area again when a cheaper total reaches it; of equal totals the first
// found stays. Totals add in 64 bits.
template <class Weight>
int32_t findPath(const WorldData& d, int32_t from, int32_t to, int32_t playerKind, std::vector<int32_t>& path,
                 Weight weight)
{
    path.clear();
    const AmfLongMap<AreaLink>& links = d.areaLinks_;
    const auto& graph = d.queryIndexes.areaLinkGraph;
    // Area -> (link by which it was reached, total, waiting in the queue).
    // An area already waiting is not queued twice: its one expansion reads
    // the total it has by then, and a second one would change nothing.
    struct Best {
        int32_t link;
        int64_t total;
        bool queued;
    };
    std::unordered_map<int32_t, Best> best;
    best.reserve(graph.size() * 2 + 1);
    best[from] = {0, 0, true};
    std::deque<int32_t> queue{from};
    while (!queue.empty()) {
        const int32_t area = queue.front();
        queue.pop_front();
        Best& current = best[area];
        current.queued = false;
        if (area == to)
            continue;
        const int64_t total = current.total;
        auto out = graph.find(area);
        if (out == graph.end() || links.empty())
            continue;
        for (int32_t linkId : out->second) {
            auto l = links.find(linkId);
            if (l == links.end())
                continue;
            const AreaLink& link = l->second;
            const int32_t w = weight(link);
            if (w < 1 || (link.getKind() != 0 && link.getKind() != playerKind))
                continue;
            const int64_t next = total + w;
            auto seen = best.find(link.getToId());
            if (seen == best.end()) {
                best.emplace(link.getToId(), Best{linkId, next, true});
                queue.push_back(link.getToId());
            } else if (next < seen->second.total) {
                seen->second.link = linkId;
                seen->second.total = next;
                if (!seen->second.queued) {
                    seen->second.queued = true;
                    queue.push_back(link.getToId());
                }
            }
        }
    }
    auto goal = best.find(to);
    if (goal == best.end())
        return 0;
    std::deque<int32_t> route;
    int32_t area = to;
    while (area != from) {
        auto entry = best.find(area);
        if (entry == best.end())
            break;
        auto l = links.find(entry->second.link);
        if (l == links.end())
            break;
        route.push_front(entry->second.link);
        area = l->second.getFromId();
    }
    path.assign(route.begin(), route.end());
    const int64_t total = goal->second.total;
    return total > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(total);
}

} // namespace world_routes_detail

int32_t World::findAreaPathByCost(int32_t fromAreaId, int32_t toAreaId, int32_t playerKind,
                                  std::vector<int32_t>& path) const
{
    return world_routes_detail::findPath(*tables_, fromAreaId, toAreaId, playerKind, path,
                                         [](const AreaLink& l) { return l.getCost(); });
}

int32_t World::findAreaPathByAgility(int32_t fromAreaId, int32_t toAreaId, int32_t playerKind,
                                     std::vector<int32_t>& path) const
{
    return world_routes_detail::findPath(*tables_, fromAreaId, toAreaId, playerKind, path,
                                         [](const AreaLink& l) { return l.getAgilAmount(); });
}

std::vector<const AreaLink*> World::getAreaLinksFrom(int32_t areaId) const
{
    std::vector<const AreaLink*> out;
    for (const auto& entry : tables_->areaLinks_) {
        if (entry.second.getFromId() == areaId)
            out.push_back(&entry.second);
    }
    return out;
}

void World::getAreaLinksTo(int32_t areaId, std::vector<AreaLink>& links) const
{
    links.clear();
    for (const auto& entry : tables_->areaLinks_) {
        if (entry.second.getToId() == areaId)
            links.push_back(entry.second);
    }
}

// Storing "areaLinks" rebuilds the graph of route links.
void World::tableStored(const AmfLongMap<AreaLink>& table)
{
    auto& graph = tables_->queryIndexes.areaLinkGraph;
    graph.clear();
    for (const auto& entry : table) {
        const AreaLink& link = entry.second;
        if (link.getToId() != 0 && (link.getAgilAmount() > 0 || link.getCost() > 0))
            graph[link.getFromId()].push_back(entry.first);
    }
}
