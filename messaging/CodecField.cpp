#include "messaging/CodecField.h"

#include <cstdlib>
#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "messaging/NumberText.h"

int FormatFieldValue(KGMMessage& message, const CodecField& field, char* out, int size) {
  if (!out || size < 1) return 0;
  out[0] = '\0';
  if (!field.access) return 0;
  void* p = field.access(&message);
  switch (field.kind) {
    case FieldKind::U8: return SafeSnprintf(out, size, "%u", unsigned(*static_cast<uint8_t*>(p)));
    case FieldKind::U16: return SafeSnprintf(out, size, "%u", unsigned(*static_cast<uint16_t*>(p)));
    case FieldKind::I8:
      return SafeSnprintf(out, size, "%u", static_cast<uint32_t>(int32_t(*static_cast<int8_t*>(p))));
    case FieldKind::I16:
      return SafeSnprintf(out, size, "%u", static_cast<uint32_t>(int32_t(*static_cast<int16_t*>(p))));
    case FieldKind::U32:
      if (field.flags & kFieldSigned) {
        return SafeSnprintf(out, size, "%d",
                            static_cast<int>(static_cast<int32_t>(*static_cast<uint32_t*>(p))));
      }
      return SafeSnprintf(out, size, "%u", unsigned(*static_cast<uint32_t*>(p)));
    case FieldKind::I32: return SafeSnprintf(out, size, "%d", int(*static_cast<int32_t*>(p)));
    case FieldKind::Bool: return SafeSnprintf(out, size, "%u", *static_cast<bool*>(p) ? 1u : 0u);
    case FieldKind::U64:
      if (field.flags & kFieldLow32) {
        return SafeSnprintf(out, size, "%u", static_cast<uint32_t>(*static_cast<uint64_t*>(p)));
      }
      if (field.flags & kFieldSigned) {
        const auto bits = static_cast<int64_t>(*static_cast<uint64_t*>(p));
        return SafeSnprintf(out, size, "%lld", static_cast<long long>(bits));
      }
      return SafeSnprintf(out, size, "%llu", static_cast<unsigned long long>(*static_cast<uint64_t*>(p)));
    case FieldKind::I64:
      if (field.flags & kFieldLow32) {
        if (field.flags & kFieldSigned) {
          return SafeSnprintf(out, size, "%d",
                              static_cast<int>(static_cast<int32_t>(
                                  static_cast<uint32_t>(*static_cast<int64_t*>(p)))));
        }
        return SafeSnprintf(out, size, "%u",
                            static_cast<uint32_t>(static_cast<uint64_t>(*static_cast<int64_t*>(p))));
      }
      return SafeSnprintf(out, size, "%lld", static_cast<long long>(*static_cast<int64_t*>(p)));
    case FieldKind::Double: return WriteDouble(*static_cast<double*>(p), out, size);
    case FieldKind::Float: return WriteDouble(static_cast<double>(*static_cast<float*>(p)), out, size);
    case FieldKind::Text: return SafeSnprintf(out, size, "%s", static_cast<const char*>(p));
    case FieldKind::String:
      return SafeSnprintf(out, size, "%s", static_cast<std::string*>(p)->c_str());
    case FieldKind::Literal: return 0;
  }
  return 0;
}

const char* FieldText(KGMMessage& message, const CodecField& field) {
  if (!field.access) return nullptr;
  if (field.kind == FieldKind::Text) return static_cast<const char*>(field.access(&message));
  if (field.kind == FieldKind::String) {
    return static_cast<std::string*>(field.access(&message))->c_str();
  }
  return nullptr;
}

const char* FieldValueText(KGMMessage& message, const CodecField& field,
                           char (&scratch)[kFieldNumberTextSize]) {
  if (const char* text = FieldText(message, field)) return text;
  FormatFieldValue(message, field, scratch, kFieldNumberTextSize);
  return scratch;
}

void StoreFieldValue(KGMMessage& message, const CodecField& field, const char* value) {
  if (!field.access || !value) return;
  StoreValueAt(field.access(&message), field.kind, field.width, field.flags, value);
}

