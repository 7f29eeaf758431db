// The table is one aggregate of constant initialisers, so it is filled in
// before any dynamic initialiser runs, whatever the link order; the family
// registrars only write creator pointers into it. Names and ids never
// change, so the lookup indexes over them are built at compile time: ids
// stand in ascending order (binary search), names are unique (a hash
// table). Either gives the one row that a scan of entries 1..492 in table
// order would find first; entry 0 is never in them.
#include "messaging/OperationTable.h"

#include <cstring>

#include "logging/LogPrint.h"

namespace {

struct OperationRow {
  uint32_t id;
  const char* name;
};

// The rows once more as constexpr data, for the compile-time checks only.
constexpr OperationRow kRows[] = {
#define EAS_OPERATION(id, name) {id, name},
#include "messaging/OperationList.inc"
#undef EAS_OPERATION
};

constexpr int kRowCount = static_cast<int>(std::size(kRows));

constexpr int TextLength(const char* text) {
  int length = 0;
  while (text[length] != '\0') ++length;
  return length;
}

constexpr bool TextEqual(const char* a, const char* b) {
  int i = 0;
  while (a[i] != '\0' && a[i] == b[i]) ++i;
  return a[i] == b[i];
}

constexpr int CountInBand(uint32_t low, uint32_t high) {
  int count = 0;
  for (const OperationRow& row : kRows) {
    if (row.id >= low && row.id <= high) ++count;
  }
  return count;
}

constexpr bool IdsAscending() {
  for (int i = 1; i < kRowCount; ++i) {
    if (kRows[i].id <= kRows[i - 1].id) return false;
  }
  return true;
}

constexpr int LongestName() {
  int longest = 0;
  for (const OperationRow& row : kRows) {
    const int length = TextLength(row.name);
    if (length > longest) longest = length;
  }
  return longest;
}

constexpr bool NamesUnique() {
  for (int i = 0; i < kRowCount; ++i) {
    for (int j = i + 1; j < kRowCount; ++j) {
      if (TextEqual(kRows[i].name, kRows[j].name)) return false;
    }
  }
  return true;
}

static_assert(kRowCount == kOperationTableSize, "operation table must hold 493 rows");
static_assert(kRows[0].id == 0 && TextEqual(kRows[0].name, "invalidOperation"),
              "entry 0 must be the invalidOperation fallback");
static_assert(CountInBand(0, 376) == 218, "218 operations in 0..376");
static_assert(CountInBand(1000, 1035) == 36, "36 operations in 1000..1035");
static_assert(CountInBand(2000, 2263) == 239, "239 operations in 2000..2263");
static_assert(IdsAscending(), "rows stand in strictly ascending id order (ids unique)");
static_assert(LongestName() == kOperationNameMax, "wire names are at most 31 characters");
static_assert(NamesUnique(), "wire names are unique");

// FNV-1a over the name's characters.
constexpr uint32_t NameHash(const char* text, size_t length) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < length; ++i) {
    h ^= static_cast<unsigned char>(text[i]);
    h *= 16777619u;
  }
  return h;
}

// Open addressing over rows 1..492: each slot holds a row index, 0 for an
// empty slot (row 0 is never stored).
constexpr int kNameSlots = 1024;
static_assert(kNameSlots >= 2 * kRowCount, "the name index stays at most half full");

struct NameIndex {
  uint16_t slot[kNameSlots];
};

constexpr NameIndex BuildNameIndex() {
  NameIndex index{};
  for (int i = 1; i < kRowCount; ++i) {
    const int length = TextLength(kRows[i].name);
    uint32_t at = NameHash(kRows[i].name, static_cast<size_t>(length)) & (kNameSlots - 1);
    while (index.slot[at] != 0) at = (at + 1) & (kNameSlots - 1);
    index.slot[at] = static_cast<uint16_t>(i);
  }
  return index;
}

constexpr NameIndex kNameIndex = BuildNameIndex();

