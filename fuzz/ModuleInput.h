// The input of the module fuzzer: a sequence of requests, each decoded from
// the bytes by a small structured reader, so that a corpus file stays a
// meaningful request sequence and a mutation changes one field of one
// request.  make_module_seeds writes seed files with the same encoding.
//
// Every read past the end of the input gives 0 (and an empty text), so any
// byte string decodes.  Numbers are little-endian.
//
//   request   := op:u8 body               op taken modulo the number of ops
//   SetValue      id value                a current value on the host
//   ClearValue    id                      back to unset (reads as the int 0)
//   SetDevice     id value                a value of the simulated device
//   CopyToDevice                          device := the host values
//   Attributes    which:u8 object repeat:u8
//                 CalculateAttributes<1 + which % 18>, on the same object
//                 1 + repeat % 2 times
//   Validity      which:u8 object calculated:u8
//                 menu, method, variable (which % 3); calculated bit 0: the
//                 object's attributes are calculated first (as a host that
//                 shows the object does), through CalculateAttributes1
//   Execute       object argument:i32 flags:u8 abortAfter:u8
//                 answers:u8 answer...    (answers % 17 of them)
//                 parameters:u8 parameter...  (parameters % 5 of them)
//                 flags bit 0: ignoreAbort; abortAfter 0: never
//   SetContext    i32                     the hostContext of later requests
//
//   id        := u16 v                    v < 0xF000: v % 1024 (the objects
//                                         are 1 to 865; the rest is out of
//                                         range); v = 0xFFFF: an i32 follows;
//                                         otherwise -(v - 0xF000) - 1
//   value     := kind:u8 ...              kind % 8: empty, int i32, long i32,
//                                         float f32, double f64, bool u8,
//                                         text, long array (count:u8 % 9, i32s)
//   text      := length:u8 bytes          (Windows-1252 bytes, any)
//   object    := id shape:u8 [kind:u8 name]
//                shape % 17 = 0: a copy of the registered object (a variable
//                object when the identifier is not registered); n: an object
//                of the class of kind n, with the definition's kind
//                (kind 0: the registered one, else kind n) and name
//                (flag:u8 0: the registered one, else a text)
//   answer    := tag:u8 [value]           tag % 2 = 1: cancel, else a value
//   parameter := flag:u8 [text] value     flag 0: the empty name, else a text
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ddlib/ddlib.h"

namespace fuzzinput {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t u8();
    std::uint16_t u16();
    std::int32_t i32();
    float f32();
    double f64();
    std::string text();

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

class Writer {
public:
    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v);
    void i32(std::int32_t v);
    void f32(float v);
    void f64(double v);
    void text(const std::string& bytes);  // at most 255 bytes

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

// The object kinds, in the order that an object's shape and kind byte
// count them.
inline constexpr enumDDObjectKind kKinds[] = {
    DD_KIND_VARIABLE,   DD_KIND_COMMAND, DD_KIND_MENU,       DD_KIND_EDIT_DISPLAY, DD_KIND_METHOD,  DD_KIND_REFRESH,
    DD_KIND_UNIT,       DD_KIND_WRITE_AS_ONE, DD_KIND_ARRAY, DD_KIND_COLLECTION,   DD_KIND_ITEM_ARRAY,
    DD_KIND_CONNECTION, DD_KIND_BLOCK,   DD_KIND_RECORD,     DD_KIND_VARIABLE_LIST, DD_KIND_RESPONSE_CODES,
};
inline constexpr int kKindCount = static_cast<int>(std::size(kKinds));

struct ObjectChoice {
    long id = 0;
    int shape = 0;  // 0: the registered object; n: class of kKinds[n - 1]
    int kind = 0;  // 0: the registered kind; n: kKinds[(n - 1) % kKindCount]
    std::optional<std::string> name{};  // none: the registered name
};

struct Answer {
    bool cancel = false;
    CDDCommonVariant value{};
};

struct Parameter {
    std::string name;
    CDDCommonVariant value;
};

struct SetValue { long id; CDDCommonVariant value; };
struct ClearValue { long id; };
struct SetDevice { long id; CDDCommonVariant value; };
struct CopyToDevice {};
struct Attributes { int which; ObjectChoice object; int times; };
enum class ValidityKind { menu, method, variable };
struct Validity { ValidityKind which; ObjectChoice object; bool calculated = false; };
struct Execute {
    ObjectChoice object;
    int argument = 0;
    bool ignoreAbort = false;
    int abortAfter = 0;
    std::vector<Answer> answers{};
    std::vector<Parameter> parameters{};
};
struct SetContext { int context; };

using Request = std::variant<SetValue, ClearValue, SetDevice, CopyToDevice, Attributes, Validity, Execute, SetContext>;

// One request from the reader's position.
Request decode(Reader& in);
// The bytes that decode reads back as `request`.
void encode(Writer& out, const Request& request);

}  // namespace fuzzinput
