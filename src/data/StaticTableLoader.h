#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "core/Amf.h"
#include "data/AmfRecord.h"
#include "data/StaticTableList.h"
#include "resources/ResourcesNeedData.h"

// The loader block of the static tables: per key of data/StaticTableList.h a
// parse function that turns the decoded file into the key's container, and a
// store function that moves that container into World through the key's
// setter.
namespace StaticTables {

// Builds a container from a decoded value. A value that is not an array or
// object gives an empty table (a record without fields).
template <class C>
struct TableReader;

// Id-keyed tables: dense elements under their positions when there are any
// (named members then unread), else the members whose names are 32-bit
// decimal integers; of several names of one number the last in byte order
// wins.
template <class T>
struct TableReader<AmfLongMap<T>> {
    static AmfLongMap<T> read(core::Amf&& v) { return takeAmfLongMap<T>(v); }
};

// Text-keyed tables: dense elements under the decimal text of their
// positions, else every member under its name, the empty name included.
template <class T>
struct TableReader<AmfMap<T>> {
    static AmfMap<T> read(core::Amf&& v) { return takeAmfMap<T>(v); }
};

// Single records read from the top value itself.
template <class T>
struct TableReader {
    static T read(core::Amf&& v) { return AmfValue<T>::take(v); }
};

// The parse function: runs on any thread and touches only the value it is
// given, whose texts and raw values it moves into the table. The result holds a shared pointer to the new container.
template <class C>
boost::any parseTable(core::Amf&& value)
{
    return boost::any(std::make_shared<C>(TableReader<C>::read(std::move(value))));
}

// The store function: stores the container a parse function made, with the
// name of the file it came from; false when it refused the result.
using StoreFunction = std::function<bool(const boost::any& result, const std::string& fileName)>;

// Logs that a store was handed a result of another type than its table's.
void reportMistypedResult(const char* key, const boost::any& result);

// Moves the container held by `result` into `store`. A result that does not
// hold exactly a shared pointer to C (an empty one included) is logged and
// refused: `store` is not called, no exception leaves.
template <class C, class Store>
bool storeTable(const boost::any& result, const char* key, Store&& store)
{
    const std::shared_ptr<C>* table = boost::any_cast<std::shared_ptr<C>>(&result);
    if (!table || !*table) {
        reportMistypedResult(key, result);
        return false;
    }
    store(std::move(**table));
    return true;
}

// One static table as the data load registers it.
struct Entry {
    // The table's key ("areaBots").
    const char* key;
    // What the resource layer delivers for its file: the parse function.
    ResourcesNeedData::Amf need;
    // Moves the parsed table into World::instance().
    StoreFunction store;
};

// The 184 tables in registration order.
const std::vector<Entry>& entries();
// The entry of a key; null for a key that is not a static table.
const Entry* findEntry(const std::string& key);

} // namespace StaticTables
