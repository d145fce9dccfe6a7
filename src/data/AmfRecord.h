#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/optional.hpp>

#include "core/Amf.h"
#include "core/HtmlColor.h"
#include "data/AmfLongMap.h"
#include "data/AmfMap.h"

// What a getter hands out: numbers and flags by value, everything else by
// const reference so that reading a text or a table copies nothing.
template <class T>
using AmfGetResult = std::conditional_t<std::is_arithmetic<T>::value, T, const T&>;

// The shared empty value a getter returns for a field without an entry. Built
// once, never changed.
template <class T>
const T& amfEmptyValue()
{
    static const T empty{};
    return empty;
}

// Record and property classes read themselves with a static T::fromAmf.
template <class T, class = void>
struct IsAmfReadable : std::false_type {};
template <class T>
struct IsAmfReadable<T, std::void_t<decltype(T::fromAmf(std::declval<const core::Amf&>()))>>
    : std::is_same<decltype(T::fromAmf(std::declval<const core::Amf&>())), T> {};

// What a setter takes: numbers and flags by value, everything else by const
// reference.
template <class T>
using AmfSetArg = std::conditional_t<std::is_arithmetic<T>::value, T, const T&>;

// Converts one AMF value into a field or element of type T. Never fails: a
// value of the wrong kind gives 0, false, an empty text or an empty table or
// record. Types outside this list (expression trees) convert through their
// constructor from core::Amf.
//
// take() converts the same way from a value the caller owns and will throw
// away: texts and raw values are moved out instead of copied, which leaves
// the source changed. Types without a cheaper way copy.
template <class T, class Enable = void>
struct AmfValue {
    static_assert(std::is_constructible<T, const core::Amf&>::value,
                  "this type has no conversion from core::Amf");
    static T from(const core::Amf& v) { return T(v); }
    static T take(core::Amf& v) { return from(v); }
};

// The default take() of the conversions below.
template <class T>
struct AmfValueCopies {
    static T take(core::Amf& v) { return AmfValue<T>::from(v); }
};

template <>
struct AmfValue<int32_t> : AmfValueCopies<int32_t> {
    static int32_t from(const core::Amf& v) { return v.toInt(); }
};
template <>
struct AmfValue<bool> : AmfValueCopies<bool> {
    static bool from(const core::Amf& v) { return v.toBool(); }
};
template <>
struct AmfValue<float> : AmfValueCopies<float> {
    static float from(const core::Amf& v) { return float(v.toDouble()); }
};
template <>
struct AmfValue<double> : AmfValueCopies<double> {
    static double from(const core::Amf& v) { return v.toDouble(); }
};
template <>
struct AmfValue<std::string> {
    static std::string from(const core::Amf& v) { return v.toString(); }
    static std::string take(core::Amf& v) { return v.isString() ? std::move(v.str()) : v.toString(); }
};
template <>
struct AmfValue<HtmlColor> : AmfValueCopies<HtmlColor> {
    static HtmlColor from(const core::Amf& v)
    {
        uint32_t color = 0;
        parseColor(color, v.toString());
        return HtmlColor(color);
    }
};
template <>
struct AmfValue<core::Amf> {
    static core::Amf from(const core::Amf& v) { return v; }
    static core::Amf take(core::Amf& v) { return std::move(v); }
};

// Record and property classes that can also read from a value they may
// change (T::takeAmf).
template <class T, class = void>
struct IsAmfTakeable : std::false_type {};
template <class T>
struct IsAmfTakeable<T, std::void_t<decltype(T::takeAmf(std::declval<core::Amf&>()))>>
    : std::is_same<decltype(T::takeAmf(std::declval<core::Amf&>())), T> {};

template <class T>
struct AmfValue<T, std::enable_if_t<IsAmfReadable<T>::value>> {
    static T from(const core::Amf& v) { return T::fromAmf(v); }
    static T take(core::Amf& v)
    {
        if constexpr (IsAmfTakeable<T>::value)
            return T::takeAmf(v);
        else
            return T::fromAmf(v);
    }
};
template <class T>
struct AmfValue<boost::optional<T>> {
    // Only reached for present values (the field reader skips absent and null
    // members); inside a table a null element stays an empty optional.
    static boost::optional<T> from(const core::Amf& v)
    {
        if (v.isUndefined() || v.isNull())
            return boost::none;
        return AmfValue<T>::from(v);
    }
    static boost::optional<T> take(core::Amf& v)
    {
        if (v.isUndefined() || v.isNull())
            return boost::none;
        return AmfValue<T>::take(v);
    }
};

