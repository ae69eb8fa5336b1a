// Shortest path by A* over a node table the caller supplies: the table lists the nodes, their
// neighbours, the step cost, the estimate to the goal, and how nodes compare.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/System/Errors.h"
#include "core/Utilities/IsMissing.h"

namespace Velmo::Utilities {

class AStar {
public:
    AStar() = delete;

    template <typename TNode>
    class INodeTable {
    public:
        virtual ~INodeTable() = default;
        virtual std::vector<TNode> All() const = 0;
        // Estimated cost from a node to the goal.
        virtual int32_t H(const TNode& from, const TNode& to) const = 0;
        // Cost of one step between neighbours.
        virtual int32_t G(const TNode& from, const TNode& to) const = 0;
        virtual std::vector<TNode> GetNeighbors(const TNode& current) const = 0;
        virtual bool Equals(const TNode& a, const TNode& b) const = 0;
        virtual std::size_t GetHashCode(const TNode& node) const = 0;
    };

    // The path from start to goal, both included; [start] when the goal cannot be reached.
    template <typename TNode>
    static std::vector<TNode> F(const INodeTable<TNode>& table, const TNode& start, const TNode& goal) {
        using Hasher = HasherOf<TNode>;
        using Equal = EqualOf<TNode>;
        if (detail::IsMissing(start)) throw ArgumentNullException("start");
        if (detail::IsMissing(goal)) throw ArgumentNullException("goal");
        const std::vector<TNode> all = table.All();
        const auto contains = [&](const TNode& node) {
            for (const TNode& n : all)
                if (table.Equals(n, node)) return true;
            return false;
        };
        if (!contains(start)) throw ArgumentOutOfRangeException("start node not in data table.", "start");
        if (!contains(goal)) throw ArgumentOutOfRangeException("goal node not in data table.", "goal");

        const Hasher hash{&table};
        const Equal equal{&table};
        // Costs are summed in 64 bits: a sum past the int range must not wrap into a "cheaper" path.
        constexpr int64_t unreached = 2147483647;
        std::unordered_set<TNode, Hasher, Equal> closed(0, hash, equal);
        std::unordered_set<TNode, Hasher, Equal> inOpen(0, hash, equal);
        std::vector<TNode> open;  // in insertion order
        std::unordered_map<TNode, int64_t, Hasher, Equal> g(0, hash, equal);
        std::unordered_map<TNode, int64_t, Hasher, Equal> f(0, hash, equal);
        std::unordered_map<TNode, TNode, Hasher, Equal> cameFrom(0, hash, equal);
        for (const TNode& n : all) {
            g.insert_or_assign(n, unreached);
            f.insert_or_assign(n, unreached);
        }
        const auto valueOf = [&](const auto& map, const TNode& n) {
            auto it = map.find(n);
            return it != map.end() ? it->second : unreached;
        };

        open.push_back(start);
        inOpen.insert(start);
        g.insert_or_assign(start, 0);
        f.insert_or_assign(start, int64_t{table.H(start, goal)});

        while (!open.empty()) {
            std::size_t best = 0;
            for (std::size_t i = 1; i < open.size(); ++i)
                if (valueOf(f, open[i]) <= valueOf(f, open[best])) best = i;
            const TNode current = open[best];
            if (table.Equals(current, goal)) return Rebuild(cameFrom, current);
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
            inOpen.erase(current);
            closed.insert(current);

            for (const TNode& neighbor : table.GetNeighbors(current)) {
                if (closed.contains(neighbor)) continue;
                const int64_t tentative = valueOf(g, current) + table.G(current, neighbor);
                if (!inOpen.contains(neighbor)) {
                    open.push_back(neighbor);
                    inOpen.insert(neighbor);
                } else if (tentative >= valueOf(g, neighbor)) {
                    continue;
                }
                cameFrom.insert_or_assign(neighbor, current);
                g.insert_or_assign(neighbor, tentative);
                f.insert_or_assign(neighbor, tentative + table.H(neighbor, goal));
            }
        }
        return {start};
    }

private:
    template <typename TNode>
    struct HasherOf {
        const INodeTable<TNode>* table;
        std::size_t operator()(const TNode& n) const { return table->GetHashCode(n); }
    };
    template <typename TNode>
    struct EqualOf {
        const INodeTable<TNode>* table;
        bool operator()(const TNode& a, const TNode& b) const { return table->Equals(a, b); }
    };

    template <typename Map, typename TNode>
    static std::vector<TNode> Rebuild(const Map& cameFrom, TNode current) {
        std::vector<TNode> path{current};
        for (auto it = cameFrom.find(current); it != cameFrom.end(); it = cameFrom.find(current)) {
            current = it->second;
            path.push_back(current);
        }
        return {path.rbegin(), path.rend()};
    }
};

}  // namespace Velmo::Utilities
