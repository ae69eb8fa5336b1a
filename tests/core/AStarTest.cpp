/*
 * Runs the A* search on small grids drawn as text and checks the path it returns, its cost and the
 * errors it raises. Grid plays the node table: the search asks it for cells, neighbours, step
 * costs and the estimate, and the tests then use the same grid to verify the result independently
 * of the search. A path holds both ends; a goal that can't be reached yields the start alone, and
 * an end that is no open cell raises an exception.
 */
#include "core/Utilities/AStar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Utilities {
namespace {

using Cell = std::pair<int, int>;  // row, column

// '#' is a wall, a digit is the cost of stepping onto the cell, anything else costs 1.
class Grid final : public AStar::INodeTable<Cell> {
public:
    // Needs at least one row, and rows of equal length, because the width is read from the first
    // row alone.
    explicit Grid(std::vector<std::string> rows) : m_Rows(std::move(rows)) {}

    // Walls are left out, so a wall is as much outside the table as a cell beyond the edge.
    std::vector<Cell> All() const override {
        std::vector<Cell> cells;
        for (int r = 0; r < Height(); ++r)
            for (int c = 0; c < Width(); ++c)
                if (Open({r, c})) cells.push_back({r, c});
        return cells;
    }
    // Row distance plus column distance. It never exceeds the true cost as long as each step costs
    // at least 1, which holds for the grids below; a '0' cell would break that.
    int32_t H(const Cell& a, const Cell& b) const override {
        return std::abs(a.first - b.first) + std::abs(a.second - b.second);
    }
    // Only the cell being entered matters: stepping onto '9' costs 9, stepping off it costs
    // whatever the next cell asks.
    int32_t G(const Cell&, const Cell& to) const override {
        const char ch = At(to);
        return ch >= '0' && ch <= '9' ? ch - '0' : 1;
    }
    // There are no diagonal steps, which is why ExpectConnected can demand a distance of exactly
    // 1.
    std::vector<Cell> GetNeighbors(const Cell& cell) const override {
        std::vector<Cell> result;
        for (const Cell& d : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}}) {
            const Cell n{cell.first + d.first, cell.second + d.second};
            if (Open(n)) result.push_back(n);
        }
        return result;
    }
    bool Equals(const Cell& a, const Cell& b) const override { return a == b; }
    // Equal cells give equal hashes, as Equals requires. Cells differ in hash while columns stay
    // below 1000: (2, 3) gives 2003.
    std::size_t GetHashCode(const Cell& c) const override {
        return static_cast<std::size_t>(c.first * 1000 + c.second);
    }

    bool Open(const Cell& c) const {
        // The bounds come first because At indexes without a check.
        return c.first >= 0 && c.first < Height() && c.second >= 0 && c.second < Width() && At(c) != '#';
    }
    Cell Find(char ch) const {
        for (int r = 0; r < Height(); ++r)
            for (int c = 0; c < Width(); ++c)
                if (m_Rows[r][c] == ch) return {r, c};
        // No cell has this position, so Open rejects it.
        return {-1, -1};
    }
    int64_t Cost(const std::vector<Cell>& path) const {
        int64_t total = 0;
        // Starts at 1 because the start cell is never paid for. In "S9G" the straight way costs 9
        // + 1 = 10.
        for (size_t i = 1; i < path.size(); ++i) total += G(path[i - 1], path[i]);
        return total;
    }

private:
    int Height() const { return static_cast<int>(m_Rows.size()); }
    int Width() const { return static_cast<int>(m_Rows[0].size()); }
    char At(const Cell& c) const { return m_Rows[c.first][c.second]; }
    std::vector<std::string> m_Rows;
};

// Every step moves to an open neighbour.
void ExpectConnected(const Grid& grid, const std::vector<Cell>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(grid.Open(path[i]));
        if (i > 0) {
            // Rejects a repeated cell (distance 0) as well as a diagonal or a jump (2 or more).
            EXPECT_EQ(grid.H(path[i - 1], path[i]), 1) << "step " << i;
        }
    }
}

// The length counts cells, the start included, so with unit steps it is one more than the cost.
TEST(AStarTest, FindsTheCheapestPathOnSmallGrids) {
    struct Case {
        std::vector<std::string> rows;
        int64_t cost;
        size_t length;
    };
    const Case cases[] = {
        {{"S.G"}, 2, 3},
        {{"S..", ".#.", "..G"}, 4, 5},
        // The straight way through the swamp costs 10; the detour costs 4.
        {{"S9G", "..."}, 4, 5},
        {{"S..#....", ".#.#.##.", ".#...#..", ".####.#.", "......#G"}, 15, 16},
        // A maze whose only way leads away from the goal first.
        {{"S#G", ".#.", "..."}, 6, 7},
    };
    for (const Case& c : cases) {
        const Grid grid(c.rows);
        const Cell start = grid.Find('S');
        const Cell goal = grid.Find('G');
        const auto path = AStar::F(grid, start, goal);
        // Has to stop the test here, since front and back of an empty path are undefined.
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), start);
        EXPECT_EQ(path.back(), goal);
        ExpectConnected(grid, path);
        EXPECT_EQ(grid.Cost(path), c.cost) << c.rows[0];
        EXPECT_EQ(path.size(), c.length) << c.rows[0];
    }
}

TEST(AStarTest, UnreachableOrTrivialGoalsGiveTheStartAlone) {
    // The walls leave the goal only the cells above and below it, cut off from the start's side.
    const Grid walled({"S.#.", "..#G", "###."});
    const Cell start = walled.Find('S');
    EXPECT_EQ(AStar::F(walled, start, walled.Find('G')), std::vector<Cell>{start});
    EXPECT_EQ(AStar::F(walled, start, start), std::vector<Cell>{start});
}

TEST(AStarTest, EndsOutsideTheTableAreRefused) {
    // Cell (0, 1) is a wall and (5, 5) lies off the grid; both must be refused in the same way.
    const Grid grid({"S#", ".G"});
    struct Case {
        Cell start, goal;
        const char* message;
        const char* param;
    };
    const Case cases[] = {
        {{0, 1}, {1, 1}, "start node not in data table.", "start"},
        {{5, 5}, {1, 1}, "start node not in data table.", "start"},
        {{0, 0}, {0, 1}, "goal node not in data table.", "goal"},
    };
    for (const Case& c : cases) {
        try {
            AStar::F(grid, c.start, c.goal);
            // Reached only if nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.ParamName(), c.param);
        }
    }
}

}  // namespace
}  // namespace Velmo::Utilities