// Parses a table key: an optional sign and one or more decimal digits, nothing
// else, inside the 32-bit signed range.
bool parseAmfLongMapKey(const std::string& name, int32_t& key);

// from() for a const source, take() for a changeable one.
template <class T>
T amfConvert(const core::Amf& v)
{
    return AmfValue<T>::from(v);
}
template <class T>
T amfConvert(core::Amf& v)
{
    return AmfValue<T>::take(v);
}

// A table keyed by integer: dense elements by position when there are any
// (named members then ignored), else the named members whose names are
// integers; other names are skipped. Two names of one number: the later in
// byte order wins.
// The walk of readAmfLongMap; Source is const core::Amf (convert) or
// core::Amf (take).
template <class T, class Source>
AmfLongMap<T> walkAmfLongMap(Source& v)
{
    AmfLongMap<T> out;
    if (!v.isArray())
        return out;
    auto& dense = v.dense();
    if (!dense.empty()) {
        int32_t i = 0;
        for (auto& e : dense)
            out.emplace_hint(out.end(), i++, amfConvert<T>(e));
        return out;
    }
    for (auto& m : v.members()) {
        int32_t key;
        if (parseAmfLongMapKey(m.first, key))
            out[key] = amfConvert<T>(m.second);
    }
    return out;
}

template <class T>
AmfLongMap<T> readAmfLongMap(const core::Amf& v)
{
    return walkAmfLongMap<T>(v);
}
// The same table from a value the caller throws away afterwards.
template <class T>
AmfLongMap<T> takeAmfLongMap(core::Amf& v)
{
    return walkAmfLongMap<T>(v);
}

// A table keyed by text: dense elements under the decimal text of their
// position when there are any, else every named member under its name.
template <class T, class Source>
AmfMap<T> walkAmfMap(Source& v)
{
    AmfMap<T> out;
    if (!v.isArray())
        return out;
    auto& dense = v.dense();
    if (!dense.empty()) {
        size_t i = 0;
        for (auto& e : dense)
            out.emplace(std::to_string(i++), amfConvert<T>(e));
        return out;
    }
    for (auto& m : v.members())
        out.emplace_hint(out.end(), m.first, amfConvert<T>(m.second));
    return out;
}

template <class T>
AmfMap<T> readAmfMap(const core::Amf& v)
{
    return walkAmfMap<T>(v);
}
template <class T>
AmfMap<T> takeAmfMap(core::Amf& v)
{
    return walkAmfMap<T>(v);
}

// A list: the dense elements in order, each converted; named members are
// ignored and anything but an array gives an empty list.
template <class T>
struct AmfValue<std::vector<T>> {
    template <class Source>
    static std::vector<T> walk(Source& v)
    {
        std::vector<T> out;
        out.reserve(v.dense().size());
        for (auto& e : v.dense())
            out.push_back(amfConvert<T>(e));
        return out;
    }
    static std::vector<T> from(const core::Amf& v) { return walk(v); }
    static std::vector<T> take(core::Amf& v) { return walk(v); }
};

template <class T>
struct AmfValue<AmfLongMap<T>> {
    static AmfLongMap<T> from(const core::Amf& v) { return readAmfLongMap<T>(v); }
    static AmfLongMap<T> take(core::Amf& v) { return takeAmfLongMap<T>(v); }
};
template <class T>
struct AmfValue<AmfMap<T>> {
    static AmfMap<T> from(const core::Amf& v) { return readAmfMap<T>(v); }
    static AmfMap<T> take(core::Amf& v) { return takeAmfMap<T>(v); }
};

