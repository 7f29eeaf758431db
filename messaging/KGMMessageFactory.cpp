#include "messaging/KGMMessageFactory.h"

#include <cstring>

#include "QZ_API/QZ_Text.h"
#include "logging/LogPrint.h"
#include "messaging/DecodeGuard.h"
#include "messaging/KGMMessage.h"
#include "messaging/KGMUnknownPacket.h"
#include "messaging/OperationTable.h"

namespace {

// Reads the KGM_Asynch values of a head exactly as a message's own decode
// will: the same parse window, the same line walk, only lines that no
// header-table entry takes, later lines overriding earlier keys.
AsynchValues ReadHeadAsynch(const char* text, int headLength) {
  char work[kHttpHeadParseLimit + 1];
  int copy = headLength < kHttpHeadParseLimit ? headLength : kHttpHeadParseLimit;
  std::memcpy(work, text, static_cast<size_t>(copy));
  work[copy] = '\0';
  AsynchValues values;
  HTTPCommon::WalkHeaderLines(
      work,
      [](const char* line, const char* name, const char* value, void* context) {
        // Only a line holding the word can be a KGM_Asynch line; testing
        // that first skips the table lookup for all the others.
        if (!std::strstr(line, "KGM_Asynch") || HTTPCommon::IsTableHeader(name)) return;
        AsynchValues scratch = *static_cast<AsynchValues*>(context);
        if (ParseAsynchLine(line, &scratch) == 0) *static_cast<AsynchValues*>(context) = scratch;
      },
      &values);
  return values;
}

KGMMessage* CreateUnknown(bool response) {
  return response ? CreateUnknownPacketResponse() : CreateUnknownPacketRequest();
}

}  // namespace

KGMMessage* KGMMessageFactory::ParseMessage(char* text, uint32_t length, int* consumed) {
  if (!text) return nullptr;
  int available = length > INT32_MAX ? INT32_MAX : static_cast<int>(length);
  int headLength = FindHeadLength(text, available);
  if (headLength < 0) return nullptr;

  // Kind of text, from the start of the trimmed head.
  char start[16];
  int skip = 0;
  while (skip < headLength && (text[skip] == ' ' || text[skip] == '\t' || text[skip] == '\r' ||
                               text[skip] == '\n' || text[skip] == '\b' || text[skip] == '\f')) {
    ++skip;
  }
  int startLength = headLength - skip < 15 ? headLength - skip : 15;
  std::memcpy(start, text + skip, static_cast<size_t>(startLength));
  start[startLength] = '\0';
  bool response;
  if (std::strncmp(start, "HTTP", 4) == 0) {
    response = true;
  } else if (std::strncmp(start, "GET", 3) == 0 || std::strncmp(start, "POST", 4) == 0) {
    response = false;
  } else {
    QZ_LOG(LOG_WARNING, "received text begins with neither HTTP, GET nor POST");
    return nullptr;
  }

  AsynchValues asynch = ReadHeadAsynch(text, headLength);
  const OperationEntry* entry =
      asynch.operation != 0 ? FindOperationById(asynch.operation) : nullptr;
  KGMMessage* message = nullptr;
  if (entry) {
    MessageCreator creator = response ? entry->responseCreator : entry->requestCreator;
    if (creator) message = creator();
  }
  bool typed = message != nullptr;
  if (!message) message = CreateUnknown(response);
  if (!message) return nullptr;

  // Every decode catches what it throws; this is the last guard for one
  // that does not, so a received text can never unwind the receiver.
  int result = GuardedDecode("ParseMessage", [&] { return message->Decode(text, length); });
  if (consumed) *consumed = result;
  if (result <= 0) {
    message->Release();
    return nullptr;
  }
  if (typed && message->operation != asynch.operation) {
    // Cannot happen while every class reads its KGM_Asynch line through the
    // shared parser; refuse rather than hand out a mismatched object.
    QZ_LOG(LOG_WARNING, "decoded operation %u differs from the class's %u; dropped",
           message->operation, asynch.operation);
    message->Release();
    if (consumed) *consumed = -1;
    return nullptr;
  }
  if (!typed) {
    // An unknown packet never carries the id of an operation that has a
    // class, so nobody treats it as one.
    message->operation = 0;
  }
  return message;
}

KGMMessage* KGMMessageFactory::CreateResponse(const KGMMessage* request, int status,
                                              const char* reason) {
  if (!request) return nullptr;
  KGMMessage* response = nullptr;
  if (const OperationEntry* entry = FindOperationById(request->operation)) {
    if (entry->responseCreator) response = entry->responseCreator();
  }
  if (response && response->GetKind() != kMessageKindResponse) {
    QZ_LOG(LOG_WARNING, "response creator of operation %u made a request", request->operation);
    response->Release();
    response = nullptr;
  }
  if (!response) {
    response = CreateUnknownPacketResponse();
    if (!response) return nullptr;
    response->operation = 0;
  }
  SafeSnprintf(response->version, sizeof(response->version), "%s", request->version);
  response->unit = request->unit;
  response->operation = request->operation;
  response->session = request->session;
  response->sequence = request->sequence;
  response->id = request->id;
  if (auto* http = dynamic_cast<HTTPResponse*>(&response->Http())) {
    http->status = status;
    SafeSnprintf(http->reason, sizeof(http->reason), "%s", reason ? reason : "");
  }
  return response;
}
