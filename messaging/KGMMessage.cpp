#include "messaging/KGMMessage.h"

#include <atomic>
#include <cstring>
#include <new>

#include "QZ_API/QZ_Text.h"
#include "messaging/OperationTable.h"
#include "messaging/UnitNameTable.h"

namespace {

std::atomic<int32_t> gLiveMessages{0};

constexpr int kAsynchScratch = 128;
constexpr int kAsynchValueMax = 127;

// Appends `piece` to `value` (a 128-byte text) while it holds fewer than
// 127 characters, cut so that it never exceeds 127.
void AppendPiece(char* value, const char* piece) {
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

int ParseAsynchLine(const char* line, AsynchValues* values) {
  if (!line || !values || !std::strstr(line, "KGM_Asynch")) return -1;
  const char* colon = std::strchr(line, ':');
  if (!colon || colon == line) return -1;

  const char* p = colon + 1;
  bool last = false;
  while (!last) {
    char piece[kAsynchScratch];
    const char* amp = std::strchr(p, '&');
    size_t n;
    if (amp && amp > p) {
      n = static_cast<size_t>(amp - p);
    } else {
      n = std::strlen(p);
      last = true;
    }
    size_t keep = n < sizeof(piece) - 1 ? n : sizeof(piece) - 1;
    std::memcpy(piece, p, keep);
    piece[keep] = '\0';
    p += n + (last ? 0 : 1);

    char* eq = std::strchr(piece, '=');
    if (!eq) continue;
    *eq = '\0';
    char* key = piece;
    char* value = eq + 1;
    TrimText(key);
    TrimText(value);

    if (std::strcmp(key, "unit") == 0) {
      values->unit = UnitIndexByName(value);
      values->hasUnit = true;
    } else if (std::strcmp(key, "session") == 0) {
      values->session = QZ_StrToUL32(value, nullptr, 10);
      values->hasSession = true;
    } else if (std::strcmp(key, "sequence") == 0) {
      values->sequence = QZ_StrToUL32(value, nullptr, 10);
      values->hasSequence = true;
    } else if (std::strcmp(key, "id") == 0) {
      values->id = QZ_StrToUL32(value, nullptr, 10);
      values->hasId = true;
    } else if (std::strcmp(key, "operation") == 0) {
      const OperationEntry* entry = FindOperationByName(value);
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
      externalBodyLength(0) {
  SafeSnprintf(version, sizeof(version), "%s", "1.0.0.0");
  resultText[0] = '\0';
  gLiveMessages.fetch_add(1);
}

KGMMessage::~KGMMessage() {
  gLiveMessages.fetch_sub(1);
  delete[] externalBody;
  externalBody = nullptr;
  delete[] sendBuffer;
  sendBuffer = nullptr;
}

bool KGMMessage::SetExternalBody(const void* data, uint32_t length) {
  delete[] externalBody;
  externalBody = nullptr;
  externalBodyLength = 0;
  if (!data || length == 0) return true;
  externalBody = new (std::nothrow) uint8_t[length];
  if (!externalBody) return false;
  std::memcpy(externalBody, data, length);
  externalBodyLength = length;
  return true;
}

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
