// The table is one aggregate of constant initialisers, so it is filled in
// before any dynamic initialiser runs, whatever the link order; the family
// registrars only write creator pointers into it. Lookups are linear scans
// in table order, first match wins, entry 0 is never compared.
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
  for (int i = 1; i < kOperationTableSize; ++i) {
    if (static_cast<uint32_t>(g_operationTable[i].id) == operation) return &g_operationTable[i];
  }
  return nullptr;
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
  // Checking the first character before the full comparison skips almost
  // every row cheaply; the result is the same as a plain strcmp scan.
  const char first = name[0];
  for (int i = 1; i < kOperationTableSize; ++i) {
    const char* candidate = g_operationTable[i].name;
    if (candidate != nullptr && candidate[0] == first && std::strcmp(candidate, name) == 0) {
      return &g_operationTable[i];
    }
  }
  return nullptr;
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