namespace {

// The value of the `length` characters at `value` when they are one to
// `maxDigits` (at most 18) decimal digits and nothing else; -1 otherwise.
int64_t PlainDigitSpan(const char* value, size_t length, size_t maxDigits) {
  if (length == 0 || length > maxDigits) return -1;
  uint64_t v = 0;
  for (size_t i = 0; i < length; ++i) {
    const unsigned d = static_cast<unsigned char>(value[i]) - static_cast<unsigned>('0');
    if (d > 9) return -1;
    v = v * 10 + d;
  }
  return static_cast<int64_t>(v);
}

// Stores a plain-digit value as StoreValueAt does for such a text; false
// for the kinds and flags whose reading differs (left to StoreValueAt).
bool StorePlainNumber(void* p, FieldKind kind, uint32_t flags, const char* value, size_t length) {
  const bool wide = kind == FieldKind::U64 || kind == FieldKind::I64;
  if (wide && (flags & kFieldLow32)) return false;
  const int64_t v = PlainDigitSpan(value, length, wide ? 18 : 9);
  if (v < 0) return false;
  switch (kind) {
    case FieldKind::U8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); return true;
    case FieldKind::U16: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); return true;
    case FieldKind::I8: *static_cast<int8_t*>(p) = static_cast<int8_t>(static_cast<uint8_t>(v)); return true;
    case FieldKind::I16:
      *static_cast<int16_t*>(p) = static_cast<int16_t>(static_cast<uint16_t>(v));
      return true;
    case FieldKind::U32: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); return true;
    case FieldKind::I32: *static_cast<int32_t*>(p) = static_cast<int32_t>(v); return true;
    case FieldKind::U64: *static_cast<uint64_t*>(p) = static_cast<uint64_t>(v); return true;
    case FieldKind::I64: *static_cast<int64_t*>(p) = v; return true;
    default: return false;
  }
}

}  // namespace

void StoreFieldText(KGMMessage& message, const CodecField& field, const char* value,
                    size_t length) {
  if (!field.access || !value) return;
  StoreFieldTextAt(field.access(&message), field, value, length);
}

void StoreFieldTextAt(void* p, const CodecField& field, const char* value, size_t length) {
  if (!p || !value) return;
  if (field.kind == FieldKind::Text) {
    // The text and its NUL, then NUL over the rest of the text it replaces:
    // an array that was NUL behind its old text (as every cleared array
    // is) ends exactly as strncpy into width - 1 characters leaves it,
    // without filling the whole array for each value.
    if (field.width > 0) {
      char* out = static_cast<char*>(p);
      size_t n = length < field.width - 1 ? length : field.width - 1;
      const size_t old = out[0] == '\0' ? 0 : strnlen(out, field.width);
      std::memcpy(out, value, n);
      if (old > n) {
        std::memset(out + n, 0, old - n);
      } else {
        out[n] = '\0';
      }
      out[field.width - 1] = '\0';
    }
    return;
  }
  if (field.kind == FieldKind::String) {
    static_cast<std::string*>(p)->assign(value, length);
    return;
  }
  if (StorePlainNumber(p, field.kind, field.flags, value, length)) return;
  // The number parsers need a terminated text.
  char small[64];
  if (length < sizeof(small)) {
    std::memcpy(small, value, length);
    small[length] = '\0';
    StoreValueAt(p, field.kind, field.width, field.flags, small);
  } else {
    std::string copy(value, length);
    StoreValueAt(p, field.kind, field.width, field.flags, copy.c_str());
  }
}

namespace {

// The value of a text of one to `maxDigits` (at most 18) decimal digits
// and nothing else, for which the parsers below give that value without
// touching errno (nine digits fit every 32-bit parser, eighteen the 64-bit
// ones); -1 for any other text.
int64_t PlainDigits(const char* value, int maxDigits) {
  uint64_t v = 0;  // nineteen digits still fit while the length is checked
  int i = 0;
  for (; i <= maxDigits && value[i] >= '0' && value[i] <= '9'; ++i) {
    v = v * 10 + static_cast<uint64_t>(value[i] - '0');
  }
  return (i > 0 && i <= maxDigits && value[i] == '\0') ? static_cast<int64_t>(v) : -1;
}

}  // namespace

