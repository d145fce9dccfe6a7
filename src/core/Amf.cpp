#include "core/Amf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

namespace core {

namespace {
const Amf kUndefined;
const std::string kEmptyString;
const Amf::Bytes kEmptyBytes;
const Amf::Members kEmptyMembers;
const Amf::Dense kEmptyDense;
} // namespace

Amf::Amf(const std::string& s) : type_(String) { payload_.s = new std::string(s); }
Amf::Amf(std::string&& s) : type_(String) { payload_.s = new std::string(std::move(s)); }
Amf::Amf(const char* s) : type_(String) { payload_.s = new std::string(s ? s : ""); }

Amf::Amf(std::initializer_list<Amf> list) : type_(Array)
{
    payload_.a = new ArrayRecord;
    payload_.a->dense.assign(list.begin(), list.end());
}

Amf::Amf(const Amf& other) : type_(Undefined)
{
    payload_.word = 0;
    *this = other;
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
    setType(other.type_);
    switch (type_) {
    case String: *payload_.s = *other.payload_.s; break;
    case Array: {
        // The source may live inside this value's own tree; copy it out first.
        ArrayRecord copy(*other.payload_.a);
        *payload_.a = std::move(copy);
        break;
    }
    case ByteArray: *payload_.b = *other.payload_.b; break;
    default: payload_.word = other.payload_.word; break;
    }
    return *this;
}

Amf& Amf::operator=(Amf&& other) noexcept
{
    if (this == &other)
        return *this;
    Payload p = other.payload_;
    uint32_t t = other.type_;
    other.type_ = Undefined;
    other.payload_.word = 0;
    // Released after taking the source over: the source may be a member of
    // this value's own tree.
    Amf old;
    old.type_ = type_;
    old.payload_ = payload_;
    type_ = t;
    payload_ = p;
    return *this;
}

Amf& Amf::operator=(const std::string& s)
{
    setType(String);
    *payload_.s = s;
    return *this;
}

Amf& Amf::operator=(const char* s)
{
    setType(String);
    payload_.s->assign(s ? s : "");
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
    release();
    type_ = code;
    payload_.word = 0;
    switch (code) {
    case String: payload_.s = new std::string; break;
    case Array: payload_.a = new ArrayRecord; break;
    case ByteArray: payload_.b = new Bytes; break;
    default: break;
    }
}

Amf& Amf::operator[](const char* name) { return (*this)[std::string(name ? name : "")]; }

Amf& Amf::operator[](const std::string& name)
{
    setType(Array);
    return payload_.a->members[name];
}

const Amf& Amf::operator[](const char* name) const
{
    if (type_ != Array || !name)
        return kUndefined;
    auto it = payload_.a->members.find(name);
    return it == payload_.a->members.end() ? kUndefined : it->second;
}

const Amf& Amf::operator[](const std::string& name) const { return (*this)[name.c_str()]; }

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
        return kUndefined;
    return payload_.a->dense[index];
}

bool Amf::hasKey(const std::string& name) const
{
    return type_ == Array && payload_.a->members.count(name) != 0;
}

const Amf* Amf::find(const std::string& name) const
{
    if (type_ != Array)
        return nullptr;
    auto it = payload_.a->members.find(name);
    return it == payload_.a->members.end() ? nullptr : &it->second;
}

Amf* Amf::find(const std::string& name)
{
    if (type_ != Array)
        return nullptr;
    auto it = payload_.a->members.find(name);
    return it == payload_.a->members.end() ? nullptr : &it->second;
}

void Amf::erase(const std::string& name)
{
    setType(Array);
    payload_.a->members.erase(name);
}

Amf::Members& Amf::members()
{
    setType(Array);
    return payload_.a->members;
}

const Amf::Members& Amf::members() const
{
    return type_ == Array ? payload_.a->members : kEmptyMembers;
}

Amf::Dense& Amf::dense()
{
    setType(Array);
    return payload_.a->dense;
}

const Amf::Dense& Amf::dense() const
{
    return type_ == Array ? payload_.a->dense : kEmptyDense;
}

