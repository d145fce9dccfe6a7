#pragma once

#include "data/LoadItemInterface.h"
#include "data/StaticTableLoader.h"
#include "resources/ResourcesNeedData.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A load step that fetches AMF3 files, each registered with a parse function
// (run where the file is decoded, off the main thread) and a store function
// (run on the main thread when the file has arrived). Every file is requested
// at once; failures are reported, not ignored.
class AmfLoaderBase : public LoadItemInterface {
public:
    // Takes the parse function's result and the file's address.
    using StoreFunction = std::function<void(const boost::any& result, const std::string& url)>;

    explicit AmfLoaderBase(std::string title);
    ~AmfLoaderBase() override;

    // One request per registered file not yet stored, in registration order.
    void initLoad() override;
    // Stores the file's result through its registration (once) and counts it.
    void onFileLoaded(const std::string& path, const Content& content,
                      const boost::optional<uint64_t>& size) override;
    // With files still to store: forgets the failed attempt's requests and
    // counts, requests the remaining files again and answers true.
    bool retry() override;

    // Registers a file; no address, or one already registered, changes
    // nothing.
    void addAmfFromFileName_NEW_0(const boost::optional<std::string>& url, ResourcesNeedData::Amf need,
                                  StoreFunction store);
    // Registers a file whose decoded value becomes a C through the standard
    // table reading; f gets the C by move and the address. A result of
    // another type is logged and dropped (the file still counts as finished).
    template <class C, class F>
    void addAmfFromFileName_NEW_1(const boost::optional<std::string>& url, const char* what, F f)
    {
        addTyped<C>(url, ResourcesNeedData::Amf{&StaticTables::parseTable<C>}, what, std::move(f));
    }
    // The same with the caller's parse function p (core::Amf&& -> C).
    template <class C, class P, class F>
    void addAmfFromFileName_NEW_2(const boost::optional<std::string>& url, P p, const char* what, F f)
    {
        ResourcesNeedData::Amf need{[p](core::Amf&& v) -> boost::any {
            return boost::any(std::make_shared<C>(p(std::move(v))));
        }};
        addTyped<C>(url, std::move(need), what, std::move(f));
    }

    size_t registeredCount() const { return order_.size(); }
    bool isRegistered(const std::string& url) const { return registry_.count(url) != 0; }

private:
    template <class C, class F>
    void addTyped(const boost::optional<std::string>& url, ResourcesNeedData::Amf need, const char* what, F f)
    {
        addAmfFromFileName_NEW_0(url, std::move(need), [what, f](const boost::any& result, const std::string& u) {
            StaticTables::storeTable<C>(result, what, [&](C&& table) { f(std::move(table), u); });
        });
    }

    struct Entry {
        ResourcesNeedData::Amf need;
        StoreFunction store;
    };
    std::unordered_map<std::string, Entry> registry_;
    // Registered addresses in registration order (the request order).
    std::vector<std::string> order_;
};

// The address of a static table file: the configuration's
// settings.pathAmfObjects + key + ".amf?ux=" + templates[key].mtime. Without
// force, none when the configuration does not list the key (absent, null or
// undefined member) or its mtime converts to 0; with force always one (mtime
// 0 when missing). Reads the configuration without changing it.
boost::optional<std::string> buildAmfTableUrl(const std::string& key, bool force);
