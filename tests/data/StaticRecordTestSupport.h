#pragma once

#include <gtest/gtest.h>

#include <typeinfo>

#include "data/DataTestSupport.h"

// Checks on a record of the static tables read from one member: that the
// member lands in exactly the expected field index with the expected type.
namespace statictest {

// Reads { key: value } into R and expects exactly one entry, at `index`,
// holding `expected` as T.
template <class R, class T>
void expectOnlyField(const char* key, const core::Amf& value, uint8_t index, const T& expected)
{
    SCOPED_TRACE(std::string(typeid(R).name()) + " \"" + key + "\"");
    R r = R::fromAmf(datatest::object({{key, value}}));
    EXPECT_EQ(r.amfRecord().entryCount(), 1u);
    EXPECT_TRUE(r.amfRecord().has(index));
    EXPECT_EQ(r.amfRecord().template get<T>(index), expected);
}

// Reads { key: value } into R and expects no entry at all: the record has no
// field of that name.
template <class R>
void expectNoField(const char* key, const core::Amf& value)
{
    SCOPED_TRACE(std::string(typeid(R).name()) + " \"" + key + "\"");
    EXPECT_TRUE(R::fromAmf(datatest::object({{key, value}})).amfRecord().empty());
}

} // namespace statictest