// One record of fields numbered 0, 1, 2, ... in the order of its reader. The
// index is the field's only name inside the record; member names matter only
// while reading. A field has an entry exactly when its member was present and
// neither undefined nor null, and the entry keeps the type it was read with.
//
// A world holds hundreds of thousands of records, so a record is one pointer
// to one block: a table from index to entry (two bytes per index up to the
// highest one present) followed by the entries, each the value's type
// operations and the value itself in place. Reading a record costs one
// allocation however many texts it has; a lookup is two array reads and a
// pointer comparison; an absent field costs two bytes.
class AmfRecord {
public:
    AmfRecord() = default;
    ~AmfRecord() { release(); }
    AmfRecord(const AmfRecord& other) { copyFrom(other); }
    AmfRecord(AmfRecord&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    AmfRecord& operator=(const AmfRecord& other);
    AmfRecord& operator=(AmfRecord&& other) noexcept;

    // Reads member `name` of `source` as T into field `index`. An existing
    // entry is kept, so a second source only adds the fields still missing.
    template <class T>
    void read(const core::Amf& source, uint8_t index, const std::string& name)
    {
        if (has(index))
            return;
        if (const core::Amf* member = presentMember(source, name))
            emplace<T>(index, AmfValue<T>::from(*member));
    }

    // Stores an already found member as field `index` unless the field has an
    // entry or the member is undefined or null.
    template <class T>
    void readValue(uint8_t index, const core::Amf& member)
    {
        if (has(index) || member.isUndefined() || member.isNull())
            return;
        emplace<T>(index, AmfValue<T>::from(member));
    }
    // The same from a member the caller throws away: texts and raw values
    // are moved out of it.
    template <class T>
    void takeValue(uint8_t index, core::Amf& member)
    {
        if (has(index) || member.isUndefined() || member.isNull())
            return;
        emplace<T>(index, AmfValue<T>::take(member));
    }

    // The field as T; 0, false, 0.0 or a shared empty value when the field has
    // no entry. An entry of another type reads as that default too: reading
    // never throws. Record types derive their getters from their field list,
    // so a getter of the wrong type cannot be written there.
    template <class T>
    AmfGetResult<T> get(uint8_t index) const
    {
        if (const Entry* e = find(index)) {
            if (e->ops == opsOf<T>())
                return *static_cast<const T*>(e->value());
        }
        if constexpr (std::is_arithmetic<T>::value)
            return T{};
        else
            return amfEmptyValue<T>();
    }

    // Stores the value under the index, replacing whatever entry was there.
    template <class T>
    void set(uint8_t index, T value)
    {
        if (Entry* e = find(index)) {
            if (e->ops == opsOf<T>()) {
                *static_cast<T*>(e->value()) = std::move(value);
                return;
            }
            erase(index);
        }
        emplace<T>(index, std::move(value));
    }

    bool has(uint8_t index) const { return block_ && index < block_->indexCount && positions()[index] != 0; }
    void erase(uint8_t index);
    // The number of fields with an entry.
    size_t entryCount() const { return block_ ? block_->valueCount : 0; }
    bool empty() const { return entryCount() == 0; }
    void clear();

    // The room one entry of T takes in a record.
    template <class T>
    static constexpr uint32_t entryBytes()
    {
        return uint32_t((sizeof(Entry) + sizeof(T) + kAlign - 1) / kAlign * kAlign);
    }

    // Makes room once for a reader that knows the highest index it will
    // store and the room its entries take (entryBytes each).
    void reserveFields(size_t indexCount, size_t entryBytesTotal);

    // A member counts when the source is an object that has it with a value
    // other than undefined or null; named members only, never dense ones.
    static const core::Amf* presentMember(const core::Amf& source, const std::string& name);

private:
    static constexpr size_t kAlign = alignof(void*);

    // What a record needs of a value's type: each type has one instance, so
    // its address identifies the type.
    struct Ops {
        void (*destroy)(void* value);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from);
        uint32_t bytes; // entryBytes of the type
    };
    template <class T>
    static const Ops* opsOf()
    {
        static_assert(alignof(T) <= kAlign, "a record entry holds values aligned to a pointer at most");
        static constexpr Ops ops{
            [](void* v) { static_cast<T*>(v)->~T(); },
            [](void* to, const void* from) { new (to) T(*static_cast<const T*>(from)); },
            [](void* to, void* from) { new (to) T(std::move(*static_cast<T*>(from))); },
            entryBytes<T>(),
        };
        return &ops;
    }

    struct Entry {
        const Ops* ops;
        void* value() { return this + 1; }
        const void* value() const { return this + 1; }
    };

    // The block: this header, the positions (index -> 1 + entry offset in
    // units of kAlign; 0 means no entry), then the entries from dataOffset.
    struct Block {
        uint32_t capacity;   // bytes for entries
        uint32_t used;       // bytes of entries written, erased ones included
        uint16_t indexCount; // positions kept
        uint16_t valueCount; // entries alive
        uint32_t dataOffset;
    };

