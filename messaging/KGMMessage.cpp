/*
 * Reads and writes the header line that carries a message's operation, session, sequence, unit and
 * id, and manages the heap buffers and live count of the message base. ParseAsynchLine splits a
 * line into flagged values and ParseAsynchHeader copies the flagged ones into the message, while
 * BuildAsynchHeader prints the same fields the other way. A per-thread slot holds the current
 * AsynchLineMemo, which lets a line already read be answered without splitting it again.
 */
#include "messaging/KGMMessage.h"

#include "QZ_API/QZ_OS.h"

#include <atomic>
#include <cstring>
#include <new>

#include "QZ_API/QZ_Text.h"
#include "messaging/NumberText.h"
#include "messaging/OperationTable.h"
#include "messaging/UnitNameTable.h"

namespace {

std::atomic<int32_t> gLiveMessages{0};

constexpr int kAsynchScratch = 128;
constexpr int kAsynchValueMax = 127;

// Appends `piece` to `value` (a 128-byte text) while it holds fewer than
// 127 characters, cut so that it never exceeds 127.
void AppendPiece(char* value, const char* piece) {
  // With 120 characters held, the room is 7, so a piece of 20 characters loses its last 13.
  size_t len = std::strlen(value);
  if (len >= static_cast<size_t>(kAsynchValueMax)) return;
  size_t room = static_cast<size_t>(kAsynchValueMax) - len;
  size_t n = std::strlen(piece);
  if (n > room) n = room;
  std::memcpy(value + len, piece, n);
  value[len + n] = '\0';
}

}  // namespace

int32_t LiveMessageCount() { return gLiveMessages.load(); }

namespace {

// Space, TAB, CR, LF, BS and FF; one test for the usual printable case.
inline bool IsTrimChar(char c) {
  // One bit per character code: all six codes are at most 32, so they fit in 64 bits. The range
  // test below must come before the shift, because shifting by 64 or more is undefined.
  constexpr uint64_t kTrimSet = (1ull << ' ') | (1ull << '\t') | (1ull << '\r') | (1ull << '\n') |
                                (1ull << '\b') | (1ull << '\f');
  const unsigned char u = static_cast<unsigned char>(c);
  return u <= ' ' && ((kTrimSet >> u) & 1u) != 0;
}

// Trims [*begin, *end) as TrimText does, the end first.
inline void TrimSpan(char** begin, char** end) {
  while (*end > *begin && IsTrimChar((*end)[-1])) --*end;
  while (*begin < *end && IsTrimChar(**begin)) ++*begin;
}

bool KeyIs(const char* key, size_t length, const char* name, size_t nameLength) {
  return length == nameLength && std::memcmp(key, name, length) == 0;
}

// ReadUnsigned32(value), read directly when the value is one to
// nine digits and nothing else (the usual case, the same result).
uint32_t NumberValue(const char* value, size_t length) {
  // Nine digits give at most 999999999, which cannot overflow 32 bits; ten digits could, so they
  // go to ReadUnsigned32.
  if (length >= 1 && length <= 9) {
    uint32_t v = 0;
    size_t i = 0;
    for (; i < length; ++i) {
      // Characters below '0' wrap to huge unsigned values, so the single test against 9 rejects
      // both sides.
      const unsigned d = static_cast<unsigned char>(value[i]) - static_cast<unsigned>('0');
      if (d > 9) break;
      v = v * 10 + d;
    }
    if (i == length) return v;
  }
  return ReadUnsigned32(value);
}

}  // namespace

namespace {
// The memo of the line being decoded on this thread, if any.
qz::ThreadSlot* const gAsynchMemo = qz::ThreadSlotCreate();
const AsynchLineMemo* CurrentMemo() {
  return static_cast<const AsynchLineMemo*>(qz::ThreadSlotGet(gAsynchMemo));
}
}  // namespace

AsynchLineMemo::AsynchLineMemo(const char* line_, const AsynchValues& values_)
    : line(line_), values(values_) {
  qz::ThreadSlotSet(gAsynchMemo, this);
}

