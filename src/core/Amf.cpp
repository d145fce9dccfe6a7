#include "core/Amf.h"

#include "core/AmfLogText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <ostream>
#include <sstream>
#include <tuple>
#include <utility>

namespace core {

namespace amfvalue {

// What read-only access gives for a missing part. Built on first use, so
// that values read during other files' static initialisation find them.
const Amf& undefinedValue()
{
    static const Amf value;
    return value;
}

const std::string& emptyString()
{
    static const std::string value;
    return value;
}

const Amf::Bytes& emptyBytes()
{
    static const Amf::Bytes value;
    return value;
}

const Amf::Members& emptyMembers()
{
    static const Amf::Members value;
    return value;
}

const Amf::Dense& emptyDense()
{
    static const Amf::Dense value;
    return value;
}

// Numbers in the text form never follow the stream's locale: no digit
// grouping, always a point.
std::string_view fixedText(char* buf, size_t size, double d, int decimals)
{
    auto r = std::to_chars(buf, buf + size, d, std::chars_format::fixed, decimals);
    return std::string_view(buf, size_t(r.ptr - buf));
}

template <typename Int>
std::string_view intText(char* buf, size_t size, Int i)
{
    auto r = std::to_chars(buf, buf + size, i);
    return std::string_view(buf, size_t(r.ptr - buf));
}

// Room for any double in fixed notation (309 digits, sign, point, decimals).
constexpr size_t kNumberRoom = 340;

} // namespace amfvalue

Amf::Amf(const std::string& s) : type_(String) { payload_.s = new std::string(s); }
Amf::Amf(std::string&& s) : type_(String) { payload_.s = new std::string(std::move(s)); }
Amf::Amf(const char* s) : type_(String) { payload_.s = new std::string(s ? s : ""); }

Amf::Amf(std::initializer_list<Amf> list) : type_(Array)
{
    payload_.a = new ArrayRecord;
    payload_.a->dense.assign(list.begin(), list.end());
}

Amf::Amf(const Amf& other) : type_(other.type_)
{
    switch (type_) {
    case String: payload_.s = new std::string(*other.payload_.s); break;
    case Array: payload_.a = new ArrayRecord(*other.payload_.a); break;
    case ByteArray: payload_.b = new Bytes(*other.payload_.b); break;
    default: payload_ = other.payload_; break;
    }
}

Amf::Amf(Amf&& other) noexcept : type_(other.type_), payload_(other.payload_)
{
    other.type_ = Undefined;
    other.payload_.word = 0;
}

Amf::~Amf() { release(); }

void Amf::release() noexcept
{
    switch (type_) {
    case String: delete payload_.s; break;
    case Array: delete payload_.a; break;
    case ByteArray: delete payload_.b; break;
    default: break;
    }
    type_ = Undefined;
    payload_.word = 0;
}

Amf& Amf::operator=(const Amf& other)
{
    if (this == &other)
        return *this;
    if (type_ != other.type_) {
        // The source may live inside this value's tree, which changing the
        // kind releases: copy it out first.
        Amf copy(other);
        return *this = std::move(copy);
    }
    switch (type_) {
    case String: *payload_.s = *other.payload_.s; break;
    case Array: {
        ArrayRecord copy(*other.payload_.a);
        *payload_.a = std::move(copy);
        break;
    }
    case ByteArray: *payload_.b = *other.payload_.b; break;
    default: payload_ = other.payload_; break;
    }
    return *this;
}

Amf& Amf::operator=(Amf&& other) noexcept
{
    if (this == &other)
        return *this;
    // The old payload is released only after taking the source over: the
    // source may be a member of this value's own tree.
    Amf old;
    old.type_ = type_;
    old.payload_ = payload_;
    type_ = other.type_;
    payload_ = other.payload_;
    other.type_ = Undefined;
    other.payload_.word = 0;
    return *this;
}

Amf& Amf::operator=(const std::string& s)
{
    if (type_ == String) {
        *payload_.s = s;
    } else {
        // The text may belong to this value's tree: copy before releasing.
        std::string* text = new std::string(s);
        release();
        type_ = String;
        payload_.s = text;
    }
    return *this;
}

Amf& Amf::operator=(const char* s)
{
    if (!s)
        s = "";
    if (type_ == String) {
        payload_.s->assign(s);
    } else {
        std::string* text = new std::string(s);
        release();
        type_ = String;
        payload_.s = text;
    }
    return *this;
}

Amf Amf::makeDate(double millis)
{
    Amf v;
    v.type_ = Date;
    v.payload_.d = millis;
    return v;
}

Amf Amf::makeBytes(const uint8_t* data, size_t size)
{
    Amf v;
    v.setType(ByteArray);
    if (size)
        v.payload_.b->assign(data, data + size);
    return v;
}

Amf Amf::makeArray()
{
    Amf v;
    v.setType(Array);
    return v;
}

void Amf::setType(uint32_t code)
{
    if (code == type_)
        return;
    Payload fresh;
    fresh.word = 0;
    switch (code) {
    case String: fresh.s = new std::string; break;
    case Array: fresh.a = new ArrayRecord; break;
    case ByteArray: fresh.b = new Bytes; break;
    default: break;
    }
    release();
    type_ = code;
    payload_ = fresh;
}

Amf& Amf::operator[](const char* name)
{
    return (*this)[std::string(name ? name : "")];
}

Amf& Amf::operator[](const std::string& name)
{
    setType(Array);
    Members& members = payload_.a->members;
    auto it = members.lower_bound(name);
    if (it != members.end() && it->first == name)
        return it->second;
    return members.emplace_hint(it, name, Amf())->second;
}

const Amf& Amf::operator[](const char* name) const
{
    const Amf* v = find(name ? std::string_view(name) : std::string_view());
    return v ? *v : amfvalue::undefinedValue();
}

const Amf& Amf::operator[](const std::string& name) const
{
    const Amf* v = find(name);
    return v ? *v : amfvalue::undefinedValue();
}

Amf& Amf::at(size_t index)
{
    setType(Array);
    if (index >= payload_.a->dense.size())
        payload_.a->dense.resize(index + 1);
    return payload_.a->dense[index];
}

const Amf& Amf::at(size_t index) const
{
    if (type_ != Array || index >= payload_.a->dense.size())
        return amfvalue::undefinedValue();
    return payload_.a->dense[index];
}

bool Amf::hasKey(std::string_view name) const { return find(name) != nullptr; }

const Amf* Amf::find(std::string_view name) const
{
    if (type_ != Array)
        return nullptr;
    auto it = payload_.a->members.find(name);
    return it == payload_.a->members.end() ? nullptr : &it->second;
}

Amf* Amf::find(std::string_view name)
{
    if (type_ != Array)
        return nullptr;
    auto it = payload_.a->members.find(name);
    return it == payload_.a->members.end() ? nullptr : &it->second;
}

void Amf::erase(const std::string& name)
{
    setType(Array);
    auto it = payload_.a->members.find(name);
    if (it != payload_.a->members.end())
        payload_.a->members.erase(it);
}

Amf::Members& Amf::members()
{
    setType(Array);
    return payload_.a->members;
}

const Amf::Members& Amf::members() const
{
    return type_ == Array ? payload_.a->members : amfvalue::emptyMembers();
}

Amf::Dense& Amf::dense()
{
    setType(Array);
    return payload_.a->dense;
}

const Amf::Dense& Amf::dense() const
{
    return type_ == Array ? payload_.a->dense : amfvalue::emptyDense();
}

void Amf::push_back(const Amf& v)
{
    // Copied first: the element may be this value or lie inside it.
    Amf copy(v);
    dense().push_back(std::move(copy));
}

void Amf::push_back(Amf&& v) { dense().push_back(std::move(v)); }

const std::string& Amf::str() const { return type_ == String ? *payload_.s : amfvalue::emptyString(); }

std::string& Amf::str()
{
    setType(String);
    return *payload_.s;
}

const Amf::Bytes& Amf::bytes() const { return type_ == ByteArray ? *payload_.b : amfvalue::emptyBytes(); }

Amf::Bytes& Amf::bytes()
{
    setType(ByteArray);
    return *payload_.b;
}

void Amf::clear()
{
    switch (type_) {
    case String: payload_.s->clear(); break;
    case Array:
        payload_.a->members.clear();
        payload_.a->dense.clear();
        break;
    case ByteArray: payload_.b->clear(); break;
    default: payload_.word = 0; break;
    }
}

bool Amf::empty() const
{
    switch (type_) {
    case String: return payload_.s->empty();
    case Array: return payload_.a->members.empty() && payload_.a->dense.empty();
    case ByteArray: return payload_.b->empty();
    default: return true;
    }
}

bool Amf::toBool() const
{
    switch (type_) {
    case True: return true;
    case Integer: return payload_.i != 0;
    case Double: return payload_.d != 0.0; // NaN compares unequal: true
    case String: return std::strtol(payload_.s->c_str(), nullptr, 10) != 0;
    default: return false;
    }
}

int32_t Amf::toInt() const
{
    switch (type_) {
    case True: return 1;
    case Integer: return payload_.i;
    case Double: {
        // Truncation toward zero; out-of-range and NaN would be undefined
        // behaviour, so they clamp (NaN reads 0).
        double d = payload_.d;
        if (std::isnan(d))
            return 0;
        if (d >= 2147483647.0)
            return std::numeric_limits<int32_t>::max();
        if (d <= -2147483648.0)
            return std::numeric_limits<int32_t>::min();
        return int32_t(d);
    }
    case String:
        // strtol's result cut to its low 32 bits: "4294967297" reads 1.
        return int32_t(uint32_t(uint64_t(std::strtol(payload_.s->c_str(), nullptr, 10))));
    default: return 0;
    }
}

double Amf::toDouble() const
{
    switch (type_) {
    case True: return 1.0;
    case Integer: return payload_.i;
    case Double: return payload_.d;
    case String: return std::strtod(payload_.s->c_str(), nullptr);
    default: return 0.0;
    }
}

std::string Amf::toString() const
{
    char buf[amfvalue::kNumberRoom];
    switch (type_) {
    case True: return "1";
    case False: return "0";
    case Integer: return std::string(amfvalue::intText(buf, sizeof buf, payload_.i));
    case Double: return std::string(amfvalue::fixedText(buf, sizeof buf, payload_.d, 4));
    case String: return *payload_.s;
    default: return std::string();
    }
}

void Amf::print(std::ostream& out, int depth) const
{
    char buf[amfvalue::kNumberRoom];
    if (depth < 1)
        depth = 1;
    switch (type_) {
    case Null: out << "null"; break;
    case False: out << "false"; break;
    case True: out << "true"; break;
    case Integer: out << amfvalue::intText(buf, sizeof buf, payload_.i); break;
    case Double: out << amfvalue::fixedText(buf, sizeof buf, payload_.d, 4); break;
    case String: out << '"' << *payload_.s << '"'; break;
    case Date: out << "Date(" << amfvalue::fixedText(buf, sizeof buf, payload_.d / 1000.0, 3) << ")"; break;
    case ByteArray: out << "ByteArray(" << amfvalue::intText(buf, sizeof buf, payload_.b->size()) << ")"; break;
    case Array: {
        const std::string indent(size_t(4) * size_t(depth), ' ');
        out << "{\n";
        for (const auto& m : payload_.a->members) {
            out << indent << '"' << m.first << "\":";
            m.second.print(out, depth + 1);
            out << ",\n";
        }
        if (!payload_.a->members.empty() && !payload_.a->dense.empty())
            out << indent << "- - -\n";
        for (size_t i = 0; i < payload_.a->dense.size(); ++i) {
            out << indent << amfvalue::intText(buf, sizeof buf, i) << ": ";
            payload_.a->dense[i].print(out, depth + 1);
            out << ",\n";
        }
        out << std::string_view(indent.data(), indent.size() - 4) << "}";
        break;
    }
    default: out << "undefined"; break;
    }
}

std::string Amf::dump() const
{
    std::ostringstream ss;
    print(ss, 1);
    return ss.str();
}

namespace amfvalue {

// Appends until the room is used up; everything after that is dropped.
class BoundedText {
public:
    BoundedText(std::string& out, size_t room) : out_(out), room_(room) {}