void Amf::push_back(const Amf& v) { dense().push_back(v); }
void Amf::push_back(Amf&& v) { dense().push_back(std::move(v)); }

const std::string& Amf::str() const { return type_ == String ? *payload_.s : kEmptyString; }

std::string& Amf::str()
{
    setType(String);
    return *payload_.s;
}

const Amf::Bytes& Amf::bytes() const { return type_ == ByteArray ? *payload_.b : kEmptyBytes; }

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
        // strtol's result cut to its low 32 bits, as the server's texts expect.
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
    switch (type_) {
    case True: return "1";
    case False: return "0";
    case Integer: return std::to_string(payload_.i);
    case Double: {
        std::ostringstream ss;
        ss.imbue(std::locale::classic());
        ss << std::fixed << std::setprecision(4) << payload_.d;
        return ss.str();
    }
    case String: return *payload_.s;
    default: return std::string();
    }
}

void Amf::print(std::ostream& out, int depth) const
{
    switch (type_) {
    case Null: out << "null"; break;
    case False: out << "false"; break;
    case True: out << "true"; break;
    case Integer: out << payload_.i; break;
    case Double: out << std::fixed << std::setprecision(4) << payload_.d; break;
    case String: out << '"' << *payload_.s << '"'; break;
    case Date: out << "Date(" << std::fixed << std::setprecision(3) << payload_.d / 1000.0 << ")"; break;
    case ByteArray: out << "ByteArray(" << payload_.b->size() << ")"; break;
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
            out << indent << i << ": ";
            payload_.a->dense[i].print(out, depth + 1);
            out << ",\n";
        }
        out << std::string(size_t(4) * size_t(depth > 0 ? depth - 1 : 0), ' ') << "}";
        break;
    }
    default: out << "undefined"; break;
    }
}

