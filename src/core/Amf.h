#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace core {

class Amf;
class AmfWriteBuffer;

// The encoder's string table: each non-empty string written in one message
// gets the next index; later occurrences are written as references.
using AmfStringTable = std::unordered_map<std::string, uint32_t>;

// The one dynamic value of the client: every server message, static data
// table and settings file is a tree of these. The type code is the AMF3
// marker of the value's kind; objects and arrays share code 9.
class Amf {
public:
    enum Type : uint32_t {
        Undefined = 0,
        Null = 1,
        False = 2,
        True = 3,
        Integer = 4,
        Double = 5,
        String = 6,
        XmlDoc = 7,
        Date = 8,
        Array = 9,
        Object = 10,
        Xml = 11,
        ByteArray = 12,
    };

    // Members in plain bytewise name order, which is also the wire order.
    // The comparator is transparent so that names can be looked up without
    // building a string.
    using Members = std::map<std::string, Amf, std::less<>>;
    using Dense = std::vector<Amf>;
    using Bytes = std::vector<uint8_t>;

    struct ArrayRecord {
        Members members;
        Dense dense;
    };

    // A decode fails on values nested deeper than this (the outermost value
    // is at depth 0), so hostile input cannot exhaust the stack of the decoder
    // or of whoever later walks the value.
    static constexpr int MaxDecodeDepth = 256;
    // References copy what they name, so a small message could otherwise
    // double its size at every level. Every decode may spend this much work:
    // one unit per value made and per byte of text or bytes stored, copies
    // made through references included.
    static constexpr int64_t DecodeBudgetPerByte = 64;
    static constexpr int64_t DecodeBudgetBase = int64_t(1) << 18;

    Amf() noexcept : type_(Undefined) { payload_.word = 0; }
    Amf(bool b) noexcept : type_(b ? True : False) { payload_.word = 0; }
    Amf(int32_t i) noexcept : type_(Integer) { payload_.word = 0; payload_.i = i; }
    Amf(double d) noexcept : type_(Double) { payload_.d = d; }
    Amf(const std::string& s);
    Amf(std::string&& s);
    Amf(const char* s);
    Amf(std::initializer_list<Amf> list);
    Amf(const Amf& other);
    Amf(Amf&& other) noexcept;
    ~Amf();

    Amf& operator=(const Amf& other);
    Amf& operator=(Amf&& other) noexcept;
    Amf& operator=(const std::string& s);
    Amf& operator=(const char* s);
    // Numbers and booleans keep their kind: without this, `v = 0` would pick
    // the text assignment (the literal 0 is a null pointer) and store "".
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
    Amf& operator=(T value)
    {
        return *this = Amf(value);
    }

    // Makes a date of the given milliseconds since 1970-01-01 UTC.
    static Amf makeDate(double millis);
    // Makes a byte array holding a copy of the bytes.
    static Amf makeBytes(const uint8_t* data, size_t size);
    // Makes an empty object/array (code 9).
    static Amf makeArray();

    uint32_t type() const { return type_; }
    // Changes the kind; the same kind keeps the content, another discards it
    // and starts from the empty or zero payload of the new kind.
    void setType(uint32_t code);

    bool isUndefined() const { return !isKnownType(type_) || type_ == Undefined; }
    bool isNull() const { return type_ == Null; }
    bool isBool() const { return type_ == False || type_ == True; }
    bool isInt() const { return type_ == Integer; }
    bool isDouble() const { return type_ == Double; }
    bool isNumber() const { return type_ == Integer || type_ == Double; }
    bool isString() const { return type_ == String; }
    bool isDate() const { return type_ == Date; }
    bool isArray() const { return type_ == Array; }
    bool isByteArray() const { return type_ == ByteArray; }

    // Member access. The mutable form turns any non-array into an empty
    // array and inserts a missing member as undefined. The const form never
    // changes the value (reading must not mutate a value other readers
    // share): a missing member, or any member of a non-array, reads as a
    // shared undefined value.
    Amf& operator[](const char* name);
    Amf& operator[](const std::string& name);
    const Amf& operator[](const char* name) const;
    const Amf& operator[](const std::string& name) const;

    // Dense element access. The mutable form grows the dense part as needed;
    // the const form reads undefined beyond the end or on a non-array.
    Amf& at(size_t index);
    const Amf& at(size_t index) const;

