// What a StreamAssembler delivers to: every complete message cut from a
// connection's byte stream, and every stop or fault of the cutting.
//
// Threads: the assembler calls these on the thread that feeds it, which
// for a message layer is the network receiver thread. The results are
// ignored.
#ifndef MESSAGING_ICMDLISTENER_H
#define MESSAGING_ICMDLISTENER_H

#include <cstdint>

class KGMMessage;

class ICmdListener {
 public:
  virtual ~ICmdListener() = default;

  // A message whose body (below 8192 bytes) is inline. The assembler holds
  // a reference during the call and releases it afterwards: a listener
  // that keeps the message must AddRef it.
  virtual int OnMessage(uint32_t tag1, uint32_t tag2, KGMMessage* message) = 0;

  // A message with a body of 8192 bytes or more. `largeBody` holds the
  // whole body (the message's Content-Length bytes, then a NUL byte); it is
  // the assembler's buffer and valid only during the call.
  virtual int OnLargeMessage(uint32_t tag1, uint32_t tag2, KGMMessage* message,
                             const char* largeBody) = 0;

  // The cutting stopped or skipped bytes; `code` is one of
  // StreamAssembler::StreamError. Only informative: the assembler has
  // already dealt with it.
  virtual int OnStreamError(uint32_t tag1, uint32_t tag2, int code) {
    (void)tag1;
    (void)tag2;
    (void)code;
    return 0;
  }
};

#endif  // MESSAGING_ICMDLISTENER_H
