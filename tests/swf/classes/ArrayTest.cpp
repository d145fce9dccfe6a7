#include "swf/classes/as_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SwfWriter/SwfMovie.h"
#include "swf/SwfMovieLoad.h"
#include "swf/display/sprite_instance.h"
#include "swf/root.h"
#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"

namespace array_test {

using namespace gameswf;

// Calls a native routine as a script would: arguments pushed last to first,
// argument 0 on top.
as_value arrayCall(as_c_function_ptr routine, as_object* self, const std::vector<as_value>& args)
{
    as_environment env(nullptr);
    for (size_t i = args.size(); i > 0; --i)
        env.push(args[i - 1]);
    as_value thisValue(self);
    as_value result;
    call_record fn(&result, self, thisValue, &env, int(args.size()), env.get_top_index());
    routine(fn);
    return result;
}

// An array holding the elements (one element is pushed: the constructor
// reads a single argument as a count).
smart_ptr<as_array> arrayOf(const std::vector<as_value>& elements)
{
    if (elements.size() == 1) {
        smart_ptr<as_array> a(new as_array(nullptr));
        a->push_value(elements[0]);
        return a;
    }
    as_value made = arrayCall(as_global_array_ctor, nullptr, elements);
    return smart_ptr<as_array>(static_cast<as_array*>(made.to_object()));
}

smart_ptr<as_array> arrayOfCount(const as_value& count)
{
    as_value made = arrayCall(as_global_array_ctor, nullptr, {count});
    return smart_ptr<as_array>(static_cast<as_array*>(made.to_object()));
}

// The elements in index order, as "join" with "," gives them.
std::string arrayJoined(as_array* a)
{
    return arrayCall(as_array_join, a, {as_value(",")}).to_string().c_str();
}

std::string arrayValueText(const as_value& v)
{
    if (v.is_undefined())
        return "(undefined)";
    as_object* obj = v.to_object();
    if (obj != nullptr && obj->is(AS_ARRAY))
        return "[" + arrayJoined(static_cast<as_array*>(obj)) + "]";
    return v.to_string().c_str();
}

as_value arrayText(const char* s)
{
    return as_value(s);
}

TEST(ArrayTest, ConstructorFormsByArgumentCount)
{
    smart_ptr<as_array> three = arrayOfCount(as_value(3));
    EXPECT_EQ(three->element_count(), 3);
    EXPECT_EQ(arrayJoined(three.get()), "undefined,undefined,undefined");
    EXPECT_EQ(arrayOfCount(arrayText("a"))->element_count(), 0);
    EXPECT_EQ(arrayOfCount(as_value(-4))->element_count(), 0);
    EXPECT_EQ(arrayJoined(arrayOf({as_value(1), as_value(2)}).get()), "1,2");
    EXPECT_EQ(arrayOf({})->element_count(), 0);

    // InitArray: the count and then the elements come off the operand stack.
    as_environment env(nullptr);
    env.push(arrayText("y"));
    env.push(arrayText("x"));
    env.push(as_value(2));
    as_value result;
    as_value none;
    call_record fn(&result, nullptr, none, &env, -1, -1);
    as_global_array_ctor(fn);
    ASSERT_NE(result.to_object(), nullptr);
    EXPECT_EQ(arrayJoined(static_cast<as_array*>(result.to_object())), "x,y");
    EXPECT_EQ(env.height(), 0);
    // A count beyond the table limit gives an empty array and still takes
    // the values off the stack.
    env.push(arrayText("below"));
    env.push(arrayText("z"));
    env.push(as_value(5.0e9));
    as_global_array_ctor(fn);
    EXPECT_EQ(static_cast<as_array*>(result.to_object())->element_count(), 0);
    EXPECT_EQ(env.height(), 0);

    // Methods and "length" are not enumerated; "length" reads the count.
    smart_ptr<as_array> a = arrayOf({as_value(1), as_value(2)});
    as_value length;
    ASSERT_TRUE(a->get_member("LENGTH", &length));
    EXPECT_EQ(length.to_number(), 2);
    as_environment stack(nullptr);
    a->enumerate(&stack.stack());
    EXPECT_EQ(stack.height(), 2);
    EXPECT_TRUE(a->is(AS_ARRAY));
    EXPECT_TRUE(a->is(AS_OBJECT));
    EXPECT_FALSE(a->is(AS_FUNCTION));
}

TEST(ArrayTest, TextOrdersNamesWithoutRegardToCaseWhileJoinUsesIndexes)
{
    std::vector<as_value> elements;
    for (int i = 0; i <= 10; ++i)
        elements.emplace_back(i);
    smart_ptr<as_array> a = arrayOf(elements);
    EXPECT_STREQ(a->to_string(), "0,1,10,2,3,4,5,6,7,8,9");
    EXPECT_EQ(arrayValueText(arrayCall(as_array_tostring, a.get(), {})), "0,1,10,2,3,4,5,6,7,8,9");
    EXPECT_EQ(arrayJoined(a.get()), "0,1,2,3,4,5,6,7,8,9,10");
    EXPECT_EQ(arrayCall(as_array_join, a.get(), {}).is_undefined(), true);

    smart_ptr<as_array> empty = arrayOf({});
    EXPECT_EQ(arrayValueText(arrayCall(as_array_join, empty.get(), {arrayText("-")})), "");

    // A named member counts as an element: join reads one index more.
    smart_ptr<as_array> named = arrayOf({arrayText("a")});
    named->set_member("Foo", arrayText("f"));
    EXPECT_EQ(named->element_count(), 2);
    EXPECT_EQ(arrayValueText(arrayCall(as_array_join, named.get(), {arrayText("|")})), "a|undefined");
    EXPECT_STREQ(named->to_string(), "a,f");
    // Names order without regard to case: a before B, though "B" < "a" in bytes.
    smart_ptr<as_array> cased = arrayOf({});
    cased->set_member("B", arrayText("upper"));
    cased->set_member("a", arrayText("lower"));
    EXPECT_STREQ(cased->to_string(), "lower,upper");
}

TEST(ArrayTest, MethodsAsATableOfInputsAndResults)
{
    struct Case {
        std::vector<as_value> elements;
        as_c_function_ptr method;
        std::vector<as_value> args;
        std::string result;
        std::string after;
    };
    const as_value a = arrayText("a"), b = arrayText("b"), c = arrayText("c"), B = arrayText("B");
    const Case cases[] = {
        {{}, as_array_push, {as_value(1), as_value(2)}, "1", "1"},
        {{a}, as_array_push, {}, "1", "a"},
        {{as_value(1), as_value(2), as_value(3)}, as_array_pop, {}, "3", "1,2"},
        {{}, as_array_pop, {}, "(undefined)", ""},
        {{as_value(1), as_value(2), as_value(3)}, as_array_shift, {}, "1", "2,3"},
        {{}, as_array_shift, {}, "(undefined)", ""},
        {{}, as_array_unshift, {as_value(5)}, "0", ""},
        {{as_value(1)}, as_array_unshift, {as_value(5)}, "2", "5,1"},
        {{as_value(1)}, as_array_unshift, {as_value(7), as_value(9)}, "3", "7,9,1"},
        {{a, b, c}, as_array_slice, {as_value(1)}, "[b,c]", "a,b,c"},
        {{a, b, c}, as_array_slice, {as_value(-2), as_value(-1)}, "[b]", "a,b,c"},
        {{a, b, c}, as_array_slice, {}, "[a,b,c]", "a,b,c"},
        {{a, b, c}, as_array_slice, {as_value(2), as_value(1)}, "[]", "a,b,c"},
        {{a}, as_array_concat, {}, "(undefined)", "a"},
        {{a}, as_array_concat, {b, c}, "[a,b,c]", "a"},
        {{a, b, c}, as_array_splice, {as_value(1), as_value(5), as_value(9)}, "[b,c]", "a"},
        {{a, b}, as_array_splice, {as_value(0), as_value(1), as_value(9)}, "[a]", "9,b"},
        {{a, b, c}, as_array_splice, {as_value(1)}, "[b,c]", "a"},
        {{a, b}, as_array_splice, {as_value(2)}, "(undefined)", "a,b"},
        {{a, b}, as_array_splice, {as_value(-1)}, "(undefined)", "a,b"},
        {{a, b}, as_array_splice, {}, "(undefined)", "a,b"},
        {{b, a, B}, as_array_sort, {}, "(undefined)", "B,a,b"},
        {{b, a, B}, as_array_sort, {as_value(AS_ARRAY_DESCENDING)}, "(undefined)", "b,a,B"},
        {{b, a, B}, as_array_sort, {as_value(AS_ARRAY_CASEINSENSITIVE)}, "(undefined)", "B,a,b"},
        {{as_value(10), as_value(9), as_value(100)}, as_array_sort, {as_value(AS_ARRAY_NUMERIC)}, "(undefined)",
         "10,100,9"},
        {{arrayText("ab"), a, arrayText("")}, as_array_sort, {}, "(undefined)", ",a,ab"},
        {{a, b}, as_array_length, {}, "2", "a,b"},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        const Case& k = cases[i];
        smart_ptr<as_array> arr = arrayOf(k.elements);
        const as_value result = arrayCall(k.method, arr.get(), k.args);
        EXPECT_EQ(arrayValueText(result), k.result) << "case " << i;
        EXPECT_EQ(arrayJoined(arr.get()), k.after) << "case " << i;
    }
}

TEST(ArrayTest, ArrayArgumentsSpreadAndOtherObjectsAreLeftAlone)
{
    smart_ptr<as_array> inner = arrayOf({as_value(7), as_value(8)});
    smart_ptr<as_array> a = arrayOf({as_value(1)});
    EXPECT_EQ(arrayCall(as_array_unshift, a.get(), {as_value(inner.get()), as_value(9)}).to_number(), 4);
    EXPECT_EQ(arrayJoined(a.get()), "7,8,9,1");

    EXPECT_EQ(arrayValueText(arrayCall(as_array_concat, a.get(), {as_value(inner.get()), as_value(5)})),
              "[7,8,9,1,7,8,5]");
    smart_ptr<as_array> spliced = arrayOf({arrayText("a"), arrayText("b"), arrayText("c")});
    arrayCall(as_array_splice, spliced.get(), {as_value(1), as_value(1), as_value(inner.get())});
    EXPECT_EQ(arrayJoined(spliced.get()), "a,7,8,c");

    // "pop" reads the index text of count - 1: an array whose only element
    // is named foo has none under "0".
    smart_ptr<as_array> named = arrayOf({});
    named->set_member("foo", arrayText("x"));
    EXPECT_TRUE(arrayCall(as_array_pop, named.get(), {}).is_undefined());
    EXPECT_EQ(named->element_count(), 1);

    // Called on something that is no array, every method does nothing.
    smart_ptr<as_object> plain(new as_object(nullptr));
    for (as_c_function_ptr m : {as_array_join, as_array_push, as_array_pop, as_array_shift, as_array_sort,
                                as_array_splice, as_array_slice, as_array_concat, as_array_unshift})
        EXPECT_TRUE(arrayCall(m, plain.get(), {as_value(1), as_value(1)}).is_undefined());
    EXPECT_EQ(plain->member_count(), 0u);
}

TEST(ArrayTest, ComparatorWithoutAPlayerOrRootLeavesTheArrayUnchanged)
{
    smart_ptr<as_array> a = arrayOf({arrayText("b"), arrayText("a")});
    as_value comparator(as_array_length);
    arrayCall(as_array_sort, a.get(), {comparator});
    EXPECT_EQ(arrayJoined(a.get()), "b,a");

    smart_ptr<player> p(new player());
    smart_ptr<as_array> owned(new as_array(p.get()));
    owned->push_value(arrayText("b"));
    owned->push_value(arrayText("a"));
    arrayCall(as_array_sort, owned.get(), {comparator, as_value(AS_ARRAY_DESCENDING)});
    EXPECT_EQ(arrayJoined(owned.get()), "b,a");
}

// Sorting with a comparator through a live root: the player of the array
// has an active root whose movie's environment the comparator runs in.
struct ArrayComparatorTest : ::testing::Test {
    void SetUp() override
    {
        install_clip_makers();
        player_ = new player();
        swfwriter::Movie m;
        m.showFrame();
        def_ = swf_movie_bytes::readMovie(m.bytes(), player_.get(), "array-sort.swf");
        ASSERT_TRUE(def_->is_load_complete());
        root_ = def_->make_root();
        ASSERT_TRUE(root_ != nullptr);
        player_->set_active_root(root_.get());
        s_calls.clear();
        s_fixture = this;
    }
    void TearDown() override
    {
        s_fixture = nullptr;
        root_ = nullptr;
        def_ = nullptr;
        player_ = nullptr;
    }

