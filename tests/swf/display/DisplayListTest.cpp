#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swf/display/DisplayTestDoubles.h"

namespace display_list_test {

using namespace gameswf;
using display_test::Log;
using display_test::RecordingCharacter;
using display_test::RecordingRenderHandler;
using display_test::ScopedRenderHandler;

class DisplayListTest : public ::testing::Test {
protected:
    smart_ptr<RecordingCharacter> make(const char* name, character* parent = nullptr, int id = 1)
    {
        return new RecordingCharacter(player_.get(), parent, name, &log_, id);
    }

    void add(display_list& list, character* ch, int depth, bool replace = false, uint16_t clipDepth = 0)
    {
        EXPECT_TRUE(list.add_display_object(ch, depth, replace, cxform(), matrix(), 0, clipDepth, 0));
    }

    static std::string order(const display_list& list)
    {
        std::string out;
        for (int i = 0; i < list.size(); ++i) {
            character* ch = list.get_character(i);
            out += std::string(out.empty() ? "" : " ") + ch->get_name().c_str() + "@" +
                   std::to_string(ch->get_depth());
        }
        return out;
    }

    smart_ptr<player> player_ = new player();
    Log log_;
};


TEST_F(DisplayListTest, LookupByDepthIsTheLowerBound)
{
    display_list list;
    EXPECT_EQ(list.find_display_index(5), 0);
    const int depths[] = {1, 3, 3, 7, 20};
    for (int i = 0; i < 5; ++i) {
        smart_ptr<RecordingCharacter> ch = make("c");
        add(list, ch.get(), depths[i]);
    }
    struct Case {
        int depth;
        int index;
    };
    const Case cases[] = {{-4, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 3}, {7, 3}, {8, 4}, {20, 4}, {21, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.find_display_index(c.depth), c.index) << c.depth;
    }
}

TEST_F(DisplayListTest, AddingKeepsDepthOrderAndHonoursTheReplaceFlag)
{
    display_list list;
    smart_ptr<RecordingCharacter> a = make("a");
    smart_ptr<RecordingCharacter> b = make("b");
    smart_ptr<RecordingCharacter> c = make("c");
    smart_ptr<RecordingCharacter> d = make("d");
    cxform cx;
    cx.m_[0][0] = 0.5f;
    const matrix m(1, 0, 40, 0, 1, 60);
    ASSERT_TRUE(list.add_display_object(a.get(), 5, false, cx, m, 0.25f, 9, 3));
    add(list, b.get(), 2);
    // The new character runs its first frame when it is placed.
    EXPECT_EQ(log_, (Log{"a:frame0", "b:frame0"}));
    EXPECT_EQ(a->get_cxform(), cx);
    EXPECT_EQ(a->get_matrix(), m);
    EXPECT_EQ(a->get_ratio(), 0.25f);
    EXPECT_EQ(a->get_clip_depth(), 9);
    EXPECT_EQ(a->get_blend_mode(), 3);
    EXPECT_EQ(order(list), "b@2 a@5");

    // Without the replace flag a taken depth keeps both, the new one first.
    add(list, c.get(), 5);
    EXPECT_EQ(order(list), "b@2 c@5 a@5");

    // With it the first entry at the depth leaves with its events before
    // the new one comes in.
    log_.clear();
    add(list, d.get(), 5, true);
    EXPECT_EQ(order(list), "b@2 d@5 a@5");
    EXPECT_EQ(log_, (Log{"c:onKillFocus", "c:onUnload", "d:frame0"}));
    EXPECT_EQ(c->get_depth(), 0);
    EXPECT_EQ(c->get_ref_count(), 1);
}

TEST_F(DisplayListTest, RemovalUnloadsTheDeepestDescendantsFirst)
{
    display_list list;
    smart_ptr<RecordingCharacter> outer = make("outer");
    smart_ptr<RecordingCharacter> inner1 = make("inner1", outer.get());
    smart_ptr<RecordingCharacter> inner2 = make("inner2", outer.get());
    smart_ptr<RecordingCharacter> leaf = make("leaf", inner2.get());
    smart_ptr<RecordingCharacter> other = make("other");
    add(inner2->children, leaf.get(), 1);
    add(outer->children, inner2.get(), 2);
    add(outer->children, inner1.get(), 1);
    add(list, outer.get(), 1);
    add(list, other.get(), 4);
    log_.clear();

    list.clear();
    EXPECT_EQ(log_, (Log{"inner1:onKillFocus", "inner1:onUnload", "leaf:onKillFocus", "leaf:onUnload",
                         "inner2:onKillFocus", "inner2:onUnload", "outer:onKillFocus", "outer:onUnload",
                         "other:onKillFocus", "other:onUnload"}));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(outer->children.empty());
    EXPECT_EQ(other->get_depth(), 0);

    // Destroying a list drops its entries without events.
    {
        display_list doomed;
        add(doomed, other.get(), 3);
        log_.clear();
    }
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(other->get_ref_count(), 1);
}

TEST_F(DisplayListTest, ReplaceKeepsOrTakesTheTransforms)
{
    display_list list;
    smart_ptr<RecordingCharacter> old = make("old");
    cxform oldCx;
    oldCx.m_[1][1] = 30;
    const matrix oldM(1, 0, 100, 0, 1, 100);
    ASSERT_TRUE(list.add_display_object(old.get(), 4, false, oldCx, oldM, 0, 0, 0));

    cxform newCx;
    newCx.m_[2][0] = 0.25f;
    const matrix newM(3, 0, 0, 0, 3, 0);
    struct Case {
        bool useCxform;
        bool useMatrix;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        smart_ptr<RecordingCharacter> fresh = make("fresh");
        list.replace_display_object(fresh.get(), 4, c.useCxform, newCx, c.useMatrix, newM, 0.5f, 7, 2);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.get_character(0), fresh.get());
        EXPECT_EQ(fresh->get_cxform(), c.useCxform ? newCx : oldCx);
        EXPECT_EQ(fresh->get_matrix(), c.useMatrix ? newM : oldM);
        EXPECT_EQ(fresh->get_ratio(), 0.5f);
        EXPECT_EQ(fresh->get_clip_depth(), 7);
        EXPECT_EQ(fresh->get_blend_mode(), 2);
        // Put the old placement back for the next case.
        list.replace_display_object(old.get(), 4, true, oldCx, true, oldM, 0, 0, 0);
    }