    bool full() const { return full_; }

    void append(std::string_view text)
    {
        if (full_)
            return;
        const size_t left = room_ - out_.size();
        if (text.size() <= left) {
            out_.append(text);
            return;
        }
        out_.append(text.substr(0, left));
        full_ = true;
    }

    void indent(int depth)
    {
        static const std::string spaces(size_t(4) * Amf::LogTextIndentDepth, ' ');
        const int levels = std::min(std::max(depth, 0), Amf::LogTextIndentDepth);
        append(std::string_view(spaces.data(), size_t(4) * size_t(levels)));
    }

    // The text of a value that is not an array.
    void scalar(const Amf& v)
    {
        char buf[kNumberRoom];
        switch (v.type()) {
        case Amf::Null: append("null"); break;
        case Amf::False: append("false"); break;
        case Amf::True: append("true"); break;
        case Amf::Integer: append(intText(buf, sizeof buf, v.intValue())); break;
        case Amf::Double: append(fixedText(buf, sizeof buf, v.doubleValue(), 4)); break;
        case Amf::String:
            append("\"");
            append(v.str());
            append("\"");
            break;
        case Amf::Date:
            append("Date(");
            append(fixedText(buf, sizeof buf, v.dateMillis() / 1000.0, 3));
            append(")");
            break;
        case Amf::ByteArray:
            append("ByteArray(");
            append(intText(buf, sizeof buf, int64_t(v.bytes().size())));
            append(")");
            break;
        default: append("undefined"); break;
        }
    }

private:
    std::string& out_;
    size_t room_;
    bool full_ = false;
};

} // namespace amfvalue

std::string Amf::logText(size_t maxBytes) const { return maskedLogText(*this, maxBytes, LogTextMask()); }

std::string maskedLogText(const Amf& value, size_t maxBytes, const LogTextMask& mask)
{
    std::string out;
    out.reserve(std::min(maxBytes, size_t(4096)));
    amfvalue::BoundedText text(out, maxBytes);

    // An explicit stack instead of recursion: values built in code are not
    // bound by the decoder's depth limit.
    struct Level {
        const Amf::Members* members;
        const Amf::Dense* dense;
        Amf::Members::const_iterator member;
        size_t index;
        int depth;
    };
    std::vector<Level> stack;
    auto open = [&](const Amf& v, int depth) {
        if (v.type() != Amf::Array) {
            text.scalar(v);
            return false;
        }
        text.append("{\n");
        stack.push_back({&v.members(), &v.dense(), v.members().begin(), 0, depth});
        return true;
    };
    char buf[amfvalue::kNumberRoom];
    open(value, 1);
    while (!stack.empty() && !text.full()) {
        Level& level = stack.back();
        const Amf* child = nullptr;
        if (level.member != level.members->end()) {
            text.indent(level.depth);
            text.append("\"");
            text.append(level.member->first);
            text.append("\":");
            const bool secret = mask.isSecret && mask.isSecret(level.member->first);
            child = &level.member->second;
            ++level.member;
            if (secret) {
                text.append("\"");
                text.append(mask.text);
                text.append("\",\n");
                continue;
            }
        } else if (level.index < level.dense->size()) {
            if (level.index == 0 && !level.members->empty()) {
                text.indent(level.depth);
                text.append("- - -\n");
            }
            text.indent(level.depth);
            text.append(amfvalue::intText(buf, sizeof buf, int64_t(level.index)));
            text.append(": ");
            child = &(*level.dense)[level.index];
            ++level.index;
        }
        if (child) {
            // `level` may move when a child level is pushed.
            if (!open(*child, level.depth + 1))
                text.append(",\n");
            continue;
        }
        text.indent(level.depth - 1);
        text.append("}");
        stack.pop_back();
        if (!stack.empty())
            text.append(",\n");
    }
    if (text.full()) {
        out.push_back('\0');  // one byte past the cap marks the text as longer
        Amf::capLogText(out, maxBytes);
    }
    return out;
}

void Amf::capLogText(std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return;
    const std::string_view marker = LogTextCutMarker;
    if (maxBytes <= marker.size()) {
        text.assign(marker.substr(0, maxBytes));
        return;
    }
    // Room for the marker, backing off to the start of a UTF-8 sequence so
    // that the text stays valid where it was valid.
    size_t keep = maxBytes - marker.size();
    while (keep > 0 && (uint8_t(text[keep]) & 0xC0) == 0x80)
        --keep;
    text.resize(keep);
    text.append(marker);
}

std::ostream& operator<<(std::ostream& out, const Amf& v)
{
    v.print(out, 1);
    return out;
}

bool Amf::operator==(const Amf& other) const
{
    const bool au = isUndefined(), bu = other.isUndefined();
    if (au || bu)
        return au && bu;
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Integer: return payload_.i == other.payload_.i;
    case Double:
    case Date:
        return payload_.d == other.payload_.d ||
               (std::isnan(payload_.d) && std::isnan(other.payload_.d));
    case String: return *payload_.s == *other.payload_.s;
    case ByteArray: return *payload_.b == *other.payload_.b;
    case Array:
        return payload_.a->members == other.payload_.a->members &&
               payload_.a->dense == other.payload_.a->dense;
    default: return true;
    }
}