AsynchLineMemo::~AsynchLineMemo() {
  // Clears the slot only while it still points here, so that no pointer to a dead memo stays
  // behind.
  if (CurrentMemo() == this) qz::ThreadSlotSet(gAsynchMemo, nullptr);
}

int ParseAsynchLine(const char* line, AsynchValues* values) {
  if (!line || !values) return -1;
  if (const AsynchLineMemo* memo = CurrentMemo()) {
    // Compares the text, not the pointer, because the decode may hold the same line in another
    // buffer.
    if (memo->line && std::strcmp(memo->line, line) == 0) {
      // What reading the line gives: each key it holds replaces the value.
      const AsynchValues& m = memo->values;
      if (m.hasOperation) values->operation = m.operation, values->hasOperation = true;
      if (m.hasSession) values->session = m.session, values->hasSession = true;
      if (m.hasSequence) values->sequence = m.sequence, values->hasSequence = true;
      if (m.hasUnit) values->unit = m.unit, values->hasUnit = true;
      if (m.hasId) values->id = m.id, values->hasId = true;
      return 0;
    }
  }
  if (!std::strstr(line, "KGM_Asynch")) return -1;
  const char* colon = std::strchr(line, ':');
  if (!colon || colon == line) return -1;

  // Pieces end at the next '&' at a positive distance (cut at 127); no
  // '&', or "&&", makes the rest the last piece.
  const char* p = colon + 1;
  const char* const end = p + std::strlen(p);
  bool last = false;
  while (!last) {
    char piece[kAsynchScratch];
    // For "session=5&&id=7" the first piece is "session=5"; the next '&' is then at distance 0, so
    // the rest, "&id=7", is the last piece and its key "&id" matches nothing.
    const char* amp = static_cast<const char*>(std::memchr(p, '&', static_cast<size_t>(end - p)));
    size_t n;
    if (amp && amp > p) {
      n = static_cast<size_t>(amp - p);
    } else {
      n = static_cast<size_t>(end - p);
      last = true;
    }
    // Keeps one byte free for the terminator written at valueEnd. The step to the next piece uses
    // n, not keep, so the characters cut off are skipped.
    size_t keep = n < sizeof(piece) - 1 ? n : sizeof(piece) - 1;
    std::memcpy(piece, p, keep);
    p += n + (last ? 0 : 1);

    char* eq = static_cast<char*>(std::memchr(piece, '=', keep));
    if (!eq) continue;
    char* key = piece;
    char* keyEnd = eq;
    char* value = eq + 1;
    char* valueEnd = piece + keep;
    // Both spans are trimmed before the terminators are written: *keyEnd then overwrites the '='
    // or a blank before it, never a character of the value.
    TrimSpan(&key, &keyEnd);
    TrimSpan(&value, &valueEnd);
    *keyEnd = '\0';
    *valueEnd = '\0';
    const size_t keyLength = static_cast<size_t>(keyEnd - key);
    const size_t valueLength = static_cast<size_t>(valueEnd - value);

    if (KeyIs(key, keyLength, "unit", 4)) {
      values->unit = UnitIndexByName(value);
      values->hasUnit = true;
    } else if (KeyIs(key, keyLength, "session", 7)) {
      values->session = NumberValue(value, valueLength);
      values->hasSession = true;
    } else if (KeyIs(key, keyLength, "sequence", 8)) {
      values->sequence = NumberValue(value, valueLength);
      values->hasSequence = true;
    } else if (KeyIs(key, keyLength, "id", 2)) {
      values->id = NumberValue(value, valueLength);
      values->hasId = true;
    } else if (KeyIs(key, keyLength, "operation", 9)) {
      const OperationEntry* entry = FindOperationByName(value);
      // An unknown name still sets the flag, with operation 0, so it replaces an operation read
      // earlier; the factory treats 0 as no operation.
      values->operation = entry ? static_cast<uint32_t>(entry->id) : 0;
      values->hasOperation = true;
    }
  }
  return 0;
}

