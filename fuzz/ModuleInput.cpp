/*
 * Turns raw fuzzer bytes into a sequence of Request values and writes requests back into bytes.
 * `decode` reads one opcode byte and then that request's fields through a Reader. `Reader` yields
 * zeros once the input runs out, so any byte string decodes without failing. `encode` writes the
 * same fields in the same order through a Writer, so a decoded request can be stored and read
 * back. Counts, identifiers and indices are folded into small ranges when read, and the writers
 * keep to those ranges.
 */
#include "ModuleInput.h"

#include "AttributeOperations.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <type_traits>

namespace fuzzinput {
namespace {

// Opcode byte values. They are taken modulo kOpCount, so 7, 15, 23 and so on all reach the default
// case, SetContext.
enum Op : std::uint8_t {
    kSetValue,
    kClearValue,
    kSetDevice,
    kCopyToDevice,
    kAttributes,
    kValidity,
    kExecute,
    kSetContext,
    kOpCount
};

// Upper bounds used by the modulo reads below. For example, an answer count is read as u8 % 17,
// giving 0 to 16.
constexpr int kValueKinds = 8;
constexpr int kMaxAnswers = 16;
constexpr int kMaxParameters = 4;
constexpr int kMaxArray = 8;

// Identifiers: see the header.
constexpr std::uint16_t kNegativeBase = 0xF000;
constexpr std::uint16_t kWideId = 0xFFFF;

// A u16 below 0xF000 gives a small identifier (v % 1024, so 0x0400 reads as 0). 0xF000 to 0xFFFE
// give -1 to -4095, for example 0xF005 gives -6. 0xFFFF is followed by a full i32.
long readId(Reader& in) {
    const std::uint16_t v = in.u16();
    if (v < kNegativeBase) return v % 1024;
    if (v == kWideId) return in.i32();
    return -static_cast<long>(v - kNegativeBase) - 1;
}

// The inverse of readId, choosing the shortest of its three forms. For example, -1 is written as
// 0xF000 and 5000 as 0xFFFF followed by the i32.
void writeId(Writer& out, long id) {
    if (id >= 0 && id < 1024) {
        out.u16(static_cast<std::uint16_t>(id));
    } else if (id < 0 && id >= -static_cast<long>(kWideId - kNegativeBase)) {
        out.u16(static_cast<std::uint16_t>(kNegativeBase + (-id - 1)));
    } else {
        out.u16(kWideId);
        out.i32(static_cast<std::int32_t>(id));
    }
}

// The tag byte modulo 8 picks the variant kind, so every byte value decodes to some value. A
// string is at most 255 bytes, and an array holds 0 to 8 longs.
CDDCommonVariant readValue(Reader& in) {
    switch (in.u8() % kValueKinds) {
    case 0: return CDDCommonVariant();
    case 1: return CDDCommonVariant(static_cast<int>(in.i32()));
    case 2: return CDDCommonVariant(static_cast<long>(in.i32()));
    case 3: return CDDCommonVariant(in.f32());
    case 4: return CDDCommonVariant(in.f64());
    case 5: return CDDCommonVariant(in.u8() % 2 == 1);
    case 6: {
        const std::string bytes = in.text();
        return CDDCommonVariant(CStrPP(bytes.data(), bytes.size()));
    }
    default: {
        std::vector<long> values(in.u8() % (kMaxArray + 1));
        for (long& v : values) v = in.i32();
        return CDDCommonVariant(values.data(), static_cast<int>(values.size()));
    }
    }
}

void writeValue(Writer& out, const CDDCommonVariant& value) {
    out.u8(static_cast<std::uint8_t>(value.kind()));
    switch (value.kind()) {
    case CDDCommonVariant::EMPTY: break;
    case CDDCommonVariant::INT: out.i32(value.getInt()); break;
    case CDDCommonVariant::LONG: out.i32(static_cast<std::int32_t>(value.getLong())); break;
    case CDDCommonVariant::FLOAT: out.f32(value.getFloat()); break;
    case CDDCommonVariant::DOUBLE: out.f64(value.getDouble()); break;
    case CDDCommonVariant::BOOL: out.u8(value.getBool() ? 1 : 0); break;
    case CDDCommonVariant::STRING: out.text(value.getString().str()); break;
    case CDDCommonVariant::LONG_ARRAY: {
        // Caps the array at kMaxArray, the most that readValue can read back, since it reads the
        // count modulo 9.
        const std::size_t n = std::min<std::size_t>(value.getLongArray().size(), kMaxArray);
        out.u8(static_cast<std::uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i) out.i32(static_cast<std::int32_t>(value.getLongArray()[i]));
        break;
    }
    }
}

// With shape 0, nothing further is read, so kind and name keep their defaults. The name flag byte
// is read only for nonzero shapes.
ObjectChoice readObject(Reader& in) {
    ObjectChoice choice;
    choice.id = readId(in);
    choice.shape = in.u8() % (kKindCount + 1);
    if (choice.shape != 0) {
        choice.kind = in.u8() % (kKindCount + 1);
        if (in.u8() != 0) choice.name = in.text();
    }
    return choice;
}

void writeObject(Writer& out, const ObjectChoice& choice) {
    writeId(out, choice.id);
    out.u8(static_cast<std::uint8_t>(choice.shape));
    if (choice.shape != 0) {
        out.u8(static_cast<std::uint8_t>(choice.kind));
        out.u8(choice.name ? 1 : 0);
        if (choice.name) out.text(*choice.name);
    }
}

// The unsigned type of T's size.
template <class T>
using BitsOf = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                  std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;

// Assembles T from sizeof(T) bytes, least significant first, then reinterprets the bits. For
// example, bytes 0x34 0x12 give the u16 0x1234.
template <class T>
T readBits(Reader& in) {
    using Bits = BitsOf<T>;
    Bits bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<Bits>(in.u8()) << (8 * i);
    return std::bit_cast<T>(bits);
}

// Splits the bit pattern into bytes, least significant first, matching readBits.
template <class T>
void writeBits(Writer& out, T value) {
    using Bits = BitsOf<T>;
    const auto bits = std::bit_cast<Bits>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out.u8(static_cast<std::uint8_t>(bits >> (8 * i)));
}

}  // namespace

// Past the end, it returns 0 without advancing. Exhausted input therefore reads as zeros, and the
// rest of a request takes its smallest choices.
std::uint8_t Reader::u8() { return m_pos < m_size ? m_data[m_pos++] : 0; }
std::uint16_t Reader::u16() { return readBits<std::uint16_t>(*this); }
std::int32_t Reader::i32() { return readBits<std::int32_t>(*this); }
float Reader::f32() { return readBits<float>(*this); }
double Reader::f64() { return readBits<double>(*this); }

std::string Reader::text() {
    // The length is clamped to the bytes left, with the subtraction guarded against a position
    // past the end. A length byte of 200 with 3 bytes left yields 3 bytes.
    const std::size_t length = std::min<std::size_t>(u8(), m_size - std::min(m_pos, m_size));
    std::string out(reinterpret_cast<const char*>(m_data) + m_pos, length);
    m_pos += length;
    return out;
}

void Writer::u16(std::uint16_t v) { writeBits(*this, v); }
void Writer::i32(std::int32_t v) { writeBits(*this, v); }
void Writer::f32(float v) { writeBits(*this, v); }
void Writer::f64(double v) { writeBits(*this, v); }

void Writer::text(const std::string& bytes) {
    // At most 255 bytes fit in the one length byte; any longer string is cut to its first 255.
    const std::size_t n = bytes.size() < 255 ? bytes.size() : 255;
    u8(static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) u8(static_cast<std::uint8_t>(bytes[i]));
}

// Each case reads its fields in the order the matching Encoder overload writes them. The
// identifier or object is read into a local before the value that follows it.
Request decode(Reader& in) {
    switch (in.u8() % kOpCount) {
    case kSetValue: {
        const long id = readId(in);
        return SetValue{id, readValue(in)};
    }
    case kClearValue: return ClearValue{readId(in)};
    case kSetDevice: {
        const long id = readId(in);
        return SetDevice{id, readValue(in)};
    }
    case kCopyToDevice: return CopyToDevice{};
    case kAttributes: {
        // Both the operation index and the repeat count are folded. The index is taken modulo the
        // number of attribute operations, and times is 1 + u8 % 2, so 1 or 2. encode writes times
        // - 1.
        const int which = in.u8() % static_cast<int>(std::size(kAttributeOperations));
        ObjectChoice object = readObject(in);
        return Attributes{which, std::move(object), 1 + in.u8() % 2};
    }
    case kValidity: {
        const auto which = static_cast<ValidityKind>(in.u8() % 3);
        ObjectChoice object = readObject(in);
        return Validity{which, std::move(object), (in.u8() & 1) != 0};
    }
    case kExecute: {
        Execute e;
        e.object = readObject(in);
        e.argument = in.i32();
        e.ignoreAbort = (in.u8() & 1) != 0;
        e.abortAfter = in.u8();
        // Each answer is either a cancel or a value; a value is read only when the answer does not
        // cancel.
        e.answers.resize(in.u8() % (kMaxAnswers + 1));
        for (Answer& a : e.answers) {
            a.cancel = in.u8() % 2 == 1;
            if (!a.cancel) a.value = readValue(in);
        }
        e.parameters.resize(in.u8() % (kMaxParameters + 1));
        for (Parameter& p : e.parameters) {
            // A zero flag leaves the name empty, and encode writes an empty name as a zero flag,
            // so the two forms are the same.
            if (in.u8() != 0) p.name = in.text();
            p.value = readValue(in);
        }
        return e;
    }
    default: return SetContext{in.i32()};
    }
}

// One overload per request alternative, dispatched by std::visit. Each writes the opcode byte and
// then the fields that decode reads for it.
void encode(Writer& out, const Request& request) {
    struct Encoder {
        Writer& out;
        void operator()(const SetValue& r) {
            out.u8(kSetValue);
            writeId(out, r.id);
            writeValue(out, r.value);
        }
        void operator()(const ClearValue& r) {
            out.u8(kClearValue);
            writeId(out, r.id);
        }
        void operator()(const SetDevice& r) {
            out.u8(kSetDevice);
            writeId(out, r.id);
            writeValue(out, r.value);
        }
        void operator()(const CopyToDevice&) { out.u8(kCopyToDevice); }
        void operator()(const Attributes& r) {
            out.u8(kAttributes);
            out.u8(static_cast<std::uint8_t>(r.which));
            writeObject(out, r.object);
            out.u8(static_cast<std::uint8_t>(r.times - 1));
        }
        void operator()(const Validity& r) {
            out.u8(kValidity);
            out.u8(static_cast<std::uint8_t>(r.which));
            writeObject(out, r.object);
            out.u8(r.calculated ? 1 : 0);
        }
        void operator()(const Execute& r) {
            out.u8(kExecute);
            writeObject(out, r.object);
            out.i32(r.argument);
            out.u8(r.ignoreAbort ? 1 : 0);
            // Only the low byte of abortAfter is written, as decode reads it from a single u8.
            out.u8(static_cast<std::uint8_t>(r.abortAfter));
            out.u8(static_cast<std::uint8_t>(r.answers.size()));
            for (const Answer& a : r.answers) {
                out.u8(a.cancel ? 1 : 0);
                if (!a.cancel) writeValue(out, a.value);
            }
            out.u8(static_cast<std::uint8_t>(r.parameters.size()));
            for (const Parameter& p : r.parameters) {
                out.u8(p.name.empty() ? 0 : 1);
                if (!p.name.empty()) out.text(p.name);
                writeValue(out, p.value);
            }
        }
        void operator()(const SetContext& r) {
            out.u8(kSetContext);
            out.i32(r.context);
        }
    };
    std::visit(Encoder{out}, request);
}

}  // namespace fuzzinput
