// The operation table: every operation of the protocol with its numeric id,
// its wire name and the two functions that create its request and response
// objects.
//
// The rows (messaging/OperationList.inc) are constant data; entry 0 is the
// "invalidOperation" fallback, entries 1..492 are the real operations. The
// table is constant-initialised, so it exists before any dynamic
// initialiser runs. Each message family fills in the creators of its own
// rows from a file-scope registrar:
//
//   static const OperationCreators kRows[] = {
//       {41, &CreateCULoginRequest, &CreateCULoginResponse},
//       ...
//   };
//   EAS_REGISTER_OPERATIONS(kRows);
//
// Threads: registration happens during static initialisation only (one
// thread, before main and before any lookup that matters); afterwards the
// table is read-only and every lookup may be called from any thread.
// Nothing locks.
#ifndef MESSAGING_OPERATIONTABLE_H
#define MESSAGING_OPERATIONTABLE_H

#include <cstddef>
#include <cstdint>
#include <iterator>

class KGMMessage;

// Creates a new message object with reference count 0 (the caller owns it;
// one Release destroys it), or returns null when memory runs out.
typedef KGMMessage* (*MessageCreator)();

struct OperationEntry {
  uint64_t id;  // only the low 32 bits are compared
  const char* name;
  MessageCreator requestCreator;   // null until the owning family registers
  MessageCreator responseCreator;  // null until the owning family registers
};

// Number of rows, entry 0 included.
constexpr int kOperationTableSize = 493;
// Longest wire name ("CU_QueryInterrogationPersonInfo").
constexpr int kOperationNameMax = 31;

// All rows, in table order; entry 0 is {0, "invalidOperation", ...}.
const OperationEntry* OperationTableEntries();
int OperationTableSize();  // 493

// Wire name of `operation`: the first of entries 1..492 whose id matches,
// copied with at most 31 characters and terminated; "invalidOperation"
// when no entry matches (also for 0). Does nothing for a null `out`.
void FindOperationName(uint32_t operation, char out[32]);

// First of entries 1..492 whose name equals `name` exactly (case-sensitive,
// whole text); null when none matches or `name` is null. Entry 0 is never
// matched, so "invalidOperation" gives null.
const OperationEntry* FindOperationByName(const char* name);

// First of entries 1..492 whose id equals `operation`; null when none.
const OperationEntry* FindOperationById(uint32_t operation);

// True for the operations whose request is sent with the GET method
// (method code 0) instead of POST (code 2). The request creators of those
// rows use it, so the list lives in one place.
bool OperationIsGetRequest(uint32_t id);

// One registration row: the creators of the table row with this id.
struct OperationCreators {
  uint32_t id;
  MessageCreator requestCreator;   // null leaves the row's request creator as it was
  MessageCreator responseCreator;  // null leaves the row's response creator as it was
};

// Stores the creators of each row into the table row with the same id
// (entry 0 included). Rows with an unknown id are logged and skipped and
// make the result false; the other rows are stored all the same. Replacing
// a different creator already registered is logged (two families claiming
// one operation) and the new one wins. Call during static initialisation
// only (see the note at the top).
bool RegisterOperationCreators(const OperationCreators* rows, size_t count);

// Number of rows that RegisterOperationCreators refused so far (unknown
// ids); lets a test prove that every family's registrar was sound.
int OperationRegistrationFailures();

#define EAS_OPERATIONS_CONCAT_INNER(a, b) a##b
#define EAS_OPERATIONS_CONCAT(a, b) EAS_OPERATIONS_CONCAT_INNER(a, b)

// File-scope registration of an array of OperationCreators, run by the
// file's static initialiser. `rows` must be an array (not a pointer).
#define EAS_REGISTER_OPERATIONS(rows)                                          \
  [[maybe_unused]] static const bool EAS_OPERATIONS_CONCAT(                    \
      easOperationsRegistered_, __LINE__) =                                    \
      RegisterOperationCreators((rows), std::size(rows))

#endif  // MESSAGING_OPERATIONTABLE_H