    // At a free depth the given transforms are used.
    smart_ptr<RecordingCharacter> lone = make("lone");
    list.replace_display_object(lone.get(), 9, false, newCx, false, newM, 0, 0, 0);
    EXPECT_EQ(order(list), "old@4 lone@9");
    EXPECT_EQ(lone->get_cxform(), newCx);
    EXPECT_EQ(lone->get_matrix(), newM);
}

TEST_F(DisplayListTest, MovesChangeOnlyWhatTheyCarry)
{
    display_list list;
    smart_ptr<RecordingCharacter> a = make("a");
    ASSERT_TRUE(list.add_display_object(a.get(), 2, false, cxform(), matrix(), 0.1f, 5, 1));
    cxform cx;
    cx.m_[3][0] = 0.5f;
    const matrix m(1, 0, 20, 0, 1, 20);

    // No entry at the depth: nothing happens.
    EXPECT_FALSE(list.move_display_object(3, true, cx, true, m, 0.9f, 4));
    EXPECT_EQ(a->get_ratio(), 0.1f);

    // Without the flags the transforms stay; ratio and blend always change,
    // the clip depth never.
    EXPECT_TRUE(list.move_display_object(2, false, cx, false, m, 0.75f, 4));
    EXPECT_EQ(a->get_cxform(), cxform::identity);
    EXPECT_EQ(a->get_matrix(), matrix::identity);
    EXPECT_EQ(a->get_ratio(), 0.75f);
    EXPECT_EQ(a->get_blend_mode(), 4);
    EXPECT_EQ(a->get_clip_depth(), 5);
    EXPECT_TRUE(list.move_display_object(2, true, cx, true, m, 0.5f, 0));
    EXPECT_EQ(a->get_cxform(), cx);
    EXPECT_EQ(a->get_matrix(), m);

    // An object that refuses timeline moves keeps everything.
    a->acceptsMoves = false;
    list.move_display_object(2, true, cxform(), true, matrix(), 0.0f, 9);
    EXPECT_EQ(a->get_cxform(), cx);
    EXPECT_EQ(a->get_ratio(), 0.5f);
    EXPECT_EQ(a->get_blend_mode(), 0);
}

