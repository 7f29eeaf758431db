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

// The values of the first line of the head's parse window that holds
// "KGM_Asynch", read from the line alone: the usual case of one such line
// without the walk over all lines. False when there is none. The message's
// own decode tells whether this guess was right (see ParseMessage).
bool GuessHeadAsynch(const char* text, int headLength, char (&line)[256], AsynchValues* values) {
  static constexpr char kWord[] = "KGM_Asynch";
  constexpr size_t kWordLength = sizeof(kWord) - 1;
  const size_t window =
      static_cast<size_t>(headLength < kHttpHeadParseLimit ? headLength : kHttpHeadParseLimit);
  const char* const end = text + window;
  const char* at = text;
  for (;;) {
    at = static_cast<const char*>(std::memchr(at, 'K', static_cast<size_t>(end - at)));
    if (!at || static_cast<size_t>(end - at) < kWordLength) return false;
    if (std::memcmp(at, kWord, kWordLength) == 0) break;
    ++at;
  }
  // The line runs from behind the CRLF before it to the next CR.
  const char* begin = at;
  while (begin > text && begin[-1] != '\n') --begin;
  if (begin - text < 2 || begin[-2] != '\r') return false;
  const char* stop = static_cast<const char*>(std::memchr(at, '\r', static_cast<size_t>(end - at)));
  if (!stop) return false;
  size_t n = static_cast<size_t>(stop - begin);
  if (n > sizeof(line) - 1) n = sizeof(line) - 1;
  std::memcpy(line, begin, n);
  line[n] = '\0';
  TrimText(line);
  *values = AsynchValues();
  return ParseAsynchLine(line, values) == 0;
}

KGMMessage* CreateUnknown(bool response) {
  return response ? CreateUnknownPacketResponse() : CreateUnknownPacketRequest();
}

// A message made to be decoded at once: its body is not cleared first.
KGMMessage* CreateForDecode(MessageCreator creator) {
  const UnclearedBodyScope scope;
  return creator();
}

KGMMessage* CreateUnknownForDecode(bool response) {
  const UnclearedBodyScope scope;
  return CreateUnknown(response);
}

// Every decode catches what it throws; this is the last guard for one
// that does not, so a received text can never unwind the receiver.
int DecodeGuarded(KGMMessage* message, char* text, uint32_t length) {
  return GuardedDecode("ParseMessage", [&] { return message->Decode(text, length); });
}

}  // namespace

KGMMessage* KGMMessageFactory::ParseMessage(char* text, uint32_t length, int* consumed) {
  if (!text) return nullptr;
  int available = length > INT32_MAX ? INT32_MAX : static_cast<int>(length);
  int headLength = FindHeadLength(text, available);
  if (headLength < 0) return nullptr;

  // Kind of text, from the start of the trimmed head.
  int skip = 0;
  while (skip < headLength && (text[skip] == ' ' || text[skip] == '\t' || text[skip] == '\r' ||
                               text[skip] == '\n' || text[skip] == '\b' || text[skip] == '\f')) {
    ++skip;
  }
  const char* start = text + skip;
  const int startLength = headLength - skip;
  bool response;
  if (startLength >= 4 && std::memcmp(start, "HTTP", 4) == 0) {
    response = true;
  } else if ((startLength >= 3 && std::memcmp(start, "GET", 3) == 0) ||
             (startLength >= 4 && std::memcmp(start, "POST", 4) == 0)) {
    response = false;
  } else {
    QZ_LOG(LOG_WARNING, "received text begins with neither HTTP, GET nor POST");
    return nullptr;
  }

  // The class comes from the head's KGM_Asynch values as the message's own
  // decode reads them. The first such line is almost always the only one:
  // its class decodes the text, and when the decode read the same
  // operation the guess was right. Otherwise the whole head is read again
  // the slow way and decoded into the class it names.
  AsynchValues guess;
  char guessLine[256];
  if (GuessHeadAsynch(text, headLength, guessLine, &guess) && guess.operation != 0) {
    const OperationEntry* entry = FindOperationById(guess.operation);
    MessageCreator creator =
        entry ? (response ? entry->responseCreator : entry->requestCreator) : nullptr;
    if (KGMMessage* message = creator ? CreateForDecode(creator) : nullptr) {
      int result;
      {
        const AsynchLineMemo memo(guessLine, guess);
        result = DecodeGuarded(message, text, length);
      }
      if (result > 0 && message->operation == guess.operation) {
        if (consumed) *consumed = result;
        return message;
      }
      message->Release();
      if (result <= 0 && ReadHeadAsynch(text, headLength).operation == guess.operation) {
        if (consumed) *consumed = result;
        return nullptr;
      }
    }
  }

  AsynchValues asynch = ReadHeadAsynch(text, headLength);
  const OperationEntry* entry =
      asynch.operation != 0 ? FindOperationById(asynch.operation) : nullptr;
  KGMMessage* message = nullptr;
  if (entry) {
    MessageCreator creator = response ? entry->responseCreator : entry->requestCreator;
    if (creator) message = CreateForDecode(creator);
  }
  bool typed = message != nullptr;
  if (!message) message = CreateUnknownForDecode(response);
  if (!message) return nullptr;

  int result = DecodeGuarded(message, text, length);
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