std::string Amf::dump() const
{
    std::ostringstream ss;
    ss.imbue(std::locale::classic());
    print(ss, 1);
    return ss.str();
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

void AmfWriteBuffer::append(const void* bytes, uint32_t count)
{
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    total_ += count;
    while (count > 0) {
        if (last_->used == ChunkSize) {
            last_->next = new Chunk;
            last_ = last_->next;
        }
        uint32_t n = std::min(count, ChunkSize - last_->used);
        std::memcpy(last_->data + last_->used, p, n);
        last_->used += n;
        p += n;
        count -= n;
    }
}

void AmfWriteBuffer::appendByte(uint8_t b)
{
    if (last_->used == ChunkSize) {
        last_->next = new Chunk;
        last_ = last_->next;
    }
    last_->data[last_->used++] = b;
    ++total_;
}

void AmfWriteBuffer::joinInto(uint8_t* out) const
{
    for (const Chunk* c = first_; c; c = c->next) {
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

namespace {

// Nesting beyond this fails the decode instead of exhausting the stack.
constexpr int kMaxDepth = 256;

void writeU29(AmfWriteBuffer& out, uint32_t v)
{
    v &= 0x1FFFFFFF;
    uint8_t b[4];
    if (v < 0x80) {
        out.appendByte(uint8_t(v));
    } else if (v < 0x4000) {
        b[0] = uint8_t(0x80 | (v >> 7));
        b[1] = uint8_t(v & 0x7F);
        out.append(b, 2);
    } else if (v < 0x200000) {
        b[0] = uint8_t(0x80 | (v >> 14));
        b[1] = uint8_t(0x80 | ((v >> 7) & 0x7F));
        b[2] = uint8_t(v & 0x7F);
        out.append(b, 3);
    } else {
        b[0] = uint8_t(0x80 | (v >> 22));
        b[1] = uint8_t(0x80 | ((v >> 15) & 0x7F));
        b[2] = uint8_t(0x80 | ((v >> 8) & 0x7F));
        b[3] = uint8_t(v & 0xFF);
        out.append(b, 4);
    }
}

uint32_t u29Size(uint32_t v)
{
    v &= 0x1FFFFFFF;
    return v < 0x80 ? 1 : v < 0x4000 ? 2 : v < 0x200000 ? 3 : 4;
}

void writeDouble(AmfWriteBuffer& out, double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    uint8_t b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = uint8_t(bits >> (56 - 8 * i));
    out.append(b, 8);
}

} // namespace

struct AmfDecodeTables {
    // Strings are kept as (offset, length) into the input being decoded.
    std::vector<std::pair<uint32_t, uint32_t>> strings;
    // Complex values in reading order. An entry points into the tree being
    // built, or into `detached` once the tree's copy was about to be replaced.
    std::vector<Amf*> objects;
    std::deque<Amf> detached;
    // Work left before the decode is refused: every value made, every byte
    // copied and every element copied through a reference spends from it, so
    // a message cannot grow itself without bound through references.
    int64_t budget = 0;
};

struct AmfCodec {
    static uint32_t encode(const Amf& v, AmfWriteBuffer& out, AmfStringTable& strings);
    static int32_t decodeValue(Amf& target, const uint8_t* data, int32_t pos, int32_t length,
                               AmfDecodeTables& t, int depth);
    static int32_t decodeString(std::string& s, const uint8_t* data, int32_t pos, int32_t length,
                                AmfDecodeTables& t);
    static int32_t readU29(const uint8_t* data, int32_t pos, int32_t length, uint32_t& out);
    static int32_t readDouble(const uint8_t* data, int32_t pos, int32_t length, double& out);
    static int32_t readMembers(Amf& target, const uint8_t* data, int32_t pos, int32_t length,
                               AmfDecodeTables& t, int depth);
    static bool copyReference(Amf& target, const Amf& source, bool membersOnly, AmfDecodeTables& t);
    static void detachEntries(Amf& subtree, AmfDecodeTables& t);
};

uint32_t Amf::encodeString(const std::string& s, AmfWriteBuffer& out, AmfStringTable& strings)
{
    if (s.empty()) {
        out.appendByte(0x01);
        return 1;
    }
    auto it = strings.find(s);
    if (it != strings.end()) {
        uint32_t h = it->second << 1;
        writeU29(out, h);
        return u29Size(h);
    }
    uint32_t index = uint32_t(strings.size());
    strings.emplace(s, index);
    uint32_t h = (uint32_t(s.size()) << 1) | 1;
    writeU29(out, h);
    out.append(s.data(), uint32_t(s.size()));
    return u29Size(h) + uint32_t(s.size());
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
        if (v.payload_.i >= -268435456 && v.payload_.i <= 268435455) {
            out.appendByte(0x04);
            writeU29(out, uint32_t(v.payload_.i));
        } else {
            out.appendByte(0x05);
            writeDouble(out, double(v.payload_.i));
        }
        break;
    case Amf::Double:
        out.appendByte(0x05);
        writeDouble(out, v.payload_.d);
        break;
    case Amf::String:
        out.appendByte(0x06);
        Amf::encodeString(*v.payload_.s, out, strings);
        break;
    case Amf::Date:
        out.appendByte(0x08);
        out.appendByte(0x01);
        writeDouble(out, v.payload_.d);
        break;
    case Amf::Array: {
        const Amf::ArrayRecord& a = *v.payload_.a;
        out.appendByte(0x09);
        writeU29(out, (uint32_t(a.dense.size()) << 1) | 1);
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
        writeU29(out, (uint32_t(b.size()) << 1) | 1);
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

int32_t AmfCodec::readU29(const uint8_t* data, int32_t pos, int32_t length, uint32_t& out)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (pos + i >= length)
            return -1;
        uint8_t b = data[pos + i];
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

int32_t AmfCodec::readDouble(const uint8_t* data, int32_t pos, int32_t length, double& out)
{
    if (length - pos < 8)
        return -1;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | data[pos + i];
    std::memcpy(&out, &bits, 8);
    return 8;
}

int32_t AmfCodec::decodeString(std::string& s, const uint8_t* data, int32_t pos, int32_t length,
                               AmfDecodeTables& t)
{
    uint32_t h;
    int32_t n = readU29(data, pos, length, h);
    if (n < 0)
        return -1;
    if (h & 1) {
        uint32_t len = h >> 1;
        if (uint32_t(length - pos - n) < len)
            return -1;
        s.assign(reinterpret_cast<const char*>(data + pos + n), len);
        if (len > 0)
            t.strings.emplace_back(uint32_t(pos + n), len);
        t.budget -= len;
        return t.budget < 0 ? -1 : n + int32_t(len);
    }
    uint32_t index = h >> 1;
    if (index >= t.strings.size())
        return -1;
    const auto& e = t.strings[index];
    s.assign(reinterpret_cast<const char*>(data + e.first), e.second);
    t.budget -= e.second;
    return t.budget < 0 ? -1 : n;
}

int32_t Amf::decode(const uint8_t* data, int32_t length)
{
    setType(Undefined);
    if (!data || length <= 0)
        return -1;
    AmfDecodeTables t;
    t.budget = int64_t(length) * 64 + 4096;
    return AmfCodec::decodeValue(*this, data, 0, length, t, 0);
}

// Repeated member names decode again into the member they name, which may
// release or resize values the object table points at. Those entries keep a
// copy of themselves first, so no reference reaches released memory.
void AmfCodec::detachEntries(Amf& subtree, AmfDecodeTables& t)
{
    if (t.objects.empty())
        return;
    std::vector<const Amf*> nodes;
    std::vector<const Amf*> stack{&subtree};
    while (!stack.empty()) {
        const Amf* v = stack.back();
        stack.pop_back();
        nodes.push_back(v);
        if (v->type_ == Amf::Array) {
            for (const auto& m : v->payload_.a->members)
                stack.push_back(&m.second);
            for (const auto& e : v->payload_.a->dense)
                stack.push_back(&e);
        }
    }
    t.budget -= int64_t(nodes.size()) + int64_t(t.objects.size());
    if (t.budget < 0)
        return;
    std::sort(nodes.begin(), nodes.end());
    for (auto& entry : t.objects) {
        if (std::binary_search(nodes.begin(), nodes.end(), entry)) {
            t.detached.push_back(*entry);
            entry = &t.detached.back();
        }
    }
}

bool AmfCodec::copyReference(Amf& target, const Amf& source, bool membersOnly, AmfDecodeTables& t)
{
    // Charge the copy before making it.
    std::vector<const Amf*> stack{&source};
    bool top = true;
    while (!stack.empty()) {
        const Amf* v = stack.back();
        stack.pop_back();
        t.budget -= 1;
        if (v->type_ == Amf::String)
            t.budget -= int64_t(v->payload_.s->size());
        else if (v->type_ == Amf::ByteArray)
            t.budget -= int64_t(v->payload_.b->size());
        else if (v->type_ == Amf::Array) {
            for (const auto& m : v->payload_.a->members) {
                t.budget -= int64_t(m.first.size());
                stack.push_back(&m.second);
            }
            if (!(top && membersOnly))
                for (const auto& e : v->payload_.a->dense)
                    stack.push_back(&e);
        }
        top = false;
        if (t.budget < 0)
            return false;
    }
    if (membersOnly) {
        Amf::Members copy = source.members();
        target.members() = std::move(copy);
    } else {
        Amf copy = source;
        target = std::move(copy);
    }
    return true;
}

int32_t AmfCodec::readMembers(Amf& target, const uint8_t* data, int32_t pos, int32_t length,
                              AmfDecodeTables& t, int depth)
{
    const int32_t start = pos;
    std::string name;
    for (;;) {
        int32_t n = decodeString(name, data, pos, length, t);
        if (n < 0)
            return -1;
        pos += n;
        if (name.empty())
            return pos - start;
        Amf::Members& members = target.payload_.a->members;
        auto it = members.end();
        if (!members.empty() && members.rbegin()->first < name) {
            it = members.emplace_hint(members.end(), name, Amf());
        } else {
            auto found = members.find(name);
            if (found != members.end()) {
                detachEntries(found->second, t);
                if (t.budget < 0)
                    return -1;
                it = found;
            } else {
                it = members.emplace(name, Amf()).first;
            }
        }
        n = decodeValue(it->second, data, pos, length, t, depth + 1);
        if (n < 0)
            return -1;
        pos += n;
    }
}

int32_t AmfCodec::decodeValue(Amf& target, const uint8_t* data, int32_t pos, int32_t length,
                              AmfDecodeTables& t, int depth)
{
    if (pos < 0 || pos >= length || depth > kMaxDepth)
        return -1;
    if (--t.budget < 0)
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
        int32_t n = readU29(data, pos, length, u);
        if (n < 0)
            return -1;
        target.payload_.word = 0;
        target.payload_.i = (u & 0x10000000) ? int32_t(u) - 0x20000000 : int32_t(u);
        return 1 + n;
    }
    case 0x05: {
        double d;
        if (readDouble(data, pos, length, d) < 0)
            return -1;
        target.payload_.d = d;
        return 9;
    }
    case 0x06: {
        int32_t n = decodeString(*target.payload_.s, data, pos, length, t);
        return n < 0 ? -1 : 1 + n;
    }
    case 0x08: {
        uint32_t h;
        int32_t n = readU29(data, pos, length, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            uint32_t index = h >> 1;
            if (index >= t.objects.size() || t.objects[index]->type_ != Amf::Date)
                return -1;
            target.payload_.d = t.objects[index]->payload_.d;
            return pos - start;
        }
        double d;
        if (readDouble(data, pos, length, d) < 0)
            return -1;
        target.payload_.d = d;
        t.objects.push_back(&target);
        return pos + 8 - start;
    }
    case 0x09: {
        uint32_t h;
        int32_t n = readU29(data, pos, length, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            uint32_t index = h >> 1;
            if (index >= t.objects.size() || t.objects[index]->type_ != Amf::Array)
                return -1;
            if (!copyReference(target, *t.objects[index], false, t))
                return -1;
            return pos - start;
        }
        uint32_t count = h >> 1;
        // Each element needs at least one byte; refuse before allocating.
        if (uint32_t(length - pos) < count)
            return -1;
        t.budget -= count;
        if (t.budget < 0)
            return -1;
        t.objects.push_back(&target);
        n = readMembers(target, data, pos, length, t, depth);
        if (n < 0)
            return -1;
        pos += n;
        Amf::Dense& dense = target.payload_.a->dense;
        // An array read again under a repeated name had its old elements
        // detached from the object table before it was re-read.
        if (dense.size() != count) {
            dense.clear();
            dense.resize(count);
        }
        for (uint32_t i = 0; i < count; ++i) {
            n = decodeValue(dense[i], data, pos, length, t, depth + 1);
            if (n < 0)
                return -1;
            pos += n;
        }
        return pos - start;
    }
    case 0x0A: {
        uint32_t h;
        int32_t n = readU29(data, pos, length, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            uint32_t index = h >> 1;
            if (index >= t.objects.size() || t.objects[index]->type_ != Amf::Array)
                return -1;
            if (!copyReference(target, *t.objects[index], true, t))
                return -1;
            return pos - start;
        }
        if (h == 0x0B) {
            std::string className;
            n = decodeString(className, data, pos, length, t);
            if (n < 0 || !className.empty())
                return -1;
            pos += n;
        } else if (h != 0x01) {
            return -1;
        }
        t.objects.push_back(&target);
        n = readMembers(target, data, pos, length, t, depth);
        if (n < 0)
            return -1;
        return pos + n - start;
    }
    case 0x0C: {
        uint32_t h;
        int32_t n = readU29(data, pos, length, h);
        if (n < 0)
            return -1;
        pos += n;
        if (!(h & 1)) {
            uint32_t index = h >> 1;
            if (index >= t.objects.size() || t.objects[index]->type_ != Amf::ByteArray)
                return -1;
            const Amf::Bytes& src = *t.objects[index]->payload_.b;
            t.budget -= int64_t(src.size());
            if (t.budget < 0)
                return -1;
            *target.payload_.b = src;
            return pos - start;
        }
        uint32_t len = h >> 1;
        if (uint32_t(length - pos) < len)
            return -1;
        t.budget -= len;
        if (t.budget < 0)
            return -1;
        target.payload_.b->assign(data + pos, data + pos + len);
        t.objects.push_back(&target);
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