    smart_ptr<as_array> numbers(const std::vector<double>& values)
    {
        smart_ptr<as_array> a(new as_array(player_.get()));
        for (double v : values)
            a->push_value(as_value(v));
        return a;
    }
    as_value comparator(as_c_function_ptr routine) { return as_value(new as_c_function(player_.get(), routine)); }

    // Arguments 0 and 1 minus each other; records the pair, whether this is
    // an array and whether the environment is the root movie's.
    static void compareNumbers(const call_record& fn)
    {
        const bool inRootMovie = s_fixture->root_ != nullptr &&
                                 fn.env == s_fixture->root_->get_root_movie()->get_environment();
        s_calls.push_back({fn.arg(0).to_number(), fn.arg(1).to_number(), fn.this_ptr != nullptr && inRootMovie});
        fn.result->set_number(fn.arg(0).to_number() - fn.arg(1).to_number());
    }
    // As compareNumbers, and the root is dropped at the first call.
    static void compareDroppingTheRoot(const call_record& fn)
    {
        s_fixture->player_->set_active_root(nullptr);
        s_fixture->root_ = nullptr;
        fn.result->set_number(fn.arg(0).to_number() - fn.arg(1).to_number());
    }

    struct Call {
        double a, b;
        bool thisAndEnvironment;
    };
    static std::vector<Call> s_calls;
    static ArrayComparatorTest* s_fixture;

