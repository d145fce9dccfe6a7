#include "data/Area.h"
#include "data/TableReleaser.h"
#include "data/World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tablereleasertest {

// Notes the thread that destroys it.
struct Probe {
    explicit Probe(std::atomic<std::thread::id>* where) : where(where) {}
    ~Probe() { where->store(std::this_thread::get_id()); }
    std::atomic<std::thread::id>* where;
};

} // namespace tablereleasertest

// A replaced table is freed on the releasing thread, not by the one that
// stored its successor; more tables than the queue holds still all go.
TEST(TableReleaser, FreesOffTheCallingThread)
{
    TableReleaser& releaser = TableReleaser::instance();
    std::atomic<std::thread::id> where{std::this_thread::get_id()};
    releaser.release(std::make_shared<tablereleasertest::Probe>(&where));
    releaser.release(nullptr);
    releaser.drain();
    EXPECT_NE(where.load(), std::this_thread::get_id());

    const size_t before = releaser.releasedCount();
    for (size_t i = 0; i < TableReleaser::MaxPending * 3; ++i)
        releaser.releaseValue(std::vector<int>(1000, int(i)));
    releaser.drain();
    EXPECT_EQ(releaser.releasedCount() - before, TableReleaser::MaxPending * 3);

    // A World setter hands the table it replaces over.
    World& world = World::instance();
    world.setAreas({{1, Area()}, {2, Area()}});
    releaser.drain();
    const size_t stored = releaser.releasedCount();
    world.setAreas({{3, Area()}});
    releaser.drain();
    EXPECT_EQ(releaser.releasedCount(), stored + 1);
    EXPECT_EQ(world.getAreas().size(), 1u);
    EXPECT_EQ(world.getAreas().count(3), 1u);
    world.setAreas({});
}