    uint16_t* positions() const { return reinterpret_cast<uint16_t*>(block_ + 1); }
    char* data() const { return reinterpret_cast<char*>(block_) + block_->dataOffset; }
    const Entry* find(uint8_t index) const
    {
        return has(index) ? reinterpret_cast<const Entry*>(data() + (positions()[index] - 1u) * kAlign) : nullptr;
    }
    Entry* find(uint8_t index)
    {
        return has(index) ? reinterpret_cast<Entry*>(data() + (positions()[index] - 1u) * kAlign) : nullptr;
    }

    // Room for an entry of `bytes` at `index` (which has none); the entry's
    // address, whose ops the caller sets once the value is in place.
    Entry* place(uint8_t index, uint32_t bytes);
    // Moves the entries packed into a new block with `indexCount` positions
    // and room for `extraBytes` more.
    void grow(size_t indexCount, size_t extraBytes);
    size_t liveBytes() const;
    void release();
    void copyFrom(const AmfRecord& other);

    template <class T, class V>
    void emplace(uint8_t index, V&& value)
    {
        Entry* e = place(index, entryBytes<T>());
        new (e->value()) T(std::forward<V>(value));
        e->ops = opsOf<T>();
        ++block_->valueCount;
        positions()[index] = uint16_t((reinterpret_cast<char*>(e) - data()) / kAlign + 1);
    }

    Block* block_ = nullptr;
};

// The reading side of one record type's field list: member name -> field
// index and value type. Reading walks the source's members (usually far
// fewer than the fields) and looks each name up once, which stores exactly
// what looking every field up by name would.
class AmfFieldTable {
public:
    struct Field {
        const char* key;
        uint8_t index;
        void (*read)(AmfRecord& rec, uint8_t index, const core::Amf& member);
        void (*take)(AmfRecord& rec, uint8_t index, core::Amf& member);
        // The room the field's entry takes (AmfRecord::entryBytes).
        uint32_t bytes;
    };

    AmfFieldTable(std::initializer_list<Field> fields);
    ~AmfFieldTable();
    AmfFieldTable(const AmfFieldTable&) = delete;
    AmfFieldTable& operator=(const AmfFieldTable&) = delete;

    // Reads the fields present in `source` into `rec`, keeping entries it
    // has. A source that is not an object reads nothing.
    void readInto(AmfRecord& rec, const core::Amf& source) const;
    // The same from a source the caller throws away afterwards: the values
    // of members that only one field reads are moved out.
    void takeInto(AmfRecord& rec, core::Amf& source) const;

private:
    struct Index;
    Index* index_;
};

// ---------------------------------------------------------------------------
// Declaring a record type. A record type lists its fields once, as a macro
// taking F and expanding F(index, "member", Type, name) for each field in
// reader order (see data/ClientColor.h), then writes
//   class Gag { AMF_RECORD(Gag, GAG_FIELDS) };
//   AMF_RECORD_READER(Gag, readGag)
// and gets from the list: the indexes (Gag::Field::period), the reader
// (Gag::fromAmf, readGag), a typed getter per field (gag.period()), and the
// index-typed access gag.get<Gag::Field::reason>(), gag.set<...>(value) and
// gag.has<...>(), whose value type comes from the list. Types with a comma go
// through an alias first.
// ---------------------------------------------------------------------------

template <uint8_t I>
struct AmfFieldTag {};

#define AMF_RECORD_ENUM_(index, key, Type, name) name = index,
#define AMF_RECORD_TYPE_(index, key, Type, name) static Type amfFieldType(AmfFieldTag<index>);
#define AMF_RECORD_TABLE_(index, key, Type, name)                                       \
    AmfFieldTable::Field{key, index,                                                    \
                         [](AmfRecord& r, uint8_t i, const core::Amf& m) {              \
                             r.template readValue<Type>(i, m);                           \
                         },                                                             \
                         [](AmfRecord& r, uint8_t i, core::Amf& m) { r.template takeValue<Type>(i, m); }, \
                         AmfRecord::entryBytes<Type>()},
#define AMF_RECORD_COUNT_(index, key, Type, name) +1
#define AMF_RECORD_GET_(index, key, Type, name) \
    AmfGetResult<Type> name() const { return amfRecord_.template get<Type>(index); }
