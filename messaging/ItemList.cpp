#include "messaging/ItemList.h"

#include <cstring>
#include <string>

void WriteItemFields(CXmlDoc& doc, const void* record, const ItemField* fields, size_t count) {
  void* r = const_cast<void*>(record);
  for (size_t i = 0; i < count; ++i) {
    const ItemField& f = fields[i];
    void* p = f.access(r);
    switch (f.kind) {
      case ItemKind::Int: doc.setInt(f.element, *static_cast<int32_t*>(p)); break;
      case ItemKind::UInt: doc.setUInt(f.element, *static_cast<uint32_t*>(p)); break;
      case ItemKind::Int64:
        // A 32-bit member travels as its unsigned value.
        doc.setInt64(f.element, f.size == 8 ? *static_cast<int64_t*>(p)
                                            : static_cast<int64_t>(*static_cast<uint32_t*>(p)));
        break;
      case ItemKind::Text: doc.set_string(f.element, static_cast<const char*>(p)); break;
      case ItemKind::Auto: break;
    }
  }
}

void ReadItemFields(CXmlDoc& doc, void* record, const ItemField* fields, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const ItemField& f = fields[i];
    void* p = f.access(record);
    switch (f.kind) {
      case ItemKind::Int: *static_cast<int32_t*>(p) = doc.getInt(f.element); break;
      case ItemKind::UInt: *static_cast<uint32_t*>(p) = doc.getUInt(f.element); break;
      case ItemKind::Int64: {
        const int64_t v = doc.getInt64(f.element);
        if (f.size == 8) {
          *static_cast<int64_t*>(p) = v;
        } else {
          *static_cast<uint32_t*>(p) = static_cast<uint32_t>(static_cast<uint64_t>(v));
        }
        break;
      }
      case ItemKind::Text: {
        std::string text = doc.getString(f.element);
        char* out = static_cast<char*>(p);
        size_t n = text.size() < f.size - 1 ? text.size() : f.size - 1;
        std::memcpy(out, text.data(), n);
        std::memset(out + n, 0, f.size - n);
        break;
      }
      case ItemKind::Auto: break;
    }
  }
}
