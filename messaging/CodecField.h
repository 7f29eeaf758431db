// Field descriptors of the table-driven body codecs (FormCodec.h,
// XmlCodec.h).
//
// A message class that carries its fields as form pairs or as one XML
// element per field declares them once, as a constant table of
// descriptors: wire key, kind, width, flags and an accessor generated from
// a member pointer. The kind and the width are deduced from the member's
// type, so a declaration names only the key, the member and the flags:
//
//   static const CodecField kFields[] = {
//       Field<&KGMCUExampleRequest::type>("type"),
//       Field<&KGMCUExampleRequest::status>("status"),
//       Field<&KGMCUExampleRequest::message>("message", kFieldLast),
//   };
//
// Member types and their kinds: uint8_t, uint16_t, uint32_t (and unsigned
// long of 4 bytes) -> unsigned 32-bit decimal ("%u"; u8/u16 keep the low
// bits); int8_t, int16_t -> their sign-widened 32-bit pattern as "%u"
// (-56 travels as 4294967240), read back as u32 keeping the low bits;
// bool -> "%u" of 0 or 1, true when the number read is not 0;
// int32_t -> signed ("%d"); 64-bit integers -> "%llu" / "%lld";
// double and float -> "%f" in the C locale's form whatever the host's
// locale (WriteDouble; float read by ReadDouble and narrowed); char[N] ->
// text of at most N - 1 characters;
// std::string -> text assigned whole. Members of KGMMessage itself (for
// example `useless`) can be named through the class too.
//
// Descriptors are constant data (the tables are constant-initialised) and
// are read by any thread.
#ifndef MESSAGING_CODECFIELD_H
#define MESSAGING_CODECFIELD_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "messaging/NumberText.h"

class KGMMessage;

enum class FieldKind : uint8_t {
  U8,
  U16,
  U32,
  I32,
  U64,
  I64,
  I8,   // int8_t: written as its sign-widened 32-bit pattern ("%u"), read as u32, low 8 bits kept
  I16,  // int16_t: likewise with the low 16 bits
  Bool, // bool: "%u" of 0 or 1, read as u32 and true when not 0
  Double,
  Text,     // char[N]
  String,   // std::string
  Literal,  // a fixed piece of form text (no member)
  Float,    // float: written widened to double by "%f", read as a double
};

enum FieldFlags : uint32_t {
  // Form: the pair has no trailing "&" (the last pair of most classes).
  kFieldLast = 1u << 0,
  // XML decode: a missing element fails the decode with -1.
  kFieldRequired = 1u << 1,
  // Form: written only when the text is not empty, as a direct "&" piece
  // followed by the pair without a trailing "&".
  kFieldOptionalPair = 1u << 2,
  // Form: the field's text is appended as a piece of its own, not through
  // the pair buffer (only the 8191 body bound cuts it). The key is used by
  // decode only.
  kFieldDirect = 1u << 3,
  kFieldEncodeOnly = 1u << 4,
  kFieldDecodeOnly = 1u << 5,
  // An int32_t field decoded as unsigned 32-bit decimal (-1 reads back as
  // 0xFFFFFFFF, stored as -1).
  kFieldI32AsU32 = 1u << 6,
  // An int32_t or uint32_t field decoded as signed 64-bit decimal, low 32
  // bits kept (5000000000 reads as 705032704).
  kFieldI32AsI64 = 1u << 7,
  // Form decode: the field is 0 unless the body carries its key (it is
  // zeroed when the walk starts, before any pair is stored).
  kFieldCollected = 1u << 8,
  // A 64-bit field that travels as its low 32 bits ("%u"), read back as an
  // unsigned 32-bit decimal (saturating) and zero-extended.
  kFieldLow32 = 1u << 9,
  kFieldU64AsU32 = kFieldLow32,
  // A uint32_t field written as its signed 32-bit value ("%d": 4294967295
  // travels as -1); read back as usual, so the same 32 bits return. With
  // kFieldLow32 an int64_t field is written likewise from its low 32 bits
  // and read back as a signed 32-bit value widened with its sign. A
  // uint64_t field is written as its signed 64-bit value ("%lld": all-ones
  // travels as -1) and read back signed and saturating, so the same 64 bits
  // return and 18446744073709551615 reads as 9223372036854775807.
  kFieldSigned = 1u << 10,
  // UrlHelper decode: a text whose key the body does not name keeps its
  // value (other fields read an absent key as empty or 0).
  kFieldKeepAbsent = 1u << 11,
};

struct CodecField {
  const char* key;  // wire key or element name; the text of a Literal
  FieldKind kind;
  uint32_t width;   // bytes of a char[N] field (N); 0 otherwise
  uint32_t flags;   // FieldFlags
  void* (*access)(KGMMessage* message);  // address of the member; null for Literal
};

namespace codec_detail {

template <typename M>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};