void StoreValueAt(void* p, FieldKind kind, uint32_t width, uint32_t flags, const char* value) {
  if (!p || !value) return;
  if (kind == FieldKind::U64 && (flags & kFieldLow32)) {
    *static_cast<uint64_t*>(p) = ReadUnsigned32(value);
    return;
  }
  if (kind == FieldKind::I64 && (flags & kFieldLow32)) {
    if (flags & kFieldSigned) {
      *static_cast<int64_t*>(p) = ReadSigned32(value);
      return;
    }
    *static_cast<int64_t*>(p) = static_cast<int64_t>(ReadUnsigned32(value));
    return;
  }
  if (kind == FieldKind::Bool) {
    *static_cast<bool*>(p) = ReadUnsigned32(value) != 0;
    return;
  }
  if (kind != FieldKind::Double && kind != FieldKind::Float && kind != FieldKind::Text &&
      kind != FieldKind::String && kind != FieldKind::Literal) {
    const bool wide = kind == FieldKind::U64 || kind == FieldKind::I64;
    const int64_t v = PlainDigits(value, wide ? 18 : 9);
    if (v >= 0) {
      switch (kind) {
        case FieldKind::U8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(v); return;
        case FieldKind::U16: *static_cast<uint16_t*>(p) = static_cast<uint16_t>(v); return;
        case FieldKind::I8: *static_cast<int8_t*>(p) = static_cast<int8_t>(static_cast<uint8_t>(v)); return;
        case FieldKind::I16:
          *static_cast<int16_t*>(p) = static_cast<int16_t>(static_cast<uint16_t>(v));
          return;
        case FieldKind::U32: *static_cast<uint32_t*>(p) = static_cast<uint32_t>(v); return;
        case FieldKind::I32: *static_cast<int32_t*>(p) = static_cast<int32_t>(v); return;
        case FieldKind::U64: *static_cast<uint64_t*>(p) = static_cast<uint64_t>(v); return;
        case FieldKind::I64: *static_cast<int64_t*>(p) = v; return;
        default: break;
      }
    }
  }
  switch (kind) {
    case FieldKind::U8:
      *static_cast<uint8_t*>(p) = static_cast<uint8_t>(ReadUnsigned32(value));
      break;
    case FieldKind::U16:
      *static_cast<uint16_t*>(p) = static_cast<uint16_t>(ReadUnsigned32(value));
      break;
    case FieldKind::I8:
      *static_cast<int8_t*>(p) =
          static_cast<int8_t>(static_cast<uint8_t>(ReadUnsigned32(value)));
      break;
    case FieldKind::I16:
      *static_cast<int16_t*>(p) =
          static_cast<int16_t>(static_cast<uint16_t>(ReadUnsigned32(value)));
      break;
    case FieldKind::U32:
      if (flags & kFieldI32AsI64) {
        *static_cast<uint32_t*>(p) =
            static_cast<uint32_t>(static_cast<uint64_t>(ReadSigned64(value)));
      } else {
        *static_cast<uint32_t*>(p) = ReadUnsigned32(value);
      }
      break;
    case FieldKind::I32:
      if (flags & kFieldI32AsU32) {
        *static_cast<int32_t*>(p) = static_cast<int32_t>(ReadUnsigned32(value));
      } else if (flags & kFieldI32AsI64) {
        *static_cast<int32_t*>(p) = static_cast<int32_t>(
            static_cast<uint32_t>(static_cast<uint64_t>(ReadSigned64(value))));
      } else {
        *static_cast<int32_t*>(p) = ReadSigned32(value);
      }
      break;
    case FieldKind::U64:
      // A field written signed is read signed, so 2^63 and above come back
      // as they went and a text beyond the signed range saturates.
      *static_cast<uint64_t*>(p) = (flags & kFieldSigned)
                                       ? static_cast<uint64_t>(ReadSigned64(value))
                                       : ReadUnsigned64(value);
      break;
    case FieldKind::I64: *static_cast<int64_t*>(p) = ReadSigned64(value); break;
    case FieldKind::Double: *static_cast<double*>(p) = ReadDouble(value); break;
    case FieldKind::Float:
      *static_cast<float*>(p) = static_cast<float>(ReadDouble(value));
      break;
    case FieldKind::Text:
      if (width > 0) {
        char* out = static_cast<char*>(p);
        std::strncpy(out, value, width - 1);
        out[width - 1] = '\0';
      }
      break;
    case FieldKind::String: static_cast<std::string*>(p)->assign(value); break;
    case FieldKind::Bool:  // handled above
    case FieldKind::Literal: break;
  }
}