#define AMF_RECORD_VISIT_TYPE_(index, key, Type, name) visit(uint8_t(index), key, static_cast<Type*>(nullptr));
#define AMF_RECORD_VISIT_VALUE_(index, key, Type, name) \
    if (amfRecord_.has(index))                          \
        visit(uint8_t(index), key, amfRecord_.template get<Type>(index));

#define AMF_RECORD_BODY(TypeName, LIST)                                                  \
public:                                                                             \
    struct Field {                                                                  \
        enum : uint8_t { LIST(AMF_RECORD_ENUM_) };                                  \
    };                                                                              \
    static constexpr size_t FieldCount = 0 LIST(AMF_RECORD_COUNT_);                 \
    LIST(AMF_RECORD_TYPE_)                                                          \
    template <uint8_t I>                                                            \
    using FieldType = decltype(amfFieldType(AmfFieldTag<I>{}));                     \
    /* Reads the fields of `source` into `rec`, keeping entries it has. */       \
    static void readFields(AmfRecord& rec, const core::Amf& source)                 \
    {                                                                               \
        fieldTable().readInto(rec, source);                                         \
    }                                                                               \
    /* The same from a source the caller throws away afterwards. */              \
    static void takeFields(AmfRecord& rec, core::Amf& source)                       \
    {                                                                               \
        fieldTable().takeInto(rec, source);                                         \
    }                                                                               \
    static const AmfFieldTable& fieldTable()                                        \
    {                                                                               \
        static const AmfFieldTable table{LIST(AMF_RECORD_TABLE_)};                  \
        return table;                                                               \
    }                                                                               \
    template <uint8_t I>                                                            \
    AmfGetResult<FieldType<I>> get() const                                          \
    {                                                                               \
        return amfRecord_.template get<FieldType<I>>(I);                            \
    }                                                                               \
    template <uint8_t I>                                                            \
    void set(FieldType<I> value)                                                    \
    {                                                                               \
        amfRecord_.template set<FieldType<I>>(I, std::move(value));                 \
    }                                                                               \
    template <uint8_t I>                                                            \
    bool has() const                                                                \
    {                                                                               \
        return amfRecord_.has(I);                                                   \
    }                                                                               \
    const AmfRecord& amfRecord() const { return amfRecord_; }                       \
    /* Calls visit(index, "member", (Type*)nullptr) per field of the list. */      \
    template <class Visit>                                                          \
    static void visitFieldTypes(Visit&& visit)                                      \
    {                                                                               \
        LIST(AMF_RECORD_VISIT_TYPE_)                                                \
    }                                                                               \
    /* Calls visit(index, "member", value) per field that has an entry. */         \
    template <class Visit>                                                          \
    void visitFieldValues(Visit&& visit) const                                      \
    {                                                                               \
        LIST(AMF_RECORD_VISIT_VALUE_)                                               \
    }                                                                               \
    LIST(AMF_RECORD_GET_)                                                           \
                                                                                    \
protected:                                                                          \
    AmfRecord amfRecord_;                                                           \
                                                                                    \
public:

// A record type read by its field list alone.
#define AMF_RECORD(TypeName, LIST)                   \
    AMF_RECORD_BODY(TypeName, LIST)                  \
    static TypeName fromAmf(const core::Amf& source) \
    {                                                \
        TypeName r;                                  \
        readFields(r.amfRecord_, source);            \
        return r;                                    \
    }                                                \
    static TypeName takeAmf(core::Amf& source)       \
    {                                                \
        TypeName r;                                  \
        takeFields(r.amfRecord_, source);            \
        return r;                                    \
    }

// The free reader of a record type, named as its callers know it.
#define AMF_RECORD_READER(TypeName, readerName) \
    inline TypeName readerName(const core::Amf& source) { return TypeName::fromAmf(source); }

// ---------------------------------------------------------------------------
// Declaring a property class: plain data members, each with a getter and a
// setter, listed once as P(index, "member", Type, name, Name) in property
// order:
//   class Slot { AMF_PROPERTY_CLASS(Slot, SLOT_PROPERTIES) };
// gives the members, slot.getId() / slot.setId(v), readProperties (every
// member looked up by name: a missing, null or unconvertible member leaves 0,
// false, an empty text or an empty table) and Slot::fromAmf. A class whose
// reader differs uses AMF_PROPERTIES and writes its own fromAmf.
// ---------------------------------------------------------------------------

