// World's area-link graph and route search.

#include "data/World.h"

#include "data/WorldData.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <utility>

namespace world_routes_detail {

using Graph = WorldQueryIndexes::AreaRouteGraph;

// The search of both weights: a first-in first-out queue that may visit an
// area again when a cheaper total reaches it; of equal totals the first
// found stays. Totals add in 64 bits. It runs over the adjacency list built
// when the links were stored, on arrays indexed by area number.
template <class Weight>
int32_t findPath(const WorldData& d, int32_t from, int32_t to, int32_t playerKind, std::vector<int32_t>& path,
                 Weight weight)
{
    path.clear();
    if (from == to)
        return 0;
    const Graph& graph = d.queryIndexes.areaLinkGraph;
    const auto fromNode = graph.nodeOfArea.find(from);
    const auto toNode = graph.nodeOfArea.find(to);
    if (fromNode == graph.nodeOfArea.end() || toNode == graph.nodeOfArea.end())
        return 0;
    const int32_t source = fromNode->second;
    const int32_t goal = toNode->second;
    // Per area: the best total (-1: not reached), the edge it was reached
    // by and whether it waits in the queue. An area already waiting is not
    // queued twice: its one expansion reads the total it has by then.
    const size_t n = graph.nodeCount();
    std::vector<int64_t> total(n, -1);
    std::vector<int32_t> via(n, -1);
    std::vector<uint8_t> queued(n, 0);
    std::deque<int32_t> queue{source};
    total[size_t(source)] = 0;
    queued[size_t(source)] = 1;
    while (!queue.empty()) {
        const int32_t node = queue.front();
        queue.pop_front();
        queued[size_t(node)] = 0;
        if (node == goal)
            continue;
        const int64_t base = total[size_t(node)];
        const uint32_t end = graph.firstEdge[size_t(node) + 1];
        for (uint32_t e = graph.firstEdge[size_t(node)]; e < end; ++e) {
            const Graph::Edge& edge = graph.edges[e];
            const int32_t w = weight(edge);
            if (w < 1 || (edge.kind != 0 && edge.kind != playerKind))
                continue;
            const int64_t next = base + w;
            const size_t target = size_t(edge.toNode);
            if (total[target] >= 0 && next >= total[target])
                continue;
            total[target] = next;
            via[target] = int32_t(e);
            if (!queued[target]) {
                queued[target] = 1;
                queue.push_back(edge.toNode);
            }
        }
    }
    if (total[size_t(goal)] < 0)
        return 0;
    for (int32_t node = goal; node != source && via[size_t(node)] >= 0;) {
        const Graph::Edge& edge = graph.edges[size_t(via[size_t(node)])];
        path.push_back(edge.linkId);
        node = edge.fromNode;
    }
    std::reverse(path.begin(), path.end());
    const int64_t sum = total[size_t(goal)];
    return sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(sum);
}

} // namespace world_routes_detail

int32_t World::findAreaPathByCost(int32_t fromAreaId, int32_t toAreaId, int32_t playerKind,
                                  std::vector<int32_t>& path) const
{
    return world_routes_detail::findPath(*tables_, fromAreaId, toAreaId, playerKind, path,
                                         [](const world_routes_detail::Graph::Edge& e) { return e.cost; });
}

int32_t World::findAreaPathByAgility(int32_t fromAreaId, int32_t toAreaId, int32_t playerKind,
                                     std::vector<int32_t>& path) const
{
    return world_routes_detail::findPath(*tables_, fromAreaId, toAreaId, playerKind, path,
                                         [](const world_routes_detail::Graph::Edge& e) { return e.agility; });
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
    using Graph = world_routes_detail::Graph;
    Graph& graph = tables_->queryIndexes.areaLinkGraph;
    graph.clear();
    const auto nodeOf = [&graph](int32_t area) {
        return graph.nodeOfArea.emplace(area, int32_t(graph.nodeOfArea.size())).first->second;
    };
    std::vector<Graph::Edge> edges;
    for (const auto& entry : table) {
        const AreaLink& link = entry.second;
        if (link.getToId() != 0 && (link.getAgilAmount() > 0 || link.getCost() > 0))
            edges.push_back({nodeOf(link.getFromId()), nodeOf(link.getToId()), entry.first, link.getCost(),
                             link.getAgilAmount(), link.getKind()});
    }
    // Grouped by area, each area's links in ascending id (the table's order).
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Graph::Edge& a, const Graph::Edge& b) { return a.fromNode < b.fromNode; });
    graph.firstEdge.assign(graph.nodeCount() + 1, 0);
    for (const Graph::Edge& edge : edges)
        ++graph.firstEdge[size_t(edge.fromNode) + 1];
    for (size_t i = 1; i < graph.firstEdge.size(); ++i)
        graph.firstEdge[i] += graph.firstEdge[i - 1];
    graph.edges = std::move(edges);
}