// ---------------------------------------------------------------------------
// AmfWriteBuffer

AmfWriteBuffer::AmfWriteBuffer() : first_(new Chunk), last_(first_), total_(0) {}

AmfWriteBuffer::~AmfWriteBuffer()
{
    Chunk* c = first_;
    while (c) {
        Chunk* n = c->next;
        delete c;
        c = n;
    }
}

void AmfWriteBuffer::addChunk()
{
    last_->next = new Chunk;
    last_ = last_->next;
}

void AmfWriteBuffer::append(const void* bytes, uint32_t count)
{
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    total_ += count;
    while (count > 0) {
        if (last_->used == ChunkSize)
            addChunk();
        uint32_t n = std::min(count, ChunkSize - last_->used);
        std::memcpy(last_->data + last_->used, p, n);
        last_->used += n;
        p += n;
        count -= n;
    }
}

void AmfWriteBuffer::joinInto(uint8_t* out) const
{
    for (const Chunk* c = first_; c; c = c->next) {
        if (c->used)
            std::memcpy(out, c->data, c->used);
        out += c->used;
    }
}

std::vector<uint8_t> AmfWriteBuffer::join() const
{
    std::vector<uint8_t> out(total_);
    if (total_)
        joinInto(out.data());
    return out;
}

} // namespace core

