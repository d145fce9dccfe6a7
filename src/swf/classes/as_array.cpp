#include "swf/classes/as_array.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"
#include "swf/script/player.h"
#include "swf/script/player_services.h"

namespace gameswf {

namespace {

swf_string arrayIndexText(int i)
{
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d", i);
    return swf_string(buf);
}

// Reads the whole text as a base-10 32-bit integer (leading blanks and a
// sign accepted, nothing left over).
bool arrayParseKey(const char* text, int* out)
{
    if (text[0] == 0)
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != 0 || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    *out = int(v);
    return true;
}

as_array* arrayThis(const call_record& fn)
{
    if (fn.this_ptr != nullptr && fn.this_ptr->is(AS_ARRAY))
        return static_cast<as_array*>(fn.this_ptr);
    return nullptr;
}

// A number truncated to an int; NaN gives 0, magnitudes beyond int clamp.
int arrayToInt(double d)
{
    if (d != d)
        return 0;
    if (d >= double(INT_MAX))
        return INT_MAX;
    if (d <= double(INT_MIN))
        return INT_MIN;
    return int(d);
}

bool arrayCharge(int64_t units)
{
    return execution_budget::current().charge(units);
}

as_value arrayMethodValue(as_c_function_ptr routine)
{
    as_value v(routine);
    v.set_flags(AS_DONT_ENUM);
    return v;
}

// Byte order over the shorter length, then the shorter text first.
int arrayCompareTexts(const swf_string& a, const swf_string& b)
{
    const int n = std::min(a.length(), b.length());
    const int c = n > 0 ? std::memcmp(a.c_str(), b.c_str(), size_t(n)) : 0;
    if (c != 0)
        return c;
    return a.length() - b.length();
}

} // namespace

as_array::as_array(player* p) : as_object(p)
{
    set_own_member("join", arrayMethodValue(as_array_join));
    set_own_member("concat", arrayMethodValue(as_array_concat));
    set_own_member("slice", arrayMethodValue(as_array_slice));
    set_own_member("unshift", arrayMethodValue(as_array_unshift));
    set_own_member("sort", arrayMethodValue(as_array_sort));
    set_own_member("shift", arrayMethodValue(as_array_shift));
    set_own_member("toString", arrayMethodValue(as_array_tostring));
    set_own_member("push", arrayMethodValue(as_array_push));
    set_own_member("pop", arrayMethodValue(as_array_pop));
    // The setter acts only on lengths beyond the table limit (see
    // as_array_set_length); every other write leaves the array as it is.
    as_value length;
    length.set_property(as_value(as_array_length), as_value(as_array_set_length));
    length.set_flags(AS_DONT_ENUM);
    set_own_member("length", length);
    set_own_member("splice", arrayMethodValue(as_array_splice));
    set_constructor(as_value(as_global_array_ctor));
}

as_array::~as_array() = default;

bool as_array::is(int type_id) const
{
    return type_id == AS_ARRAY || as_object::is(type_id);
}

int as_array::element_count() const
{
    int n = 0;
    for (const auto& member : members()) {
        if ((member.second.get_flags() & AS_DONT_ENUM) == 0)
            ++n;
    }
    return n;
}

void as_array::integer_keys(std::vector<int>* keys) const
{
    keys->clear();
    for (const auto& member : members()) {
        int key = 0;
        if ((member.second.get_flags() & AS_DONT_ENUM) == 0 && arrayParseKey(member.first.c_str(), &key))
            keys->push_back(key);
    }
    std::sort(keys->begin(), keys->end());
}

const char* as_array::to_string()
{
    // An array that holds itself would recurse without end: each nesting is
    // a call, so the depth limit ends it.
    execution_budget::call depth;
    if (!depth.entered())
        return nullptr;
    execution_budget& budget = execution_budget::current();

    std::vector<swf_string> names;
    for (const auto& member : members()) {
        if ((member.second.get_flags() & AS_DONT_ENUM) == 0)
            names.push_back(member.first);
    }
    if (!budget.charge(int64_t(names.size())))
        return nullptr;
    // Member names are unique without regard to case, so this order is the
    // one any exchange sort by strcasecmp gives.
    std::sort(names.begin(), names.end(),
              [](const swf_string& a, const swf_string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });

    swf_string text;
    as_value element;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!budget.charge(1))
            return nullptr;
        element.set_undefined();
        get_member(names[i], &element);
        const swf_string& piece = element.to_string();
        if (!budget.fits_string(int64_t(text.length()) + piece.length() + 1))
            return nullptr;
        if (i > 0)
            text += ",";
        text += piece;
    }
    m_string_value = text;
    return m_string_value.c_str();
}

