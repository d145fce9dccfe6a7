#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/optional.hpp>

#include "core/Amf.h"
#include "core/ExpressionTree.h"
#include "core/HtmlColor.h"
#include "data/AmfRecord.h"
#include "data/ItemTpl.h"

// Synthetic static data built from the record types' field lists: every field
// of a record present with a value of its type. Shared by the data tests and
// the static table benchmark; needs nothing but the library.
namespace static_table_samples {

struct NoVisit {
    template <class X>
    void operator()(uint8_t, const char*, X*) const
    {
    }
};

template <class T, class = void>
struct HasFieldList : std::false_type {};
template <class T>
struct HasFieldList<T, std::void_t<decltype(T::visitFieldTypes(std::declval<NoVisit&>()))>> : std::true_type {};

template <class T>
struct Sample;

// The value of a field or element of type T; `variant` changes numbers and
// texts so that two samples differ.
template <class T>
core::Amf sample(int variant)
{
    return Sample<T>::make(variant);
}

template <class T>
struct Sample {
    static core::Amf make(int variant)
    {
        if constexpr (std::is_same<T, bool>::value) {
            return core::Amf(variant % 2 == 0);
        } else if constexpr (std::is_integral<T>::value) {
            return core::Amf(int32_t(7 + variant));
        } else if constexpr (std::is_floating_point<T>::value) {
            return core::Amf(2.5 + variant);
        } else if constexpr (std::is_same<T, std::string>::value) {
            return core::Amf("text " + std::to_string(variant));
        } else if constexpr (std::is_same<T, HtmlColor>::value) {
            return core::Amf(variant % 2 ? "#102030" : "#a0b0c0");
        } else if constexpr (std::is_same<T, core::Amf>::value) {
            core::Amf v = core::Amf::makeArray();
            v["raw"] = int32_t(variant);
            return v;
        } else if constexpr (std::is_same<T, ExpressionTree>::value) {
            core::Amf v = core::Amf::makeArray();
            v["func"] = "value.const";
            v["arg.1"] = int32_t(variant);
            return v;
        } else if constexpr (HasFieldList<T>::value) {
            core::Amf v = core::Amf::makeArray();
            T::visitFieldTypes([&](uint8_t, const char* key, auto* type) {
                using Field = std::remove_pointer_t<decltype(type)>;
                if (*key)
                    v[key] = sample<Field>(variant);
            });
            return v;
        } else {
            return core::Amf::makeArray();
        }
    }
};

// An item template's file fields are its base record's.
template <>
struct Sample<ItemTpl> {
    static core::Amf make(int variant) { return sample<ItemTplBase>(variant); }
};
template <class T>
struct Sample<boost::optional<T>> {
    static core::Amf make(int variant) { return sample<T>(variant); }
};
template <class T>
struct Sample<std::vector<T>> {
    static core::Amf make(int variant)
    {
        core::Amf v = core::Amf::makeArray();
        v.push_back(sample<T>(variant));
        v.push_back(sample<T>(variant + 1));
        return v;
    }
};
template <class T>
struct Sample<AmfLongMap<T>> {
    static core::Amf make(int variant)
    {
        core::Amf v = core::Amf::makeArray();
        v[std::to_string(3 + variant)] = sample<T>(variant);
        v["-4"] = sample<T>(variant + 1);
        return v;
    }
};
template <class T>
struct Sample<AmfMap<T>> {
    static core::Amf make(int variant)
    {
        core::Amf v = core::Amf::makeArray();
        v["name" + std::to_string(variant)] = sample<T>(variant);
        v[""] = sample<T>(variant + 1);
        return v;
    }
};

// A whole table file: `rows` rows of the container's element type under keys
// that depend on `variant`, or one record for a single-record table.
template <class C>
struct TableSample {
    static core::Amf make(int variant, int32_t) { return sample<C>(variant); }
};
template <class T>
struct TableSample<AmfLongMap<T>> {
    static core::Amf make(int variant, int32_t rows)
    {
        core::Amf v = core::Amf::makeArray();
        for (int32_t i = 0; i < rows; ++i)
            v[std::to_string(variant * 100000 + i)] = sample<T>(variant + i % 3);
        return v;
    }
};
template <class T>
struct TableSample<AmfMap<T>> {
    static core::Amf make(int variant, int32_t rows)
    {
        core::Amf v = core::Amf::makeArray();
        for (int32_t i = 0; i < rows; ++i)
            v["row" + std::to_string(variant) + "_" + std::to_string(i)] = sample<T>(variant + i % 3);
        return v;
    }
};

template <class C>
core::Amf tableSample(int variant, int32_t rows)
{
    return TableSample<C>::make(variant, rows);
}

} // namespace static_table_samples
