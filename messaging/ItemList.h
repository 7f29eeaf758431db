// Item lists of the large messages, written into and read from a CXmlDoc
// by a constant table of item elements, as the form and XML codecs do for
// message fields:
//
//   struct AlarmTypeItem { int32_t ATId = 0; char ATName[64] = {}; };
//   static const ItemField kAlarmTypeFields[] = {
//       Item<&AlarmTypeItem::ATId>("ATId"),
//       Item<&AlarmTypeItem::ATName>("ATName"),
//   };
//   int WriteItems(CXmlDoc& doc) override {
//     return WriteItemList(doc, "ATList", "AlarmType", items, kAlarmTypeFields);
//   }
//   int ReadItems(CXmlDoc& doc) override {
//     return ReadItemList(doc, "ATList", "AlarmType", items, kAlarmTypeFields);
//   }
//
// Member types and how they travel: int32_t setInt/getInt, uint32_t
// setUInt/getUInt, int64_t setInt64/getInt64, char[N] set_string and
// getString cut to N - 1 characters. ItemKind::Int64 on a 32-bit member
// writes it with setInt64 (the unsigned value) and keeps the low 32 bits of
// getInt64. CXmlDoc's errors (a missing list, item or element) are thrown
// to the caller of WriteItems/ReadItems; records read before stay.
#ifndef MESSAGING_ITEMLIST_H
#define MESSAGING_ITEMLIST_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "messaging/CXmlDoc.h"

enum class ItemKind : uint8_t { Auto, Int, UInt, Int64, Text };

struct ItemField {
  const char* element;
  ItemKind kind;
  uint32_t size;  // sizeof the member (N of a char[N])
  void* (*access)(void* record);
};

namespace item_detail {
template <typename M>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T C::*> {
  using Class = C;
  using Type = T;
};
template <auto Member>
void* Access(void* record) {
  using C = typename MemberOf<decltype(Member)>::Class;
  return &(static_cast<C*>(record)->*Member);
}
template <typename T>
constexpr ItemKind KindOf() {
  if constexpr (std::is_array_v<T>) {
    static_assert(std::is_same_v<std::remove_extent_t<T>, char>, "only char arrays are texts");
    return ItemKind::Text;
  } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t>) {
    return ItemKind::Int64;
  } else if constexpr (std::is_unsigned_v<T>) {
    return ItemKind::UInt;
  } else {
    return ItemKind::Int;
  }
}
}  // namespace item_detail

template <auto Member>
constexpr ItemField Item(const char* element, ItemKind kind = ItemKind::Auto) {
  using T = typename item_detail::MemberOf<decltype(Member)>::Type;
  static_assert(std::is_array_v<T> || std::is_integral_v<T>, "numbers or char arrays only");
  static_assert(std::is_array_v<T> || sizeof(T) == 4 || sizeof(T) == 8, "32- or 64-bit numbers");
  return ItemField{element, kind == ItemKind::Auto ? item_detail::KindOf<T>() : kind,
                   static_cast<uint32_t>(sizeof(T)), &item_detail::Access<Member>};
}

// The elements of one record under the current node / from it.
void WriteItemFields(CXmlDoc& doc, const void* record, const ItemField* fields, size_t count);
void ReadItemFields(CXmlDoc& doc, void* record, const ItemField* fields, size_t count);

// newChild(list); per record newChild(item), its elements, popNode;
// popNode. Returns 0.
template <class Container, size_t N>
int WriteItemList(CXmlDoc& doc, const char* list, const char* item, const Container& records,
                  const ItemField (&fields)[N]) {
  doc.newChild(list);
  for (const auto& record : records) {
    doc.newChild(item);
    WriteItemFields(doc, &record, fields, N);
    doc.popNode();
  }
  doc.popNode();
  return 0;
}

// findChild(list), findChild(item); per item a fresh record read and
// appended, then findNext(item) until none follows; popNode twice.
// Returns 0.
template <class Container, size_t N>
int ReadItemList(CXmlDoc& doc, const char* list, const char* item, Container& records,
                 const ItemField (&fields)[N]) {
  doc.findChild(list);
  doc.findChild(item);
  do {
    typename Container::value_type record{};
    ReadItemFields(doc, &record, fields, N);
    records.push_back(record);
  } while (doc.findNext(item));
  doc.popNode();
  doc.popNode();
  return 0;
}

// One record as the element `name` (newChild, elements, popNode) and back
// (findChild, elements, popNode).
template <class Record, size_t N>
int WriteItemRecord(CXmlDoc& doc, const char* name, const Record& record,
                    const ItemField (&fields)[N]) {
  doc.newChild(name);
  WriteItemFields(doc, &record, fields, N);
  doc.popNode();
  return 0;
}
template <class Record, size_t N>
int ReadItemRecord(CXmlDoc& doc, const char* name, Record& record, const ItemField (&fields)[N]) {
  doc.findChild(name);
  ReadItemFields(doc, &record, fields, N);
  doc.popNode();
  return 0;
}

#endif  // MESSAGING_ITEMLIST_H