void as_array::copy_to(as_object* target)
{
    if (target == nullptr)
        return;
    // Copied first: the target may be this array, or its setters may change it.
    std::vector<std::pair<swf_string, as_value>> elements;
    for (const auto& member : members()) {
        if ((member.second.get_flags() & AS_DONT_ENUM) == 0)
            elements.emplace_back(member.first, member.second);
    }
    if (!arrayCharge(int64_t(elements.size())))
        return;
    for (const auto& e : elements)
        target->set_member(e.first, e.second);
}

bool as_array::push_value(const as_value& val)
{
    as_value copy(val);
    copy.set_flags(0);
    const int n = element_count();
    if (!execution_budget::current().fits_entries(int64_t(n) + 1))
        return false;
    return set_member(arrayIndexText(n), copy);
}

void as_array::remove_at(int position, as_value* out)
{
    std::vector<int> keys;
    integer_keys(&keys);
    const int n = int(keys.size());
    if (position < 0 || position >= n)
        return;
    if (!arrayCharge(n))
        return;
    if (out != nullptr)
        get_member(arrayIndexText(keys[size_t(position)]), out);
    as_value moved;
    for (int j = position + 1; j < n; ++j) {
        moved.set_undefined();
        get_member(arrayIndexText(keys[size_t(j)]), &moved);
        set_member(arrayIndexText(keys[size_t(j - 1)]), moved);
    }
    delete_own_member(arrayIndexText(keys[size_t(n - 1)]));
}

void as_array::insert_at(int position, const as_value& val)
{
    std::vector<int> keys;
    integer_keys(&keys);
    const int n = int(keys.size());
    if (n == 0 || position < 0 || position >= n)
        return;
    if (!arrayCharge(n) || !execution_budget::current().fits_entries(int64_t(element_count()) + 1))
        return;
    keys.push_back(n);
    std::sort(keys.begin(), keys.end());
    as_value moved;
    for (int j = n; j > position; --j) {
        moved.set_undefined();
        get_member(arrayIndexText(keys[size_t(j - 1)]), &moved);
        set_member(arrayIndexText(keys[size_t(j)]), moved);
    }
    set_member(arrayIndexText(keys[size_t(position)]), val);
}

void as_array::clear_elements()
{
    std::vector<swf_string> names;
    for (const auto& member : members()) {
        if ((member.second.get_flags() & AS_DONT_ENUM) == 0)
            names.push_back(member.first);
    }
    for (const swf_string& name : names)
        delete_own_member(name);
}

void as_global_array_ctor(const call_record& fn)
{
    smart_ptr<as_array> ao(new as_array(fn.get_player()));
    execution_budget& budget = execution_budget::current();
    if (fn.nargs == -1 && fn.first_arg_bottom_index == -1) {
        // InitArray: the count, then the elements, off the operand stack.
        if (fn.env != nullptr) {
            const int count = arrayToInt(fn.env->pop().to_number());
            int stored = 0;
            if (count > 0 && budget.fits_entries(count)) {
                for (; stored < count; ++stored) {
                    if (!budget.charge(1))
                        break;
                    ao->set_member(arrayIndexText(stored), fn.env->pop());
                }
            }
            // A refused array still takes its values off the stack.
            if (count > stored)
                fn.env->drop(std::min(count - stored, fn.env->height()));
        }
    } else if (fn.nargs == 1) {
        // A count; a count beyond the table limit gives an empty array
        // rather than an allocation sized by a script number.
        const int count = arrayToInt(fn.arg(0).to_number());
        if (count > 0 && budget.fits_entries(count)) {
            for (int i = 0; i < count; ++i) {
                if (!budget.charge(1))
                    break;
                ao->set_member(arrayIndexText(i), as_value());
            }
        }
    } else if (fn.nargs > 0 && budget.fits_entries(fn.nargs)) {
        for (int i = 0; i < fn.nargs; ++i) {
            if (!budget.charge(1))
                break;
            ao->set_member(arrayIndexText(i), fn.arg(i));
        }
    }
    fn.result->set_object(ao.get());
}