template <typename T>
constexpr FieldKind KindOf() {
  if constexpr (std::is_array_v<T>) {
    static_assert(std::is_same_v<std::remove_extent_t<T>, char>, "only char arrays are text fields");
    return FieldKind::Text;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return FieldKind::String;
  } else if constexpr (std::is_same_v<T, double>) {
    return FieldKind::Double;
  } else if constexpr (std::is_same_v<T, float>) {
    return FieldKind::Float;
  } else if constexpr (std::is_same_v<T, bool>) {
    return FieldKind::Bool;
  } else {
    static_assert(std::is_integral_v<T>, "unsupported field type");
    if constexpr (std::is_unsigned_v<T>) {
      if constexpr (sizeof(T) == 1) return FieldKind::U8;
      else if constexpr (sizeof(T) == 2) return FieldKind::U16;
      else if constexpr (sizeof(T) == 4) return FieldKind::U32;
      else return FieldKind::U64;
    } else {
      if constexpr (sizeof(T) == 1) return FieldKind::I8;
      else if constexpr (sizeof(T) == 2) return FieldKind::I16;
      else if constexpr (sizeof(T) == 4) return FieldKind::I32;
      else return FieldKind::I64;
    }
  }
}

template <typename T>
constexpr uint32_t WidthOf() {
  if constexpr (std::is_array_v<T>) return static_cast<uint32_t>(std::extent_v<T>);
  else return 0;
}

template <auto Member>
void* Access(KGMMessage* message) {
  using C = typename MemberOf<decltype(Member)>::Class;
  return &(static_cast<C*>(message)->*Member);
}

template <auto Outer, auto Inner>
void* AccessIn(KGMMessage* message) {
  using C = typename MemberOf<decltype(Outer)>::Class;
  return &((static_cast<C*>(message)->*Outer).*Inner);
}

}  // namespace codec_detail

// A field descriptor for `Member` (a pointer to a data member of a class
// derived from KGMMessage, or of KGMMessage) under the wire key `key`.
template <auto Member>
constexpr CodecField Field(const char* key, uint32_t flags = 0) {
  using T = typename codec_detail::MemberOf<decltype(Member)>::Type;
  return CodecField{key, codec_detail::KindOf<T>(), codec_detail::WidthOf<T>(), flags,
                    &codec_detail::Access<Member>};
}

// A field descriptor for `Inner`, a member of the record that the message's
// member `Outer` holds (a field group shared by several classes):
//   FieldIn<&KGMExampleRequest::record, &ExampleRecord::carNum>("carNum")
template <auto Outer, auto Inner>
constexpr CodecField FieldIn(const char* key, uint32_t flags = 0) {
  using T = typename codec_detail::MemberOf<decltype(Inner)>::Type;
  return CodecField{key, codec_detail::KindOf<T>(), codec_detail::WidthOf<T>(), flags,
                    &codec_detail::AccessIn<Outer, Inner>};
}

// A fixed piece of form text ("&", "=", a key) appended as it stands.
constexpr CodecField Literal(const char* text) {
  return CodecField{text, FieldKind::Literal, 0, kFieldEncodeOnly, nullptr};
}

// Room for any number FormatFieldValue writes, whole: the longest is a
// double's "%f" (a sign, 309 digits, the point and six decimals) and its NUL.
constexpr int kFieldNumberTextSize = kDoubleTextSize;

// Formats the value of `field` of `message` as its XML text / form value
// ("%u", "%d", "%llu", "%lld"; fractions "%f" by WriteDouble; texts as
// they stand) into `out` of `size` bytes (cut at size - 1). Returns the
// characters stored.
int FormatFieldValue(KGMMessage& message, const CodecField& field, char* out, int size);

// The text of a Text or String field (null for other kinds).
const char* FieldText(KGMMessage& message, const CodecField& field);

// The value text an encoder writes for `field`: its own text for a Text or
// String field, else its number formatted whole into `scratch`.
const char* FieldValueText(KGMMessage& message, const CodecField& field,
                           char (&scratch)[kFieldNumberTextSize]);

// Converts `value` into the field by its kind, through the readers of
// NumberText.h: unsigned 32-bit clamped as strtoul with a 32-bit long
// (u8/u16 keep the low bits), signed 32-bit clamped as strtol (or by the
// I32 flags), 64-bit by strtoull/strtoll (a kFieldSigned uint64_t signed),
// double by ReadDouble, char[N] copied with at most N - 1 characters and
// terminated (the rest NUL-filled), std::string assigned.
void StoreFieldValue(KGMMessage& message, const CodecField& field, const char* value);

// StoreFieldValue with the value given as `length` characters that need
// not be terminated (none of them NUL); the same result as storing their
// terminated copy, except that a char[N] is NUL-filled only over the text
// it replaces (the same bytes for an array that is NUL behind its text).
void StoreFieldText(KGMMessage& message, const CodecField& field, const char* value,
                    size_t length);
// StoreFieldText into the member at `p` (the field's member of a message).
void StoreFieldTextAt(void* p, const CodecField& field, const char* value, size_t length);

// The same conversion into a value of `kind` at `address` (for bodies that
// take their field by reference); `width` is the size of a char array.
void StoreValueAt(void* address, FieldKind kind, uint32_t width, uint32_t flags,
                  const char* value);

#endif  // MESSAGING_CODECFIELD_H
