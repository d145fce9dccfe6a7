#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

class DoubleHandUpgrade;
class NpcItem;
class Recipe;
class RecomendedItem;
class Slot;

// The derived indexes of World's queries over the static tables. They hold
// pointers into the tables, so storing a table they index empties them.
struct WorldQueryIndexes {
    // NPC id -> item template id -> its offers, ascending offer id. Built by
    // World::buildOffersIndex once the game is entered.
    std::unordered_map<int32_t, std::unordered_map<int32_t, std::vector<const NpcItem*>>> offersIndex;
    // Slot id -> the templates of that slot; made one slot at a time and kept
    // even when empty.
    // Item template ids of each slot, ascending.
    std::map<int32_t, std::vector<int32_t>> slotTemplatesIndex;
    // Slot mask -> the slot with that mask (the highest slot id wins).
    std::map<int32_t, const Slot*> slotByMaskIndex;
    // The route links (those that cost money or agility) as an adjacency
    // list over dense area numbers, with what the route search reads of
    // each link: built when "areaLinks" is stored.
    struct AreaRouteGraph {
        struct Edge {
            int32_t fromNode;
            int32_t toNode;
            int32_t linkId;
            int32_t cost;
            int32_t agility;
            int32_t kind;
        };
        std::unordered_map<int32_t, int32_t> nodeOfArea;
        // Node n's links (ids ascending) are edges[firstEdge[n], firstEdge[n + 1]).
        std::vector<uint32_t> firstEdge;
        std::vector<Edge> edges;
        size_t nodeCount() const { return nodeOfArea.size(); }
        void clear()
        {
            nodeOfArea.clear();
            firstEdge.clear();
            edges.clear();
        }
    } areaLinkGraph;

    // By item template, built on first use: every offer (ascending id), the
    // recipes making it, the first recommendation naming it and the first
    // double-hand upgrade leading to it.
    struct ByTemplate {
        bool built = false;
        std::unordered_map<int32_t, std::vector<const NpcItem*>> offers;
        std::unordered_map<int32_t, std::vector<const Recipe*>> recipes;
        std::unordered_map<int32_t, const RecomendedItem*> recommendation;
        std::unordered_map<int32_t, const DoubleHandUpgrade*> upgradeTo;
        // What the store advice reads of every template of "itemTpls", in
        // one place: the static part of its sources and the fields it
        // compares. Only the global store's conditions and the player's
        // clan are left to each call.
        struct Facts {
            int32_t level = 0;
            int32_t quality = 0;
            int32_t trend = 0;
            int32_t mountGroupId = 0;
            bool tradable = false;
            // An NPC other than the global store sells it or its pack.
            bool soldByNpc = false;
            bool hasRecipes = false;
            // Some recipe is shown even when its ingredients are missing.
            bool openRecipe = false;
            const RecomendedItem* recommendation = nullptr;
            const DoubleHandUpgrade* upgradeTo = nullptr;
            // Its offers of the global store, ascending id.
            std::vector<const NpcItem*> globalStoreOffers;
        };
        std::unordered_map<int32_t, Facts> facts;
    } byTemplate;
};
