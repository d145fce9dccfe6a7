// Script object members and value conversions: member get and set on objects
// of 10, 100 and 1,000 members named in mixed case, and number texts both
// ways.

#include "swf/script/as_object.h"
#include "swf/script/as_value.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using gameswf::as_object;
using gameswf::as_value;
using gameswf::smart_ptr;
using gameswf::swf_string;

namespace {

// "Member_7", read back as "mEMBER_7".
std::vector<swf_string> memberNames(int count, bool flipCase)
{
    std::vector<swf_string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = "Member_" + std::to_string(i);
        if (flipCase) {
            for (char& c : name) {
                if (c >= 'a' && c <= 'z') {
                    c = char(c - 'a' + 'A');
                } else if (c >= 'A' && c <= 'Z') {
                    c = char(c - 'A' + 'a');
                }
            }
        }
        names.push_back(swf_string(name));
    }
    return names;
}

smart_ptr<as_object> objectWithMembers(int count)
{
    smart_ptr<as_object> obj(new as_object(nullptr));
    for (const swf_string& name : memberNames(count, false)) {
        obj->set_member(name, as_value(1.0));
    }
    return obj;
}

void BM_MemberGet(benchmark::State& state)
{
    int count = int(state.range(0));
    smart_ptr<as_object> obj = objectWithMembers(count);
    std::vector<swf_string> lookups = memberNames(count, true);
    size_t i = 0;
    as_value out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(obj->get_member(lookups[i], &out));
        i = i + 1 == lookups.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_MemberGet)->Arg(10)->Arg(100)->Arg(1000);

void BM_MemberSet(benchmark::State& state)
{
    int count = int(state.range(0));
    smart_ptr<as_object> obj = objectWithMembers(count);
    std::vector<swf_string> lookups = memberNames(count, true);
    size_t i = 0;
    as_value v(2.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(obj->set_member(lookups[i], v));
        i = i + 1 == lookups.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_MemberSet)->Arg(10)->Arg(100)->Arg(1000);

void BM_NumberToText(benchmark::State& state)
{
    const double numbers[] = {0.1 + 0.2, 1e21, 123456.789, -42.0, 1.0 / 3.0, 5e-324, 1152921504606846976.0};
    size_t i = 0;
    as_value v;
    for (auto _ : state) {
        v.set_number(numbers[i]);
        benchmark::DoNotOptimize(v.to_string().c_str());
        i = i + 1 == sizeof(numbers) / sizeof(numbers[0]) ? 0 : i + 1;
    }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state)
{
    const char* texts[] = {"0.3", "1e+21", " 123456.789", "-42", "0x10", "12px", "0.33333333333333"};
    std::vector<as_value> values;
    for (const char* t : texts) {
        values.push_back(as_value(t));
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values[i].to_number());
        i = i + 1 == values.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_TextToNumber);

}  // namespace