void as_array_join(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr || fn.nargs < 1)
        return;
    const swf_string separator = fn.arg(0).to_string();
    const int n = a->element_count();
    execution_budget& budget = execution_budget::current();
    swf_string text;
    as_value element;
    for (int i = 0; i < n; ++i) {
        if (!budget.charge(1))
            return;
        element.set_undefined();
        a->get_member(arrayIndexText(i), &element);
        const swf_string& piece = element.to_string();
        const int64_t grown = int64_t(text.length()) + (i > 0 ? separator.length() : 0) + piece.length();
        if (!budget.fits_string(grown))
            return;
        if (i > 0)
            text += separator;
        text += piece;
    }
    fn.result->set_string(text);
}

void as_array_tostring(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr)
        return;
    const char* text = a->to_string();
    if (text != nullptr)
        fn.result->set_string(text);
}

void as_array_push(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr)
        return;
    if (fn.nargs > 0)
        a->push_value(fn.arg(0));
    fn.result->set_int(a->element_count());
}

void as_array_pop(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr)
        return;
    as_value index(double(a->element_count() - 1));
    const swf_string name = index.to_string();
    as_value val;
    if (a->get_own_member(name, &val)) {
        a->delete_own_member(name);
        fn.result->assign(val);
    }
}

void as_array_shift(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr)
        return;
    as_value removed;
    a->remove_at(0, &removed);
    fn.result->assign(removed);
}

void as_array_unshift(const call_record& fn)
{
    smart_ptr<as_array> a = arrayThis(fn);
    if (a == nullptr)
        return;
    for (int i = fn.nargs - 1; i >= 0; --i) {
        const as_value& arg = fn.arg(i);
        as_object* obj = arg.to_object();
        if (obj != nullptr && obj->is(AS_ARRAY)) {
            smart_ptr<as_array> items = static_cast<as_array*>(obj);
            for (int j = items->element_count() - 1; j >= 0; --j) {
                if (!arrayCharge(1))
                    return;
                as_value element;
                if (items->get_own_member(arrayIndexText(j), &element))
                    a->insert_at(0, element);
            }
        } else {
            a->insert_at(0, as_value(arg));
        }
    }
    fn.result->set_int(a->element_count());
}

void as_array_slice(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr)
        return;
    smart_ptr<as_array> result(new as_array(a->get_player()));
    if (fn.nargs == 0) {
        a->copy_to(result.get());
    } else {
        const int n = a->element_count();
        int start = arrayToInt(fn.arg(0).to_number());
        if (start < 0)
            start += n;
        int end = n;
        if (fn.nargs > 1) {
            end = arrayToInt(fn.arg(1).to_number());
            if (end < 0)
                end += n;
        }
        // The members whose names are the index texts of start .. end - 1,
        // in ascending order (found from the members rather than by walking
        // a range a script may make huge).
        std::vector<std::pair<int, as_value>> picked;
        for (const auto& member : a->members()) {
            int key = 0;
            if ((member.second.get_flags() & AS_DONT_ENUM) == 0 && arrayParseKey(member.first.c_str(), &key) &&
                key >= start && key < end && member.first == arrayIndexText(key))
                picked.emplace_back(key, member.second);
        }
        std::sort(picked.begin(), picked.end(),
                  [](const std::pair<int, as_value>& x, const std::pair<int, as_value>& y) { return x.first < y.first; });
        if (arrayCharge(int64_t(picked.size()))) {
            for (const auto& element : picked) {
                if (!result->push_value(element.second))
                    break;
            }
        }
    }
    fn.result->set_object(result.get());
}

void as_array_concat(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr || fn.nargs < 1)
        return;
    smart_ptr<as_array> result(new as_array(a->get_player()));
    a->copy_to(result.get());
    for (int i = 0; i < fn.nargs; ++i) {
        const as_value& arg = fn.arg(i);
        as_object* obj = arg.to_object();
        if (obj != nullptr && obj->is(AS_ARRAY)) {
            smart_ptr<as_array> items = static_cast<as_array*>(obj);
            const int n = items->element_count();
            as_value element;
            for (int j = 0; j < n; ++j) {
                if (!arrayCharge(1))
                    break;
                element.set_undefined();
                items->get_member(arrayIndexText(j), &element);
                if (!result->push_value(element))
                    break;
            }
        } else {
            result->push_value(arg);
        }
    }
    fn.result->set_object(result.get());
}

