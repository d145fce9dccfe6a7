#include "data/StaticTableLoader.h"

#include "app/Logger.h"
#include "data/World.h"
#include "data/WorldData.h"

namespace StaticTables {

void reportMistypedResult(const char* key, const boost::any& result)
{
    std::string held = result.empty() ? std::string("nothing") : std::string(result.type().name());
    if (held.size() > 200)
        held.resize(200);
    Vesku::Log::write(1, "Static table not stored",
                      std::string("The table \"") + key + "\" was handed a value of another type (" + held +
                          "); the table in use is kept.");
}

namespace static_table_loader_detail {

// The setter call of each kind: only a source-aware setter gets the file
// name.
#define TARVENOR_STATIC_STORE_CALL_LongMap(Name) World::instance().set##Name(std::move(table))
#define TARVENOR_STATIC_STORE_CALL_Map(Name) World::instance().set##Name(std::move(table))
#define TARVENOR_STATIC_STORE_CALL_One(Name) World::instance().set##Name(std::move(table))
#define TARVENOR_STATIC_STORE_CALL_MapWithSource(Name) World::instance().set##Name(std::move(table), fileName)

#define TARVENOR_STATIC_ENTRY(key, Name, Kind, Type)                                                          \
    Entry{#key, ResourcesNeedData::Amf{&parseTable<StaticTableKind::Kind<Type>>},                             \
          [](const boost::any& result, const std::string& fileName) {                                         \
              (void)fileName;                                                                                 \
              return storeTable<StaticTableKind::Kind<Type>>(result, #key, [&](StaticTableKind::Kind<Type>&& table) { \
                  TARVENOR_STATIC_STORE_CALL_##Kind(Name);                                                     \
              });                                                                                             \
          }},

std::vector<Entry> makeEntries()
{
    return {TARVENOR_STATIC_TABLES(TARVENOR_STATIC_ENTRY)};
}

#undef TARVENOR_STATIC_ENTRY
#undef TARVENOR_STATIC_STORE_CALL_LongMap
#undef TARVENOR_STATIC_STORE_CALL_Map
#undef TARVENOR_STATIC_STORE_CALL_One
#undef TARVENOR_STATIC_STORE_CALL_MapWithSource

} // namespace static_table_loader_detail

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = static_table_loader_detail::makeEntries();
    return list;
}

const Entry* findEntry(const std::string& key)
{
    for (const Entry& e : entries()) {
        if (key == e.key)
            return &e;
    }
    return nullptr;
}

} // namespace StaticTables