// ---------------------------------------------------------------------------
// AMF3 codec

namespace core {

namespace amfcodec {

// The widest integers AMF3 can carry inline (29-bit two's complement).
constexpr int32_t kMinU29Int = -268435456;
constexpr int32_t kMaxU29Int = 268435455;

inline void writeU29(AmfWriteBuffer& out, uint32_t v)
{
    v &= 0x1FFFFFFF;
    if (v < 0x80) {
        out.appendByte(uint8_t(v));
        return;
    }
    uint8_t b[4];
    uint32_t n;
    if (v < 0x4000) {
        b[0] = uint8_t(0x80 | (v >> 7));
        b[1] = uint8_t(v & 0x7F);
        n = 2;
    } else if (v < 0x200000) {
        b[0] = uint8_t(0x80 | (v >> 14));
        b[1] = uint8_t(0x80 | ((v >> 7) & 0x7F));
        b[2] = uint8_t(v & 0x7F);
        n = 3;
    } else {
        b[0] = uint8_t(0x80 | (v >> 22));
        b[1] = uint8_t(0x80 | ((v >> 15) & 0x7F));
        b[2] = uint8_t(0x80 | ((v >> 8) & 0x7F));
        b[3] = uint8_t(v & 0xFF);
        n = 4;
    }
    out.append(b, n);
}

inline uint32_t u29Size(uint32_t v)
{
    v &= 0x1FFFFFFF;
    return v < 0x80 ? 1 : v < 0x4000 ? 2 : v < 0x200000 ? 3 : 4;
}

inline void writeDouble(AmfWriteBuffer& out, double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    uint8_t b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = uint8_t(bits >> (56 - 8 * i));
    out.append(b, 8);
}

} // namespace amfcodec

// The encoder, and one decode call's state: the input, the reference tables
// and the work budget.
struct AmfCodec {
    static uint32_t encode(const Amf& v, AmfWriteBuffer& out, AmfStringTable& strings);