void as_array_splice(const call_record& fn)
{
    smart_ptr<as_array> a = arrayThis(fn);
    if (a == nullptr || fn.nargs < 1)
        return;
    const int count = a->element_count();
    const int start = arrayToInt(fn.arg(0).to_number());
    if (start < 0 || start >= count)
        return;
    smart_ptr<as_array> result(new as_array(a->get_player()));
    int n = count - start;
    if (fn.nargs > 1)
        n = std::min(n, arrayToInt(fn.arg(1).to_number()));
    for (int i = 0; i < n; ++i) {
        if (!arrayCharge(1))
            break;
        as_value removed;
        a->remove_at(start, &removed);
        result->push_value(removed);
    }
    if (fn.nargs > 2) {
        const as_value item = fn.arg(2);
        as_object* obj = item.to_object();
        if (obj != nullptr && obj->is(AS_ARRAY)) {
            smart_ptr<as_array> items = static_cast<as_array*>(obj);
            as_value element;
            for (int j = items->element_count() - 1; j >= 0; --j) {
                if (!arrayCharge(1))
                    break;
                element.set_undefined();
                items->get_member(arrayIndexText(j), &element);
                a->insert_at(start, element);
            }
        } else {
            a->insert_at(start, item);
        }
    }
    fn.result->set_object(result.get());
}

void as_array_length(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr)
        return;
    fn.result->set_int(a->element_count());
}

void as_array_set_length(const call_record& fn)
{
    as_array* a = arrayThis(fn);
    if (a == nullptr || fn.nargs < 1)
        return;
    // A length beyond the table limit gives an empty array; any other
    // length write leaves the elements as they are.
    const double length = fn.arg(0).to_number();
    if (length == length && length > double(execution_budget::current().limits().tableEntries)) {
        execution_budget::current().fits_entries(int64_t(std::min(length, 9.0e18)));
        a->clear_elements();
    }
}

void as_array_sort(const call_record& fn)
{
    smart_ptr<as_array> a = arrayThis(fn);
    if (a == nullptr)
        return;
    int flags = 0;
    smart_ptr<as_function> comparator;
    for (int i = 0; i < fn.nargs && i < 2; ++i) {
        const as_value& arg = fn.arg(i);
        if (arg.is_number() && arg.to_number() == arg.to_number()) {
            flags = arrayToInt(arg.to_number());
        } else {
            comparator = arg.to_function();
        }
    }
    const bool descending = (flags & AS_ARRAY_DESCENDING) != 0;
    const int n = a->element_count();
    if (n < 2)
        return;

    as_environment* env = nullptr;
    // Held for the whole sort: a comparator may release the root and with it
    // the movie whose environment it runs in.
    smart_ptr<as_object> movie;
    if (comparator != nullptr) {
        // The comparator runs in the environment of the root movie; without
        // a player or a root it cannot be called and the array stays as it is.
        player* p = a->get_player();
        movie = p != nullptr ? player_root_movie(p) : nullptr;
        env = movie != nullptr ? movie->get_environment() : nullptr;
        if (env == nullptr)
            return;
    }

    execution_budget& budget = execution_budget::current();
    as_value va;
    as_value vb;
    for (int i = 0; i + 1 < n; ++i) {
        va.set_undefined();
        a->get_member(arrayIndexText(i), &va);
        for (int j = i + 1; j < n; ++j) {
            if (!budget.charge(1))
                return;
            vb.set_undefined();
            a->get_member(arrayIndexText(j), &vb);
            bool exchange;
            if (comparator != nullptr) {
                const int height = env->stack().height();
                env->stack().push(vb);
                env->stack().push(va);
                as_value result;
                as_value::call_function(&result, comparator.get(), env, as_value(a.get()), 2,
                                        env->stack().height() - 1);
                env->stack().set_height(height);
                if (budget.stopped())
                    return;
                const int r = arrayToInt(result.to_number());
                exchange = (r > 0) != descending;
            } else {
                const int c = arrayCompareTexts(vb.to_string(), va.to_string());
                exchange = descending ? c > 0 : c <= 0;
            }
            if (exchange) {
                a->set_member(arrayIndexText(i), vb);
                a->set_member(arrayIndexText(j), va);
                va = vb;
            }
        }
    }
}

} // namespace gameswf