#define AMF_PROPERTY_MEMBER_(index, key, Type, name, Name) Type name##_{};
#define AMF_PROPERTY_ACCESSORS_(index, key, Type, name, Name)              \
    AmfGetResult<Type> get##Name() const { return name##_; }                \
    void set##Name(AmfSetArg<Type> value) { name##_ = value; }
// Properties without a member name ("") belong to the client and are not read;
// their type needs no conversion from AMF.
template <class T, bool HasMember>
struct AmfPropertyReader {
    static void read(const core::Amf& source, const char* key, T& out) { out = AmfValue<T>::from(source[key]); }
};
template <class T>
struct AmfPropertyReader<T, false> {
    static void read(const core::Amf&, const char*, T&) {}
};

// Takes the member `key` of `source` into `out`; a member that other
// properties read too (`shared`) is copied.
template <class T, bool HasMember>
struct AmfPropertyTaker {
    static void take(core::Amf& source, const char* key, bool shared, T& out)
    {
        core::Amf* member = source.isArray() ? source.find(key) : nullptr;
        if (!member)
            out = AmfValue<T>::from(core::Amf());
        else if (shared)
            out = AmfValue<T>::from(*member);
        else
            out = AmfValue<T>::take(*member);
    }
};
template <class T>
struct AmfPropertyTaker<T, false> {
    static void take(core::Amf&, const char*, bool, T&) {}
};

// How many of `keys` equal `key`; evaluated while compiling, so a reader
// does not compare its keys again for every record.
template <size_t N>
constexpr size_t amfPropertyKeyUses(const char* const (&keys)[N], std::string_view key)
{
    size_t n = 0;
    for (const char* k : keys)
        n += std::string_view(k) == key;
    return n;
}

#define AMF_PROPERTY_READ_(index, key, Type, name, Name) \
    AmfPropertyReader<Type, (sizeof(key) > 1)>::read(source, key, name##_);
#define AMF_PROPERTY_KEY_(index, key, Type, name, Name) key,
#define AMF_PROPERTY_TAKE_(index, key, Type, name, Name) \
    AmfPropertyTaker<Type, (sizeof(key) > 1)>::take(                           \
        source, key, std::integral_constant<bool, (amfPropertyKeyUses(keys, key) > 1)>::value, name##_);
#define AMF_PROPERTY_VISIT_TYPE_(index, key, Type, name, Name) visit(uint8_t(index), key, static_cast<Type*>(nullptr));
#define AMF_PROPERTY_VISIT_VALUE_(index, key, Type, name, Name) visit(uint8_t(index), key, name##_);

#define AMF_PROPERTIES(TypeName, LIST)                       \
public:                                                      \
    /* Fills every property from the members of `source`. */ \
    void readProperties(const core::Amf& source)             \
    {                                                        \
        LIST(AMF_PROPERTY_READ_)                             \
    }                                                        \
    /* The same from a source the caller throws away. */   \
    void takeProperties(core::Amf& source)                   \
    {                                                        \
        static constexpr const char* keys[] = {LIST(AMF_PROPERTY_KEY_)}; \
        LIST(AMF_PROPERTY_TAKE_)                             \
    }                                                        \
    /* visit(index, "member", (Type*)nullptr) per property;  \
       client-only properties have the member "". */         \
    template <class Visit>                                   \
    static void visitFieldTypes(Visit&& visit)               \
    {                                                        \
        LIST(AMF_PROPERTY_VISIT_TYPE_)                       \
    }                                                        \
    /* visit(index, "member", value) per property. */        \
    template <class Visit>                                   \
    void visitFieldValues(Visit&& visit) const               \
    {                                                        \
        LIST(AMF_PROPERTY_VISIT_VALUE_)                      \
    }                                                        \
    LIST(AMF_PROPERTY_ACCESSORS_)                            \
                                                             \
private:                                                     \
    LIST(AMF_PROPERTY_MEMBER_)                               \
                                                             \
public:

#define AMF_PROPERTY_CLASS(TypeName, LIST)                   \
    AMF_PROPERTIES(TypeName, LIST)                           \
    static TypeName fromAmf(const core::Amf& source)         \
    {                                                        \
        TypeName r;                                          \
        r.readProperties(source);                            \
        return r;                                            \
    }                                                        \
    static TypeName takeAmf(core::Amf& source)               \
    {                                                        \
        TypeName r;                                          \
        r.takeProperties(source);                            \
        return r;                                            \
    }
