// The protocol message base classes.
//
// Every operation of the protocol has a request class and a response class.
// All derive from KGMMessageRequest or KGMMessageResponse (directly or
// through the large-message bases of KGMLargeMessage.h). KGMMessage is
// their common root: the reference-counted object that carries the
// protocol's addressing data (version, unit, operation, session, sequence,
// id) and declares the operations every class fills: Encode, Decode and
// the KGM_Asynch header line. The HTTP text part (HTTPCommon.h) is the
// second base of the request and response bases.
//
// Reference counting: only the KGMMessage counter is used. A new message
// has count 0; one Release destroys it, every AddRef asks for one more
// Release. AddRef and Release may come from any thread; everything else is
// used by one thread at a time.
//
// How a message class is declared (the pattern every family follows):
//
//   class KGMCUExampleRequest : public KGMMessageRequest {
//    public:
//     int Encode() override { return FormEncode(*this, kSpec); }
//     int Decode(const char* t, uint32_t n) override { return FormDecode(*this, kSpec, t, n); }
//     uint32_t type = 0;
//     char message[64] = {};
//     static const FormSpec kSpec;   // see FormCodec.h
//   };
//   KGMMessage* CreateCUExampleRequest() {     // a creator of the table row
//     auto* m = new (std::nothrow) KGMCUExampleRequest;
//     if (m) { m->operation = 47; m->method = METHOD_POST; }
//     return m;
//   }
//
// Classes without owned members need no destructor of their own; classes
// that own memory free it in their destructor, and the base destructor
// frees the two owned arrays of the base.
#ifndef MESSAGING_KGMMESSAGE_H
#define MESSAGING_KGMMESSAGE_H

#include <cstdint>

#include "QZ_API/QZ_IAddRefAble.h"
#include "messaging/HTTPCommon.h"

// Message kinds returned by GetKind.
constexpr int kMessageKindRequest = 1;
constexpr int kMessageKindResponse = 2;

// Number of KGMMessage objects alive in the process (raised by every
// construction, lowered by every destruction; atomic).
int32_t LiveMessageCount();

// The values a KGM_Asynch line carries, with a flag per key telling
// whether the line set it.
struct AsynchValues {
  uint32_t operation = 0;
  uint32_t session = 0;
  uint32_t sequence = 0;
  uint32_t unit = 0;
  uint32_t id = 0;
  bool hasOperation = false;
  bool hasSession = false;
  bool hasSequence = false;
  bool hasUnit = false;
  bool hasId = false;
};

// Reads one trimmed header line as a KGM_Asynch line into `values`
// (keys any order; later keys win; missing keys leave their flags false).
// Returns 0, or -1 when the line is not a KGM_Asynch line. Used by
// KGMMessage::ParseAsynchHeader and by the factory, so both read a head
// the same way.
int ParseAsynchLine(const char* line, AsynchValues* values);

// While one lives, ParseAsynchLine on this thread takes the values of a
// line equal to `line` (a KGM_Asynch line already read into fresh
// `values`) from it instead of reading the line again: the factory reads
// the line to pick the class, then the class's decode meets it once more.
// `line` must stay valid while the memo lives; memos do not nest.
class AsynchLineMemo {
 public:
  AsynchLineMemo(const char* line, const AsynchValues& values);
  ~AsynchLineMemo();
  AsynchLineMemo(const AsynchLineMemo&) = delete;
  AsynchLineMemo& operator=(const AsynchLineMemo&) = delete;

  const char* line;
  AsynchValues values;
};

class KGMMessage : public QZ_IAddRefAble {
 public:
  KGMMessage();
  ~KGMMessage() override;

  // Slot 3: build the outgoing text. 0, or -1 when the message must not be
  // sent (nothing was finished).
  virtual int Encode() = 0;
  // Slot 4: 1 request, 2 response.
  virtual int GetKind() = 0;
  // Slot 5: parse a received text of `length` bytes. The bytes consumed,
  // or -1 (broken or required body missing), or -2 (body not complete).
  virtual int Decode(const char* text, uint32_t length) = 0;
  // Slot 6: a header line that the header table does not know. 0 when it
  // was a KGM_Asynch line (its values are stored), -1 otherwise.
  virtual int ParseAsynchHeader(const char* line);
  // Slot 7: appends the KGM_Asynch line to the text in `buffer` (a text of
  // `capacity` bytes), cut to fit. Returns 0.
  virtual int BuildAsynchHeader(char* buffer, int capacity);

  // The message's HTTP text part.
  virtual HTTPCommon& Http() = 0;

  // Replaces the external body by a copy of `data` (null or 0 clears it),
  // a body of the sender's own. False when memory ran out (the message
  // then has no external body).
  bool SetExternalBody(const void* data, uint32_t length);

  char version[16];
  uint32_t unit;       // index into the unit-name table; 0 "UnKnown"
  uint32_t operation;  // operation id of the operation table
  uint32_t session;
  uint32_t sequence;
  uint32_t id;
  uint8_t* sendBuffer;  // head and external body joined; the layer sends a copy of its own
  uint32_t sendLength;
  char useless[4];  // short result text of bodies without own data (<= 3 chars)
  uint8_t* externalBody;   // body sent after the head in place of the inline body
  uint32_t externalBodyLength;
  // True while `externalBody` is the copy a large request's Encode made of
  // its data block rather than a body given by SetExternalBody.
  bool externalBodyIsCopy;
};

class KGMMessageRequest : public KGMMessage, public HTTPRequest {
 public:
  KGMMessageRequest();

  uint32_t AddRef() override { return KGMMessage::AddRef(); }
  uint32_t Release() override { return KGMMessage::Release(); }
  uint32_t RefCount() const { return KGMMessage::RefCount(); }

  int GetKind() override { return kMessageKindRequest; }
  HTTPCommon& Http() override { return *this; }
  int ParseExtraHeader(const char* line) override { return ParseAsynchHeader(line); }
  int BuildExtraHeader(char* buffer, int capacity) override {
    return BuildAsynchHeader(buffer, capacity);
  }

  using KGMMessage::session;
  char host[64];  // destination host of the request URL "http://%s:%d/%s"
  uint32_t port;  // destination port of that URL
};

class KGMMessageResponse : public KGMMessage, public HTTPResponse {
 public:
  KGMMessageResponse();

  uint32_t AddRef() override { return KGMMessage::AddRef(); }
  uint32_t Release() override { return KGMMessage::Release(); }
  uint32_t RefCount() const { return KGMMessage::RefCount(); }

  int GetKind() override { return kMessageKindResponse; }
  HTTPCommon& Http() override { return *this; }
  int ParseExtraHeader(const char* line) override { return ParseAsynchHeader(line); }
  int BuildExtraHeader(char* buffer, int capacity) override {
    return BuildAsynchHeader(buffer, capacity);
  }

  using KGMMessage::session;
};

#endif  // MESSAGING_KGMMESSAGE_H
