// Turns received text into typed message objects, and makes the response
// object for a received request.
//
// Both functions are stateless over the constant operation table; any
// thread may call them.
#ifndef MESSAGING_KGMMESSAGEFACTORY_H
#define MESSAGING_KGMMESSAGEFACTORY_H

#include <cstdint>

class KGMMessage;

class KGMMessageFactory {
 public:
  // Cuts the message at the front of `text` (`length` received bytes; NUL
  // bytes in a body are fine). The text is only read, never beyond
  // `length` (the receive buffer's spare byte is not needed).
  //
  // Returns a new message (reference count 0, owned by the caller) or null:
  //  - null and `*consumed` untouched: no complete head yet (wait for more
  //    bytes), or a head that begins with neither "HTTP", "GET" nor "POST"
  //    (a stream error);
  //  - null and `*consumed` <= 0: the message's Decode refused the text
  //    (-2: its body is not complete yet, wait for more bytes; -1: broken);
  //  - an object and `*consumed` > 0: the bytes it took (head plus inline
  //    body, at most 8192 body bytes; a larger body follows in the stream).
  //
  // The class is chosen by the operation that the head's KGM_Asynch line
  // names, read by the same rules the object's own decode uses, so the
  // object's `operation` always belongs to its class. A head without such
  // a line, or naming an operation without a creator, becomes a
  // KGMUnknownPacketRequest or KGMUnknownPacketResponse whose operation is
  // 0 (null `consumed` is allowed).
  static KGMMessage* ParseMessage(char* text, uint32_t length, int* consumed);

  // The response object for `request` (its operation's response creator,
  // or a KGMUnknownPacketResponse), with version, unit, operation, session,
  // sequence and id copied from the request and the given status and
  // reason (at most 63 characters). Null when memory ran out or `request`
  // is null.
  static KGMMessage* CreateResponse(const KGMMessage* request, int status, const char* reason);
};

#endif  // MESSAGING_KGMMESSAGEFACTORY_H