    AmfCodec(const uint8_t* d, int32_t n)
        : data(d), length(n), budget(int64_t(n) * Amf::DecodeBudgetPerByte + Amf::DecodeBudgetBase)
    {
    }

    int32_t decodeValue(Amf& target, int32_t pos, int depth);
    int32_t decodeString(int32_t pos, const char*& text, uint32_t& size);

private:
    bool spend(int64_t units)
    {
        budget -= units;
        return budget >= 0;
    }
    int32_t readU29(int32_t pos, uint32_t& out) const;
    int32_t readDouble(int32_t pos, double& out) const;
    int32_t readMembers(Amf& target, int32_t pos, int depth);
    bool copyReference(Amf& target, const Amf& source, bool membersOnly, int depth);
    bool detachEntries(const Amf& subtree);
    void collect(const Amf& root, std::vector<const Amf*>& nodes);

    const uint8_t* data;
    int32_t length;
    int64_t budget;
    // Strings as (offset, size) into the input: nothing is copied for the table.
    std::vector<std::pair<uint32_t, uint32_t>> strings;
    // Arrays, objects, dates and byte arrays in reading order. An entry points
    // into the tree being built, or into `detached` once the value it named
    // was about to be read again under a repeated member name.
    std::vector<Amf*> objects;
    std::deque<Amf> detached;
    std::vector<const Amf*> walk;
    std::vector<const Amf*> walkCopy;
    std::vector<std::pair<const Amf*, int>> copyStack;
};

uint32_t Amf::encodeString(const std::string& s, AmfWriteBuffer& out, AmfStringTable& strings)
{
    if (s.empty()) {
        out.appendByte(0x01);
        return 1;
    }
    // Looked up before inserting: most strings of a message repeat, and an
    // insertion attempt would build a node for nothing.
    auto found = strings.find(s);
    if (found != strings.end()) {
        uint32_t h = found->second << 1;
        amfcodec::writeU29(out, h);
        return amfcodec::u29Size(h);
    }
    strings.emplace(s, uint32_t(strings.size()));
    uint32_t h = (uint32_t(s.size()) << 1) | 1;
    amfcodec::writeU29(out, h);
    out.append(s.data(), uint32_t(s.size()));
    return amfcodec::u29Size(h) + uint32_t(s.size());
}

uint32_t Amf::encode(AmfWriteBuffer& buffer, AmfStringTable& strings) const
{
    return AmfCodec::encode(*this, buffer, strings);
}

uint32_t AmfCodec::encode(const Amf& v, AmfWriteBuffer& out, AmfStringTable& strings)
{
    const uint32_t start = out.size();
    switch (v.type_) {
    case Amf::Null:
    case Amf::False:
    case Amf::True:
        out.appendByte(uint8_t(v.type_));
        break;
    case Amf::Integer:
        if (v.payload_.i >= amfcodec::kMinU29Int && v.payload_.i <= amfcodec::kMaxU29Int) {
            out.appendByte(0x04);
            amfcodec::writeU29(out, uint32_t(v.payload_.i));
        } else {
            out.appendByte(0x05);
            amfcodec::writeDouble(out, double(v.payload_.i));
        }
        break;
    case Amf::Double:
        out.appendByte(0x05);
        amfcodec::writeDouble(out, v.payload_.d);
        break;
    case Amf::String:
        out.appendByte(0x06);
        Amf::encodeString(*v.payload_.s, out, strings);
        break;
    case Amf::Date:
        out.appendByte(0x08);
        out.appendByte(0x01);
        amfcodec::writeDouble(out, v.payload_.d);
        break;
    case Amf::Array: {
        const Amf::ArrayRecord& a = *v.payload_.a;
        out.appendByte(0x09);
        amfcodec::writeU29(out, (uint32_t(a.dense.size()) << 1) | 1);
        for (const auto& m : a.members) {
            if (m.first.empty())
                continue; // the empty name is the end mark
            Amf::encodeString(m.first, out, strings);
            encode(m.second, out, strings);
        }
        out.appendByte(0x01);
        for (const auto& e : a.dense)
            encode(e, out, strings);
        break;
    }
    case Amf::ByteArray: {
        const Amf::Bytes& b = *v.payload_.b;
        out.appendByte(0x0C);
        amfcodec::writeU29(out, (uint32_t(b.size()) << 1) | 1);
        if (!b.empty())
            out.append(b.data(), uint32_t(b.size()));
        break;
    }
    default:
        out.appendByte(0x00);
        break;
    }
    return out.size() - start;
}

int32_t AmfCodec::readU29(int32_t pos, uint32_t& out) const
{
    uint32_t v = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (length - pos <= i)
            return -1;
        const uint8_t b = data[pos + i];
        if (i == 3) {
            out = (v << 8) | b;
            return 4;
        }
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) {
            out = v;
            return i + 1;
        }
    }
    return -1;
}