KGMMessage::KGMMessage()
    : unit(0),
      operation(0),
      session(0),
      sequence(0),
      id(0),
      sendBuffer(nullptr),
      sendLength(0),
      externalBody(nullptr),
      externalBodyLength(0),
      externalBodyIsCopy(false) {
  static constexpr char kVersion[] = "1.0.0.0";
  static_assert(sizeof(kVersion) <= sizeof(version), "the default version fits");
  std::memcpy(version, kVersion, sizeof(kVersion));
  useless[0] = '\0';
  gLiveMessages.fetch_add(1);
}

// Both arrays are released with delete[], so whatever is stored in sendBuffer must come from
// new[].
KGMMessage::~KGMMessage() {
  gLiveMessages.fetch_sub(1);
  delete[] externalBody;
  externalBody = nullptr;
  delete[] sendBuffer;
  sendBuffer = nullptr;
}

// The old body is freed before the new one is copied, so `data` must not point into the current
// externalBody. The length is set last, so a failed allocation leaves null and 0. The copy flag is
// cleared here, which is why a large request's Encode sets it after this call.
bool KGMMessage::SetExternalBody(const void* data, uint32_t length) {
  delete[] externalBody;
  externalBody = nullptr;
  externalBodyLength = 0;
  externalBodyIsCopy = false;
  if (!data || length == 0) return true;
  externalBody = new (std::nothrow) uint8_t[length];
  if (!externalBody) return false;
  std::memcpy(externalBody, data, length);
  externalBodyLength = length;
  return true;
}

// Parses into fresh values first, so a refused line changes nothing and a key missing from the
// line leaves its field as it was.
int KGMMessage::ParseAsynchHeader(const char* line) {
  AsynchValues values;
  if (ParseAsynchLine(line, &values) != 0) return -1;
  if (values.hasUnit) unit = values.unit;
  if (values.hasSession) session = values.session;
  if (values.hasSequence) sequence = values.sequence;
  if (values.hasId) id = values.id;
  if (values.hasOperation) operation = values.operation;
  return 0;
}

int KGMMessage::BuildAsynchHeader(char* buffer, int capacity) {
  char name[32];
  FindOperationName(operation, name);
  char unitName[32];
  SafeSnprintf(unitName, sizeof(unitName), "%s", UnitName(unit));

  char value[kAsynchScratch] = "";
  char piece[kAsynchScratch];
  SafeSnprintf(piece, sizeof(piece), "%s=%s&", "operation", name);
  AppendPiece(value, piece);
  SafeSnprintf(piece, sizeof(piece), "%s=%u&", "session", session);
  AppendPiece(value, piece);
  SafeSnprintf(piece, sizeof(piece), "%s=%u&", "sequence", sequence);
  AppendPiece(value, piece);
  SafeSnprintf(piece, sizeof(piece), "%s=%s&", "unit", unitName);
  AppendPiece(value, piece);
  SafeSnprintf(piece, sizeof(piece), "%s=%u", "id", id);
  AppendPiece(value, piece);

  char line[kAsynchScratch];
  SafeSnprintf(line, sizeof(line), "%s:%s\r\n", "KGM_Asynch", value);

  if (!buffer || capacity < 1) return 0;
  size_t len = strnlen(buffer, static_cast<size_t>(capacity));
  // Leaves the buffer unchanged when it is full, or when it holds no terminator, since strnlen
  // then returns the capacity. Otherwise, with a capacity of 100 and 90 characters held, 9 more
  // fit before the NUL.
  if (len >= static_cast<size_t>(capacity - 1)) return 0;
  size_t room = static_cast<size_t>(capacity - 1) - len;
  size_t n = std::strlen(line);
  if (n > room) n = room;
  std::memcpy(buffer + len, line, n);
  buffer[len + n] = '\0';
  return 0;
}

KGMMessageRequest::KGMMessageRequest() : port(0) {
  kind = 1;
  host[0] = '\0';
}

KGMMessageResponse::KGMMessageResponse() { kind = 2; }