// Row of `operation` among rows 1..492, 0 when none.
int RowOfId(uint32_t operation) {
  int low = 1, high = kRowCount - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const uint32_t id = kRows[middle].id;
    if (id == operation) return middle;
    if (id < operation) low = middle + 1;
    else high = middle - 1;
  }
  return 0;
}

// The table itself. Written only by RegisterOperationCreators during
// static initialisation; read-only afterwards.
OperationEntry g_operationTable[] = {
#define EAS_OPERATION(id, name) {id, name, nullptr, nullptr},
#include "messaging/OperationList.inc"
#undef EAS_OPERATION
};

static_assert(std::size(g_operationTable) == std::size(kRows), "one entry per row");

int g_registrationFailures = 0;

// Any entry, entry 0 included: registration may target the fallback row.
OperationEntry* FindAnyEntry(uint32_t id) {
  for (OperationEntry& entry : g_operationTable) {
    if (static_cast<uint32_t>(entry.id) == id) return &entry;
  }
  return nullptr;
}

void StoreCreator(MessageCreator& slot, MessageCreator creator, uint32_t id, const char* side) {
  if (creator == nullptr) return;
  if (slot != nullptr && slot != creator) {
    QZ_LOG(LOG_WARNING, "operation %u: %s creator registered twice, the later one wins", id,
           side);
  }
  slot = creator;
}

const uint32_t kGetRequestIds[] = {2004, 2078, 2080, 2083, 2084, 2085, 2087, 2088, 2102, 2237};

}  // namespace

const OperationEntry* OperationTableEntries() { return g_operationTable; }

int OperationTableSize() { return kOperationTableSize; }

const OperationEntry* FindOperationById(uint32_t operation) {
  const int row = RowOfId(operation);
  return row != 0 ? &g_operationTable[row] : nullptr;
}

void FindOperationName(uint32_t operation, char out[32]) {
  if (out == nullptr) return;
  const OperationEntry* entry = FindOperationById(operation);
  const char* name = entry != nullptr ? (entry->name != nullptr ? entry->name : "")
                                      : "invalidOperation";
  size_t length = std::strlen(name);
  if (length > static_cast<size_t>(kOperationNameMax)) length = kOperationNameMax;
  std::memcpy(out, name, length);
  out[length] = '\0';
}

const OperationEntry* FindOperationByName(const char* name) {
  if (name == nullptr) return nullptr;
  // No row name is longer than this, so a longer text matches nothing.
  const size_t length = strnlen(name, kOperationNameMax + 1);
  if (length > static_cast<size_t>(kOperationNameMax)) return nullptr;
  uint32_t at = NameHash(name, length) & (kNameSlots - 1);
  for (;;) {
    const int row = kNameIndex.slot[at];
    if (row == 0) return nullptr;
    if (std::strcmp(kRows[row].name, name) == 0) return &g_operationTable[row];
    at = (at + 1) & (kNameSlots - 1);
  }
}

bool OperationIsGetRequest(uint32_t id) {
  for (uint32_t getId : kGetRequestIds) {
    if (getId == id) return true;
  }
  return false;
}

bool RegisterOperationCreators(const OperationCreators* rows, size_t count) {
  if (rows == nullptr) {
    if (count == 0) return true;
    QZ_LOG(LOG_SEVERE, "operation creators: %zu rows announced without a row array", count);
    return false;
  }
  bool allKnown = true;
  for (size_t i = 0; i < count; ++i) {
    OperationEntry* entry = FindAnyEntry(rows[i].id);
    if (entry == nullptr) {
      QZ_LOG(LOG_SEVERE, "operation %u is not in the operation table; creators ignored",
             rows[i].id);
      ++g_registrationFailures;
      allKnown = false;
      continue;
    }
    StoreCreator(entry->requestCreator, rows[i].requestCreator, rows[i].id, "request");
    StoreCreator(entry->responseCreator, rows[i].responseCreator, rows[i].id, "response");
  }
  return allKnown;
}

int OperationRegistrationFailures() { return g_registrationFailures; }