int32_t AmfCodec::readDouble(int32_t pos, double& out) const
{
    if (length - pos < 8)
        return -1;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | data[pos + i];
    std::memcpy(&out, &bits, 8);
    return 8;
}

int32_t AmfCodec::decodeString(int32_t pos, const char*& text, uint32_t& size)
{
    uint32_t h;
    const int32_t n = readU29(pos, h);
    if (n < 0)
        return -1;
    if (h & 1) {
        const uint32_t len = h >> 1;
        if (uint32_t(length - pos - n) < len || !spend(len))
            return -1;
        text = reinterpret_cast<const char*>(data + pos + n);
        size = len;
        if (len > 0)
            strings.emplace_back(uint32_t(pos + n), len);
        return n + int32_t(len);
    }
    const uint32_t index = h >> 1;
    if (index >= strings.size())
        return -1;
    const auto& e = strings[index];
    if (!spend(e.second))
        return -1;
    text = reinterpret_cast<const char*>(data + e.first);
    size = e.second;
    return n;
}

int32_t Amf::decode(const uint8_t* data, int32_t length)
{
    setType(Undefined);
    if (!data || length <= 0)
        return -1;
    AmfCodec codec(data, length);
    return codec.decodeValue(*this, 0, 0);
}

// Every node of a tree, in an order that depends only on its shape, so that
// the walks of a tree and of its copy pair up node by node.
void AmfCodec::collect(const Amf& root, std::vector<const Amf*>& nodes)
{
    nodes.clear();
    nodes.push_back(&root);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Amf* v = nodes[i];
        if (v->type_ != Amf::Array)
            continue;
        for (const auto& m : v->payload_.a->members)
            nodes.push_back(&m.second);
        for (const auto& e : v->payload_.a->dense)
            nodes.push_back(&e);
    }
}