TEST_F(DisplayListTest, RemovingByDepthAndId)
{
    struct Case {
        const char* label;
        int depth;
        int id;
        const char* left;
    };
    const Case cases[] = {
        {"first at the depth", 3, -1, "x@1 q@3 r@3"},
        {"first of the depth with the id", 3, 8, "x@1 p@3 r@3"},
        {"an id the depth does not hold", 3, 1, "x@1 p@3 q@3 r@3"},
        {"an id found only at another depth", 3, 5, "x@1 p@3 q@3 r@3"},
        {"an empty depth", 2, -1, "x@1 p@3 q@3 r@3"},
        {"past the last depth", 9, -1, "x@1 p@3 q@3 r@3"},
    };
    for (const Case& c : cases) {
        display_list list;
        smart_ptr<RecordingCharacter> x = make("x", nullptr, 5);
        smart_ptr<RecordingCharacter> p = make("p", nullptr, 7);
        smart_ptr<RecordingCharacter> q = make("q", nullptr, 8);
        smart_ptr<RecordingCharacter> r = make("r", nullptr, 8);
        add(list, x.get(), 1);
        add(list, r.get(), 3);
        add(list, q.get(), 3);
        add(list, p.get(), 3);
        list.remove_display_object(c.depth, c.id);
        EXPECT_EQ(order(list), c.left) << c.label;
    }
}

TEST_F(DisplayListTest, ClearExceptSwapAndChangeDepth)
{
    auto fill = [this](display_list& list, std::vector<smart_ptr<RecordingCharacter>>& keep) {
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            keep.push_back(make(names[i]));
            add(list, keep.back().get(), (i + 1) * 10);
        }
    };
    {
        display_list list;
        std::vector<smart_ptr<RecordingCharacter>> keep;
        fill(list, keep);
        list.clear_except({});
        EXPECT_TRUE(list.empty());
    }
    {
        display_list list;
        std::vector<smart_ptr<RecordingCharacter>> keep;
        fill(list, keep);
        list.clear_except({30, 10, 20});
        EXPECT_EQ(order(list), "a@10 b@20 c@30");
        list.clear_except({20, 99});
        EXPECT_EQ(order(list), "b@20");
    }
    {
        display_list list;
        std::vector<smart_ptr<RecordingCharacter>> keep;
        fill(list, keep);
        // The caller exchanges the depths first, the list the slots.
        keep[0]->set_depth(30);
        keep[2]->set_depth(10);
        list.swap_characters(keep[0].get(), keep[2].get());
        EXPECT_EQ(order(list), "c@10 b@20 a@30");
        smart_ptr<RecordingCharacter> stranger = make("stranger");
        list.swap_characters(keep[0].get(), stranger.get());
        EXPECT_EQ(order(list), "c@10 b@20 a@30");

        // A depth already in use keeps both, the moved one first, without
        // any event.
        log_.clear();
        list.change_character_depth(keep[2].get(), 20);
        EXPECT_EQ(order(list), "c@20 b@20 a@30");
        list.change_character_depth(keep[1].get(), 40);
        EXPECT_EQ(order(list), "c@20 a@30 b@40");
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(list.find_character(keep[1].get()), 2);
        EXPECT_EQ(list.find_character(stranger.get()), -1);
        EXPECT_EQ(list.find_character_by_name(swf_string("a")), keep[0].get());
        EXPECT_EQ(list.find_character_by_name(swf_string("A")), nullptr);
    }
}

TEST_F(DisplayListTest, KeyPressHandlersJoinAndLeaveTheRootsKeyListeners)
{
    static std::vector<std::string> hookLog;
    hookLog.clear();
    display_list::set_key_listener_hooks(
        [](root*, character* ch) { hookLog.push_back(std::string("add ") + ch->get_name().c_str()); },
        [](root*, character* ch) { hookLog.push_back(std::string("remove ") + ch->get_name().c_str()); });
    // The root is only passed on, never looked into.
    alignas(8) static char rootStandIn[8];
    root* fakeRoot = reinterpret_cast<root*>(rootStandIn);
    {
        display_list list;
        smart_ptr<RecordingCharacter> keys = make("keys");
        keys->keyPress = true;
        keys->fakeRoot = fakeRoot;
        smart_ptr<RecordingCharacter> plain = make("plain");
        plain->fakeRoot = fakeRoot;
        smart_ptr<RecordingCharacter> rootless = make("rootless");
        rootless->keyPress = true;
        add(list, keys.get(), 1);
        add(list, plain.get(), 2);
        add(list, rootless.get(), 3);
        list.clear();
    }
    display_list::set_key_listener_hooks(nullptr, nullptr);
    EXPECT_EQ(hookLog, (std::vector<std::string>{"add keys", "remove keys", "remove plain"}));
}