    bool hasKey(std::string_view name) const;
    // Looks a member up without inserting; null when absent.
    const Amf* find(std::string_view name) const;
    Amf* find(std::string_view name);
    void erase(const std::string& name);

    // The array record's parts. The mutable accessors make the value an array
    // first; the const ones give shared empty containers for non-arrays.
    Members& members();
    const Members& members() const;
    Dense& dense();
    const Dense& dense() const;
    size_t memberCount() const { return members().size(); }
    size_t denseCount() const { return dense().size(); }
    void push_back(const Amf& v);
    void push_back(Amf&& v);

    // String and byte-array payloads (shared empty ones for other kinds on
    // the const side; the mutable side switches the kind first).
    const std::string& str() const;
    std::string& str();
    const Bytes& bytes() const;
    Bytes& bytes();

    // Raw numeric payloads (0 for other kinds).
    int32_t intValue() const { return type_ == Integer ? payload_.i : 0; }
    double doubleValue() const { return (type_ == Double || type_ == Date) ? payload_.d : 0.0; }
    double dateMillis() const { return type_ == Date ? payload_.d : 0.0; }

    void clear();
    bool empty() const;

    bool toBool() const;
    // NaN reads 0; doubles beyond the 32-bit range clamp to its ends.
    int32_t toInt() const;
    double toDouble() const;
    std::string toString() const;

    void print(std::ostream& out, int depth) const;
    std::string dump() const;

    // The text form for log records. It has the layout of dump() with two
    // bounds, so that a small hostile message (deep nesting, references
    // copied at every level) cannot become a huge text or take long to make:
    // indentation stops growing below LogTextIndentDepth levels, and the text
    // stops at maxBytes, ending in LogTextCutMarker (never more than maxBytes
    // in all, never cut inside a UTF-8 sequence). Work stops with the text.
    static constexpr size_t LogTextCap = 64 * 1024;
    static constexpr int LogTextIndentDepth = 8;
    static constexpr std::string_view LogTextCutMarker = "\n... [cut]";
    std::string logText(size_t maxBytes = LogTextCap) const;
    // Cuts a longer text to maxBytes the same way (every log text is capped).
    static void capLogText(std::string& text, size_t maxBytes = LogTextCap);

    // AMF3: see Amf.cpp.
    uint32_t encode(AmfWriteBuffer& buffer, AmfStringTable& strings) const;
    static uint32_t encodeString(const std::string& s, AmfWriteBuffer& buffer, AmfStringTable& strings);
    int32_t decode(const uint8_t* data, int32_t length);
    bool writeToFile(const std::string& path) const;
    // One contiguous encoding of the value with fresh tables.
    std::vector<uint8_t> encodeToBytes() const;

    // Deep structural equality (same codes, same payloads; NaN equals NaN).
    bool operator==(const Amf& other) const;
    bool operator!=(const Amf& other) const { return !(*this == other); }

    static bool isKnownType(uint32_t code)
    {
        return code <= 6 || code == 8 || code == 9 || code == 12;
    }

private:
    friend struct AmfCodec;

    void release() noexcept;

    uint32_t type_;
    union Payload {
        uint64_t word;
        int32_t i;
        double d;
        std::string* s;
        ArrayRecord* a;
        Bytes* b;
    } payload_;
};

std::ostream& operator<<(std::ostream& out, const Amf& v);

// The encoder's output: chunks of 1000 bytes that never move once written.
class AmfWriteBuffer {
public:
    static constexpr uint32_t ChunkSize = 1000;

    struct Chunk {
        uint8_t data[ChunkSize];
        uint32_t used = 0;
        Chunk* next = nullptr;
    };

    AmfWriteBuffer();
    ~AmfWriteBuffer();
    AmfWriteBuffer(const AmfWriteBuffer&) = delete;
    AmfWriteBuffer& operator=(const AmfWriteBuffer&) = delete;

    void append(const void* bytes, uint32_t count);
    void appendByte(uint8_t b)
    {
        if (last_->used == ChunkSize)
            addChunk();
        last_->data[last_->used++] = b;
        ++total_;
    }

    uint32_t size() const { return total_; }
    const Chunk* firstChunk() const { return first_; }
    // The chunks joined in order.
    std::vector<uint8_t> join() const;
    void joinInto(uint8_t* out) const;

private:
    void addChunk();

    Chunk* first_;
    Chunk* last_;
    uint32_t total_;
};

} // namespace core