    smart_ptr<player> player_;
    smart_ptr<movie_def_impl> def_;
    smart_ptr<root> root_;
};
std::vector<ArrayComparatorTest::Call> ArrayComparatorTest::s_calls;
ArrayComparatorTest* ArrayComparatorTest::s_fixture = nullptr;

TEST_F(ArrayComparatorTest, ComparatorOrdersTheElementsInEitherDirection)
{
    struct Case {
        std::vector<double> input;
        int flags;
        const char* sorted;
    };
    for (const Case& c : std::vector<Case>{{{3, 1, 2}, 0, "1,2,3"},
                                           {{3, 1, 2}, AS_ARRAY_DESCENDING, "3,2,1"},
                                           {{10, 9, 100, -1}, 0, "-1,9,10,100"},
                                           {{2, 2, 1}, 0, "1,2,2"},
                                           {{5}, 0, "5"}}) {
        s_calls.clear();
        smart_ptr<as_array> a = numbers(c.input);
        // Flags and comparator in either order.
        arrayCall(as_array_sort, a.get(), {as_value(c.flags), comparator(compareNumbers)});
        EXPECT_EQ(arrayJoined(a.get()), c.sorted);
        smart_ptr<as_array> b = numbers(c.input);
        arrayCall(as_array_sort, b.get(), {comparator(compareNumbers), as_value(c.flags)});
        EXPECT_EQ(arrayJoined(b.get()), c.sorted);
        for (const Call& call : s_calls)
            EXPECT_TRUE(call.thisAndEnvironment);
    }
    // Argument 0 is the element at the lower position: the first call of
    // [3, 1, 2] compares 3 with 1.
    s_calls.clear();
    smart_ptr<as_array> a = numbers({3, 1, 2});
    arrayCall(as_array_sort, a.get(), {comparator(compareNumbers)});
    ASSERT_FALSE(s_calls.empty());
    EXPECT_EQ(s_calls[0].a, 3);
    EXPECT_EQ(s_calls[0].b, 1);
}

TEST_F(ArrayComparatorTest, RootGoneLeavesTheArrayUnchangedAndDroppedMidwayEndsTheSortSafely)
{
    smart_ptr<as_array> a = numbers({3, 1, 2});
    player_->set_active_root(nullptr);
    arrayCall(as_array_sort, a.get(), {comparator(compareNumbers)});
    EXPECT_EQ(arrayJoined(a.get()), "3,1,2");

    // A root released while it is active: the player's weak reference reads none.
    player_->set_active_root(root_.get());
    root_ = nullptr;
    arrayCall(as_array_sort, a.get(), {comparator(compareNumbers)});
    EXPECT_EQ(arrayJoined(a.get()), "3,1,2");
    EXPECT_TRUE(s_calls.empty());

    // The comparator itself drops the root: the sort keeps the movie it
    // started with until it ends, and the array holds its elements.
    root_ = def_->make_root();
    player_->set_active_root(root_.get());
    smart_ptr<as_array> b = numbers({4, 3, 2, 1});
    arrayCall(as_array_sort, b.get(), {comparator(compareDroppingTheRoot)});
    EXPECT_EQ(root_, nullptr);
    EXPECT_EQ(b->element_count(), 4);
    EXPECT_EQ(arrayJoined(b.get()), "1,2,3,4");
}

// Runaway work on arrays ends, logs one line and leaves the next run alone.
struct ArrayBudgetTest : ::testing::Test {
    void SetUp() override
    {
        execution_budget::set_log_sink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { execution_budget::set_log_sink(nullptr); }
    std::vector<std::string> lines;
};

TEST_F(ArrayBudgetTest, EndlessSortOfALargeArrayEndsOnceTheWorkIsSpent)
{
    script_limits limits;
    limits.workUnits = 200000;
    smart_ptr<as_array> big;
    {
        execution_budget::run run(limits, "array-budget-sort");
        big = arrayOfCount(as_value(20000));
        EXPECT_EQ(big->element_count(), 20000);
        // 20000 elements need 2e8 comparisons: far beyond the budget.
        arrayCall(as_array_sort, big.get(), {});
        EXPECT_TRUE(execution_budget::current().stopped());
        arrayCall(as_array_sort, big.get(), {});
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("array-budget-sort"), std::string::npos);
    {
        execution_budget::run run(limits, "array-budget-sort");
        smart_ptr<as_array> small = arrayOf({arrayText("b"), arrayText("a")});
        arrayCall(as_array_sort, small.get(), {});
        EXPECT_EQ(arrayJoined(small.get()), "a,b");
        EXPECT_FALSE(execution_budget::current().stopped());
    }
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ArrayBudgetTest, ArrayHoldingItselfEndsItsTextAtTheDepthLimit)
{
    {
        execution_budget::run run(script_limits(), "array-budget-self");
        smart_ptr<as_array> a = arrayOf({as_value(1)});
        a->set_member("1", as_value(a.get()));
        a->to_string();
        EXPECT_TRUE(execution_budget::current().stopped());
        a->delete_own_member("1");
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("call depth"), std::string::npos);
    {
        execution_budget::run run(script_limits(), "array-budget-self");
        smart_ptr<as_array> a = arrayOf({as_value(1), as_value(2)});
        EXPECT_STREQ(a->to_string(), "1,2");
    }
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ArrayBudgetTest, HugeCountsGiveAnEmptyArray)
{
    {
        execution_budget::run run(script_limits(), "array-budget-length");
        EXPECT_EQ(arrayOfCount(as_value(1.0e9))->element_count(), 0);
        smart_ptr<as_array> a = arrayOf({as_value(1), as_value(2)});
        // Lengths within the limit leave the elements; a huge one empties.
        a->set_member("length", as_value(1));
        EXPECT_EQ(a->element_count(), 2);
        a->set_member("length", as_value(4.0e12));
        EXPECT_EQ(a->element_count(), 0);
        EXPECT_FALSE(execution_budget::current().stopped());
        a->push_value(as_value(3));
        EXPECT_EQ(arrayJoined(a.get()), "3");
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("table entries"), std::string::npos);
    {
        execution_budget::run run(script_limits(), "array-budget-length");
        EXPECT_EQ(arrayOfCount(as_value(5))->element_count(), 5);
    }
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace array_test