TEST_F(DisplayListTest, ClipTreesStopAtTheNestingLimit)
{
    // A chain of objects as deep as a clip tree may go, and one more.
    std::vector<smart_ptr<RecordingCharacter>> chain;
    chain.push_back(make("top"));
    for (int i = 1; i <= character::MAX_NESTING_DEPTH + 1; ++i) {
        chain.push_back(make("n", chain.back().get()));
    }
    display_list list;
    EXPECT_TRUE(list.add_display_object(chain[character::MAX_NESTING_DEPTH].get(), 1, false, cxform(), matrix(),
                                        0, 0, 0));
    log_.clear();
    EXPECT_FALSE(list.add_display_object(chain.back().get(), 2, false, cxform(), matrix(), 0, 0, 0));
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(list.add_display_object(nullptr, 3, false, cxform(), matrix(), 0, 0, 0));
}

TEST_F(DisplayListTest, SnapshotReusesTheCallersBuffer)
{
    display_list list;
    smart_ptr<RecordingCharacter> a = make("a");
    smart_ptr<RecordingCharacter> b = make("b");
    add(list, a.get(), 1);
    add(list, b.get(), 2);
    std::vector<smart_ptr<character>> buffer;
    buffer.reserve(8);
    const smart_ptr<character>* storage = buffer.data();
    list.snapshot(&buffer);
    ASSERT_EQ(buffer.size(), 2u);
    EXPECT_EQ(buffer[0], a.get());
    EXPECT_EQ(buffer[1], b.get());
    // The snapshot holds its own references: the walk survives removals.
    list.clear();
    EXPECT_EQ(a->get_ref_count(), 2);
    list.snapshot(&buffer);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(buffer.data(), storage);
    EXPECT_EQ(a->get_ref_count(), 1);
}

TEST_F(DisplayListTest, ClipLayersEmitMaskCallsInOrder)
{
    struct Entry {
        const char* name;
        int depth;
        uint16_t clipDepth;
        bool visible;
    };
    struct Case {
        const char* label;
        std::vector<Entry> entries;
        Log calls;
    };
    const Case cases[] = {
        {"a mask over the next two depths",
         {{"m", 1, 3, true}, {"a", 2, 0, true}, {"b", 3, 0, true}, {"c", 4, 0, true}},
         {"begin_submit_mask", "draw:m", "end_submit_mask", "draw:a", "draw:b", "disable_mask", "draw:c"}},
        {"a mask still open after the last entry",
         {{"a", 1, 0, true}, {"m", 2, 9, true}, {"b", 5, 0, true}},
         {"draw:a", "begin_submit_mask", "draw:m", "end_submit_mask", "draw:b", "disable_mask"}},
        {"an invisible mask clips nothing",
         {{"m", 1, 3, false}, {"a", 2, 0, true}, {"b", 4, 0, true}},
         {"draw:a", "draw:b"}},
        {"hidden entries are skipped under a mask",
         {{"m", 1, 3, true}, {"a", 2, 0, false}, {"b", 3, 0, true}},
         {"begin_submit_mask", "draw:m", "end_submit_mask", "draw:b", "disable_mask"}},
        {"a second mask opens while the first is active",
         {{"m", 1, 5, true}, {"n", 2, 3, true}, {"a", 3, 0, true}, {"b", 6, 0, true}},
         {"begin_submit_mask", "draw:m", "end_submit_mask", "begin_submit_mask", "draw:n", "end_submit_mask",
          "draw:a", "disable_mask", "draw:b"}},
        {"a mask over nothing",
         {{"m", 1, 1, true}, {"a", 2, 0, true}},
         {"begin_submit_mask", "draw:m", "end_submit_mask", "disable_mask", "draw:a"}},
    };
    RecordingRenderHandler handler(&log_);
    for (const Case& c : cases) {
        display_list list;
        std::vector<smart_ptr<RecordingCharacter>> keep;
        for (const Entry& e : c.entries) {
            keep.push_back(make(e.name));
            keep.back()->set_visible(e.visible);
            add(list, keep.back().get(), e.depth, false, e.clipDepth);
        }
        log_.clear();
        {
            ScopedRenderHandler installed(&handler);
            list.display();
        }
        EXPECT_EQ(log_, c.calls) << c.label;

        // Without a render handler the entries still draw, with no mask
        // calls.
        log_.clear();
        ScopedRenderHandler none(nullptr);
        list.display();
        for (const std::string& call : log_) {
            EXPECT_EQ(call.rfind("draw:", 0), 0u) << c.label << ": " << call;
        }
    }
}

}  // namespace display_list_test
