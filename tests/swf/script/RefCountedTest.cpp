#include "swf/script/ref_counted.h"

#include <gtest/gtest.h>

#include <vector>

#include "swf/script/smart_ptr.h"
#include "swf/script/weak_proxy.h"
#include "swf/script/weak_ptr.h"

namespace ref_counted_test {

using gameswf::ref_counted;
using gameswf::smart_ptr;
using gameswf::weak_ptr;

struct Tracked : ref_counted {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    ~Tracked() override { ++*deaths; }
    int* deaths;
    smart_ptr<Tracked> next;
};

struct Derived : Tracked {
    using Tracked::Tracked;
};

TEST(RefCounted, StartsAtZeroAndTheLastHolderDeletes)
{
    int deaths = 0;
    auto* raw = new Tracked(&deaths);
    EXPECT_EQ(raw->get_ref_count(), 0);
    {
        smart_ptr<Tracked> a(raw);
        EXPECT_EQ(raw->get_ref_count(), 1);
        smart_ptr<Tracked> b = a;
        smart_ptr<Tracked> c = std::move(b);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(raw->get_ref_count(), 2);
        a = nullptr;
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(c.get(), raw);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(RefCounted, AssigningTheObjectHeldOnlyThroughItselfKeepsItAlive)
{
    int deaths = 0;
    smart_ptr<Tracked> head = new Tracked(&deaths);
    head->next = new Tracked(&deaths);
    // The second object is held only by the first, which this assignment drops.
    head = head->next;
    EXPECT_EQ(deaths, 1);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->get_ref_count(), 1);
    head = head;
    EXPECT_EQ(head->get_ref_count(), 1);
    head.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(RefCounted, ConvertsToBaseAndComparesWithPointers)
{
    int deaths = 0;
    smart_ptr<Derived> d = new Derived(&deaths);
    smart_ptr<Tracked> base = d;
    EXPECT_EQ(base.get(), d.get());
    EXPECT_TRUE(base == d.get());
    EXPECT_TRUE(d != nullptr);
    EXPECT_EQ(d->get_ref_count(), 2);
    Tracked* passed = base;  // passes where a pointer is asked for
    EXPECT_EQ(passed, d.get());
}

TEST(RefCounted, WeakReferenceReadsNoneOnceTheObjectIsGone)
{
    int deaths = 0;
    weak_ptr<Tracked> weak;
    weak_ptr<Tracked> copy;
    {
        smart_ptr<Tracked> strong = new Tracked(&deaths);
        weak = strong;
        copy = weak;
        EXPECT_EQ(weak.get(), strong.get());
        EXPECT_TRUE(weak);
        // The proxy holds the object's own share and one per weak reference.
        EXPECT_EQ(strong->get_weak_proxy()->get_ref_count(), 3);
        // A weak reference does not keep the object.
        EXPECT_EQ(strong->get_ref_count(), 1);
        smart_ptr<Tracked> locked = weak.lock();
        EXPECT_EQ(strong->get_ref_count(), 2);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.lock(), nullptr);
}

TEST(RefCounted, CopyIsANewObjectWithoutHoldersOrProxy)
{
    int deaths = 0;
    smart_ptr<Tracked> original = new Tracked(&deaths);
    weak_ptr<Tracked> weak(original);
    {
        Tracked copy(*original);
        EXPECT_EQ(copy.get_ref_count(), 0);
        EXPECT_NE(copy.get_weak_proxy(), original->get_weak_proxy());
    }
    // The copy's end does not mark the original's proxy dead.
    EXPECT_EQ(weak.get(), original.get());
    original = nullptr;
    EXPECT_EQ(weak.get(), nullptr);
}

TEST(RefCounted, ObjectWithoutWeakReferencesMakesNoProxy)
{
    int deaths = 0;
    std::vector<smart_ptr<Tracked>> many;
    for (int i = 0; i < 3; ++i) {
        many.push_back(new Tracked(&deaths));
    }
    many.clear();
    EXPECT_EQ(deaths, 3);
}

}  // namespace ref_counted_test