// A repeated member name decodes again into the member it names, which
// releases, resizes or rewrites values the object table points at. Before
// that, the table's entries inside the member are moved onto one copy of the
// member as it stands, so every index keeps naming the value it named and no
// reference reaches released or moved memory.
bool AmfCodec::detachEntries(const Amf& subtree)
{
    if (objects.empty())
        return true;
    collect(subtree, walk);
    if (!spend(int64_t(walk.size()) + int64_t(objects.size())))
        return false;
    std::vector<std::pair<const Amf*, uint32_t>> order;
    order.reserve(walk.size());
    for (uint32_t i = 0; i < walk.size(); ++i)
        order.emplace_back(walk[i], i);
    std::sort(order.begin(), order.end());
    auto lookup = [&order](const Amf* p) -> int64_t {
        auto it = std::lower_bound(order.begin(), order.end(), std::make_pair(p, uint32_t(0)));
        return (it != order.end() && it->first == p) ? int64_t(it->second) : -1;
    };
    bool any = false;
    for (const Amf* entry : objects)
        if (lookup(entry) >= 0) {
            any = true;
            break;
        }
    if (!any)
        return true;
    int64_t weight = 0;
    for (const Amf* v : walk) {
        weight += 1;
        if (v->type_ == Amf::String)
            weight += int64_t(v->payload_.s->size());
        else if (v->type_ == Amf::ByteArray)
            weight += int64_t(v->payload_.b->size());
        else if (v->type_ == Amf::Array)
            for (const auto& m : v->payload_.a->members)
                weight += int64_t(m.first.size());
    }
    if (!spend(weight))
        return false;
    detached.emplace_back(subtree);
    collect(detached.back(), walkCopy);
    for (Amf*& entry : objects) {
        const int64_t i = lookup(entry);
        if (i >= 0)
            entry = const_cast<Amf*>(walkCopy[size_t(i)]);
    }
    return true;
}

// A reference yields a copy of its entry as it stands. The copy is charged
// before it is made, and may not nest the value deeper than the bound.
bool AmfCodec::copyReference(Amf& target, const Amf& source, bool membersOnly, int depth)
{
    std::vector<std::pair<const Amf*, int>>& stack = copyStack;
    stack.clear();
    stack.emplace_back(&source, depth);
    while (!stack.empty()) {
        const Amf* v = stack.back().first;
        const int level = stack.back().second;
        stack.pop_back();
        if (level > Amf::MaxDecodeDepth)
            return false;
        int64_t units = 1;
        if (v->type_ == Amf::String) {
            units += int64_t(v->payload_.s->size());
        } else if (v->type_ == Amf::ByteArray) {
            units += int64_t(v->payload_.b->size());
        } else if (v->type_ == Amf::Array) {
            for (const auto& m : v->payload_.a->members) {
                units += int64_t(m.first.size());
                stack.emplace_back(&m.second, level + 1);
            }
            if (!(membersOnly && v == &source))
                for (const auto& e : v->payload_.a->dense)
                    stack.emplace_back(&e, level + 1);
        }
        if (!spend(units))
            return false;
    }
    if (membersOnly) {
        Amf::Members copy(source.payload_.a->members);
        target.payload_.a->members = std::move(copy);
    } else {
        Amf copy(source);
        target = std::move(copy);
    }
    return true;
}

int32_t AmfCodec::readMembers(Amf& target, int32_t pos, int depth)
{
    const int32_t start = pos;
    Amf::Members& members = target.payload_.a->members;
    for (;;) {
        const char* text;
        uint32_t size;
        int32_t n = decodeString(pos, text, size);
        if (n < 0)
            return -1;
        pos += n;
        if (size == 0)
            return pos - start;
        // Writers send members in name order, so the end is the hint; a name
        // out of order costs a search. A name already present is read again
        // into its member.
        const size_t before = members.size();
        auto it = members.emplace_hint(members.end(), std::piecewise_construct, std::forward_as_tuple(text, size),
                                       std::forward_as_tuple());
        if (members.size() == before && !detachEntries(it->second))
            return -1;
        Amf* slot = &it->second;
        n = decodeValue(*slot, pos, depth + 1);
        if (n < 0)
            return -1;
        pos += n;
    }
}

