/*
 * Converts one flat object to and from a stream of records. WriteNrbf and ReadObject follow the
 * same sequence, so a change of layout in one needs its match in the other. Writer and Reader have
 * a Value overload for each alternative of a member's variant, and std::visit picks it. Reading
 * reports damage by throwing Damaged from any depth, which ReadNrbf turns into none.
 */
#include "engine/storage/nrbf.h"

#include <map>
#include <utility>

namespace engine {
namespace {

enum RecordType : uint8_t {
  kStreamHeader = 0,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
};
enum BinaryType : uint8_t { kPrimitive = 0, kString = 1 };
enum PrimitiveType : uint8_t { kBoolean = 1, kInt32 = 8 };

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kNoHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;

using Text = NrbfObject::Text;

// Numbers are little-endian; a string's length comes first, seven bits to the byte.
struct Writer {
  void Byte(uint8_t byte) { bytes += static_cast<char>(byte); }
  void Int(int32_t value) {
    // Byte keeps the low eight bits, so 0x01020304 goes out as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) Byte(value >> shift);
  }
  void String(std::string_view text) {
    size_t length = text.size();
    // A set high bit says that more bytes follow: 300 gives 0xAC, its low seven bits 0x2C plus
    // 0x80, and then 300 >> 7 = 2.
    for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
    Byte(length);
    bytes += text;
  }

  void Value(int32_t number) { Int(number); }
  void Value(bool flag) { Byte(flag); }
  void Value(const Text& text) {
    Byte(text ? kObjectString : kObjectNull);
    if (!text) return;
    // Ids are unique within the stream: the root has 1 and the library 2, so the first string gets
    // 3.
    Int(++last_id);
    String(*text);
  }

  std::string bytes;
  int32_t last_id = kLibraryId;
};

struct Damaged {};

void Expect(bool holds) {
  if (!holds) throw Damaged();
}

// The reverse of Writer.
struct Reader {
  std::string_view Take(size_t count) {
    // All reading comes through here, so this check catches both cut-off data and lengths beyond
    // the end.
    Expect(count <= rest.size());
    return std::exchange(rest, rest.substr(count)).substr(0, count);
  }
  uint8_t Byte() { return Take(1).front(); }
  int32_t Int() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
    return value;
  }
  std::string String() {
    size_t length = 0;
    // Five groups of seven bits cover a 32-bit length; a fifth byte that still announces another
    // is damage.
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = Byte();
      length |= size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
    throw Damaged();
  }

  void Value(int32_t& number) { number = Int(); }
  void Value(bool& flag) { flag = Byte() != 0; }
  void Value(Text& text) {
    const uint8_t type = Byte();
    if (type == kObjectNull) return;
    const int32_t id = Int();
    // Strings are kept by id because a later member may refer to an earlier string instead of
    // repeating it. A reference to an id not read yet is damage.
    if (type == kObjectString) strings[id] = String();
    Expect((type == kObjectString || type == kMemberReference) && strings.contains(id));
    text = strings[id];
  }

  std::string_view rest;
  std::map<int32_t, std::string> strings;
};

bool IsText(const NrbfObject::Member& member) { return std::holds_alternative<Text>(member.value); }

// Leaves each member holding a value of its declared type.
void ReadMemberTypes(Reader& in, std::vector<NrbfObject::Member>& members) {
  for (auto& member : members) {
    const uint8_t type = in.Byte();
    Expect(type == kString || type == kPrimitive);
    // A new member starts as the variant's first alternative, an empty Text, which suits strings.
    // The int32_t marks a primitive until the second pass learns which kind it is.
    if (type == kPrimitive) member.value = int32_t{0};
  }
  // The second run has no entries for strings: string, primitive, primitive is followed by two
  // bytes, not three.
  for (auto& member : members) {
    if (IsText(member)) continue;
    const uint8_t type = in.Byte();
    Expect(type == kInt32 || type == kBoolean);
    if (type == kBoolean) member.value = false;
  }
}

NrbfObject ReadObject(Reader in) {
  NrbfObject object;
  Expect(in.Byte() == kStreamHeader);
  const int32_t root_id = in.Int();
  in.Int();
  Expect(in.Int() == kMajorVersion && in.Int() == kMinorVersion && in.Byte() == kLibrary);
  const int32_t library_id = in.Int();
  object.library = in.String();

  Expect(in.Byte() == kClassWithMembersAndTypes && in.Int() == root_id);
  object.class_name = in.String();
  // Names are appended one by one, so a false, huge count fails when the data runs out, without
  // memory being set aside for it.
  for (int32_t left = in.Int(); left > 0; --left) object.members.emplace_back().name = in.String();
  ReadMemberTypes(in, object.members);
  Expect(in.Int() == library_id);
  for (auto& member : object.members)
    std::visit([&](auto& value) { in.Value(value); }, member.value);
  Expect(in.Byte() == kMessageEnd);
  return object;
}

}  // namespace

std::string WriteNrbf(const NrbfObject& object) {
  Writer out;
  out.Byte(kStreamHeader);
  for (const int32_t field : {kRootId, kNoHeaderId, kMajorVersion, kMinorVersion}) out.Int(field);
  out.Byte(kLibrary);
  out.Int(kLibraryId);
  out.String(object.library);

  out.Byte(kClassWithMembersAndTypes);
  out.Int(kRootId);
  out.String(object.class_name);
  out.Int(static_cast<int32_t>(object.members.size()));
  for (const auto& member : object.members) out.String(member.name);
  for (const auto& member : object.members) out.Byte(IsText(member) ? kString : kPrimitive);
  for (const auto& member : object.members) {
    if (!IsText(member)) out.Byte(std::holds_alternative<bool>(member.value) ? kBoolean : kInt32);
  }
  out.Int(kLibraryId);
  for (const auto& member : object.members) {
    std::visit([&](const auto& value) { out.Value(value); }, member.value);
  }
  out.Byte(kMessageEnd);
  return out.bytes;
}

std::optional<NrbfObject> ReadNrbf(std::string_view bytes) {
  try {
    return ReadObject({bytes});
  } catch (const Damaged&) {
    return std::nullopt;
  }
}

}  // namespace engine
