// Message bases for bodies that do not fit the 8192-byte inline body, and
// for list-carrying bodies written into and read from an XML document.
//
// A body counts as large when its Content-Length is 8192 or more. On
// receipt such a message decodes with its first 8192 body bytes inline
// and the message layer collects the rest. On sending the head is built
// here and the body goes out from the message's `externalBody`, which the
// message layer joins behind the head.
//
// Where a large request's body comes from when it is encoded (one home
// for each send, decided afresh at every Encode):
//  - `externalBody` given by SetExternalBody with exactly
//    `ownedBuffers.bodyLength` bytes, or while `ownedBuffers` holds no
//    body (SetExternalBody alone): used as it is, its length the
//    Content-Length;
//  - otherwise `ownedBuffers.bodyData` (bodyLength bytes): copied into
//    `externalBody` (8192 or more; `externalBodyIsCopy` marks the copy)
//    or behind the head (below; the inline `body` is left alone);
//  - otherwise, below 8192, the inline `body` must hold at least
//    bodyLength characters of text;
//  - with no body anywhere the Content-Length is that of the inline text,
//    0 when it is empty.
// Encode's own copy is dropped at the next Encode before anything else,
// so a body the sender took away or replaced is never sent again.
// Anything else is refused (Encode returns -1): a large body is never
// sent from a buffer that does not hold it.
//
// A subclass adds its fields after the base and overrides WriteItems and
// ReadItems; subclasses without owned members need no destructor.
#ifndef MESSAGING_KGMLARGEMESSAGE_H
#define MESSAGING_KGMLARGEMESSAGE_H

#include <cstdint>

#include "messaging/DataBlock.h"
#include "messaging/KGMMessage.h"

class CXmlDoc;

class KGMLargeMessageRequest : public KGMMessageRequest {
 public:
  // URL "http://%s:%d/%s", Content-Length = ownedBuffers.bodyLength (or
  // the external body's length when the block holds none; 0 falls back to
  // the body text's length), content type 5, then the HTTP text. 0, or -1
  // when the body is not where it must be (see above).
  int Encode() override;
  // DecodeCheckLength.
  int Decode(const char* text, uint32_t length) override;
  // Slot 8: write the class's items into `doc`. 0 in the base.
  virtual int WriteItems(CXmlDoc& doc);
  // Slot 9: read the class's items from `doc`. 0 in the base.
  virtual int ReadItems(CXmlDoc& doc);

  DataBlock ownedBuffers;
};

class KGMLargeMessageResponse : public KGMMessageResponse {
 public:
  // The HTTP text from the fields as they stand. A Content-Length of 8192
  // or more needs an `externalBody` of that length, else -1.
  int Encode() override;
  // DecodeCheckLength.
  int Decode(const char* text, uint32_t length) override;
  virtual int WriteItems(CXmlDoc& doc);
  virtual int ReadItems(CXmlDoc& doc);

  DataBlock ownedBuffers;
};

// True when a message whose text counts a large body in `encodedLength`
// carries that body in `externalBody` (what the message layer needs before
// joining head and body). True also for messages without a large body.
bool LargeBodyIsInPlace(KGMMessage& message);

#endif  // MESSAGING_KGMLARGEMESSAGE_H