int32_t AmfCodec::decodeValue(Amf& target, int32_t pos, int depth)
{
    if (pos < 0 || pos >= length || depth > Amf::MaxDecodeDepth || !spend(1))
        return -1;
    const int32_t start = pos;
    const uint8_t marker = data[pos++];
    target.setType(marker == 0x0A ? uint32_t(Amf::Array) : uint32_t(marker));
    switch (marker) {
    case 0x00:
    case 0x01:
    case 0x02:
    case 0x03:
        return 1;
    case 0x04: {
        uint32_t u;
        const int32_t n = readU29(pos, u);
        if (n < 0)
            return -1;
        target.payload_.word = 0;
        target.payload_.i = (u & 0x10000000) ? int32_t(u) - 0x20000000 : int32_t(u);
        return 1 + n;
    }
    case 0x05: {
        double d;
        if (readDouble(pos, d) < 0)
            return -1;
        target.payload_.d = d;
        return 9;
    }
    case 0x06: {
        const char* text;
        uint32_t size;
        const int32_t n = decodeString(pos, text, size);
        if (n < 0)
            return -1;
        target.payload_.s->assign(text, size);
        return 1 + n;
    }
    case 0x08: {
        uint32_t h;
        const int32_t n = readU29(pos, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            const uint32_t index = h >> 1;
            if (index >= objects.size() || objects[index]->type_ != Amf::Date)
                return -1;
            target.payload_.d = objects[index]->payload_.d;
            return pos - start;
        }
        double d;
        if (readDouble(pos, d) < 0)
            return -1;
        target.payload_.d = d;
        objects.push_back(&target);
        return pos + 8 - start;
    }
    case 0x09: {
        uint32_t h;
        int32_t n = readU29(pos, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            const uint32_t index = h >> 1;
            if (index >= objects.size() || objects[index]->type_ != Amf::Array)
                return -1;
            return copyReference(target, *objects[index], false, depth) ? pos - start : -1;
        }
        const uint32_t count = h >> 1;
        // Each element takes at least one byte: refuse before allocating.
        if (uint32_t(length - pos) < count || !spend(count))
            return -1;
        objects.push_back(&target);
        n = readMembers(target, pos, depth);
        if (n < 0)
            return -1;
        pos += n;
        // Sized once; under a repeated name the earlier elements stay and
        // are read into again (their table entries were detached).
        Amf::Dense& dense = target.payload_.a->dense;
        dense.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            n = decodeValue(dense[i], pos, depth + 1);
            if (n < 0)
                return -1;
            pos += n;
        }
        return pos - start;
    }
    case 0x0A: {
        uint32_t h;
        int32_t n = readU29(pos, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            const uint32_t index = h >> 1;
            if (index >= objects.size() || objects[index]->type_ != Amf::Array)
                return -1;
            return copyReference(target, *objects[index], true, depth) ? pos - start : -1;
        }
        if (h == 0x0B) {
            // Inline traits of an anonymous dynamic object: the class name
            // must be empty.
            const char* text;
            uint32_t size;
            n = decodeString(pos, text, size);
            if (n < 0 || size != 0)
                return -1;
            pos += n;
        } else if (h != 0x01) {
            // Sealed members, externalizable or named classes, and traits
            // references other than the anonymous traits 0.
            return -1;
        }
        objects.push_back(&target);
        n = readMembers(target, pos, depth);
        if (n < 0)
            return -1;
        return pos + n - start;
    }
    case 0x0C: {
        uint32_t h;
        const int32_t n = readU29(pos, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            const uint32_t index = h >> 1;
            if (index >= objects.size() || objects[index]->type_ != Amf::ByteArray)
                return -1;
            const Amf::Bytes& src = *objects[index]->payload_.b;
            if (!spend(int64_t(src.size())))
                return -1;
            *target.payload_.b = src;
            return pos - start;
        }
        const uint32_t len = h >> 1;
        if (uint32_t(length - pos) < len || !spend(len))
            return -1;
        target.payload_.b->assign(data + pos, data + pos + len);
        objects.push_back(&target);
        return pos + int32_t(len) - start;
    }
    default:
        return -1;
    }
}

std::vector<uint8_t> Amf::encodeToBytes() const
{
    AmfWriteBuffer buffer;
    AmfStringTable strings;
    encode(buffer, strings);
    return buffer.join();
}

bool Amf::writeToFile(const std::string& path) const
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    AmfWriteBuffer buffer;
    AmfStringTable strings;
    encode(buffer, strings);
    bool ok = true;
    for (const AmfWriteBuffer::Chunk* c = buffer.firstChunk(); c && ok; c = c->next)
        ok = c->used == 0 || std::fwrite(c->data, 1, c->used, f) == c->used;
    return (std::fclose(f) == 0) && ok;
}

} // namespace core
