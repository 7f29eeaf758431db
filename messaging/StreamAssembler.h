// StreamAssembler: one connection's receive buffer. TCP hands over bytes in
// arbitrary chunks; the assembler collects them, cuts complete protocol
// messages from the front (through KGMMessageFactory::ParseMessage) and
// hands each to its ICmdListener. Bodies of 8192 bytes or more do not fit a
// message's inline body; for them the assembler collects the whole body in
// a separate buffer, across as many chunks as it takes, and delivers
// message and body together.
//
// The stream buffer (128 KiB, fixed):
//
//   +---------------------------+---------------------+---+---------------+
//   |  cut in this pass         |  rest: not yet cut  |NUL|  free space   |
//   |  (delivered or skipped)   |  (incomplete head   |   |               |
//   |                           |   or inline body)   |   |               |
//   +---------------------------+---------------------+---+---------------+
//   0                         pos                  held held+1     131072
//
// Between chunks the rest is moved to the front, so the buffer always
// starts with the first byte not yet cut and `held` bytes are kept; the
// NUL after them lets the factory search the bytes as text. A chunk is
// appended only as far as it fits and the rest of the chunk follows after
// the next cut, so nothing overflows.
//
// The large-body buffer (allocated at the first large message, 2 MiB,
// grown to a longer announced body up to kLargeBodyLimit, never shrunk):
//
//   +-------------------------+---------------------+---+--------------+
//   | body bytes collected    | still to come       |   |              |
//   +-------------------------+---------------------+---+--------------+
//   0                     collected        Content-Length +1   capacity+1
//
// Framing is checked by the assembler itself, from the head's blank line
// and its Content-Length, before the message's class sees the text, so a
// message its class refuses is skipped by its framed length instead of
// blocking the connection:
//  - a complete message that its class rejects: skipped (also the part of
//    a large body still to come), logged, kRejected; the next message is
//    cut normally;
//  - a head that does not begin with "HTTP", "GET" or "POST", or a buffer
//    filled without a blank line, or a Content-Length that is not a plain
//    number or above kLargeBodyLimit: the stream cannot be framed. The
//    bytes are dropped and logged and the assembler resynchronises: it
//    discards input up to the next line that begins with "HTTP", "GET" or
//    "POST" and cuts again from there. The connection stays up.
//
// Threads: an assembler is not locked. Feed and Reset run on the thread
// that feeds the connection (the network receiver thread, inside the
// transport's onData) or on any thread while no Feed can run (the layer's
// Connect before the transport has a socket). The listener is called on
// the feeding thread, and may call Reset from inside a call: the pass then
// stops and the bytes it had not cut yet are dropped.
#ifndef MESSAGING_STREAMASSEMBLER_H
#define MESSAGING_STREAMASSEMBLER_H

#include <cstdint>

class ICmdListener;
class KGMMessage;

// Cuts one message from the front of `text` as KGMMessageFactory::ParseMessage
// does (same contract); the assembler's seam for tests.
typedef KGMMessage* (*MessageParser)(char* text, uint32_t length, int* consumed);

class StreamAssembler {
 public:
  // Size of the stream buffer; at most this minus one bytes are held.
  static constexpr int kBufferSize = 131072;
  // Body size from which a message is delivered through OnLargeMessage.
  static constexpr int kLargeBodyThreshold = 8192;
  // Capacity the large-body buffer is first allocated with.
  static constexpr int kLargeBodyInitialCapacity = 2097152;
  // Longest body accepted; a longer Content-Length is a broken stream.
  static constexpr int kLargeBodyLimit = 16 * 1024 * 1024;

  // Codes passed to ICmdListener::OnStreamError.
  enum StreamError {
    kHeadIncomplete = 1,  // waiting for the rest of a head
    kUnframeable = 2,     // buffer full without a blank line: bytes dropped, resynchronising
    kBodyIncomplete = 3,  // waiting for the rest of an inline body
    kRejected = 4,        // a complete message its class refused: skipped by its length
    kNotAMessage = 5,     // a head that is no message start: resynchronising
    kBadLength = 6,       // Content-Length unreadable or above the limit: resynchronising
    kNoMemory = 7,        // the large-body buffer could not be allocated: body skipped
  };

  // Tags passed as the first two arguments of every listener call.
  static constexpr uint32_t kTag1 = 1;
  static constexpr uint32_t kTag2 = 0;

  // `listener` is not owned and may be null (messages are then cut and
  // released undelivered). `parser` null means
  // KGMMessageFactory::ParseMessage. Owner's thread.
  explicit StreamAssembler(ICmdListener* listener, MessageParser parser = nullptr);
  // Releases a pending large message and frees both buffers. Owner's
  // thread, while no Feed runs.
  ~StreamAssembler();
  StreamAssembler(const StreamAssembler&) = delete;
  StreamAssembler& operator=(const StreamAssembler&) = delete;

  // Takes one received chunk (any length; null or <= 0 is ignored) and
  // delivers every message it completes, in stream order. Returns 0.
  // Feeding thread only.
  int Feed(const char* data, int length);

  // Forgets the stream: held bytes, a half-collected large message
  // (released), bytes still to be skipped and a resynchronisation in
  // progress. The large-body buffer is kept for reuse. Feeding thread, or
  // any thread while no Feed can run.
  void Reset();

  // Observers, for the owner and tests (same threads as Feed).
  int HeldBytes() const { return held_; }
  bool IsCollecting() const { return pending_ != nullptr; }
  int CollectedBytes() const { return collected_; }
  int64_t SkipRemaining() const { return skipRemaining_; }
  bool IsResynchronising() const { return resyncing_; }
  int LargeBodyCapacity() const { return largeCapacity_; }

 private:
  // Cuts what the stream buffer holds; keeps the uncut rest at the front.
  void Cut();
  // Ends collecting: delivers the pending message with its body.
  void DeliverLarge();
  // Starts collecting the large body of `message` (one reference held).
  // False when the buffer could not be made big enough.
  bool BeginLarge(KGMMessage* message, int contentLength);
  void Error(int code);

  ICmdListener* listener_;
  MessageParser parser_;
  char* buffer_;  // kBufferSize bytes
  int held_;
  bool resyncing_;          // the buffer does not start at a message: look for the next one
  int64_t skipRemaining_;   // bytes of a skipped message still to come
  uint32_t generation_;     // raised by Reset, so a pass notices a reset from its listener
  char* large_;             // largeCapacity_ + 1 bytes, null until the first large message
  int largeCapacity_;
  int collected_;           // body bytes of the pending message collected so far
  int pendingLength_;       // Content-Length of the pending message
  KGMMessage* pending_;     // one reference held while collecting
};

#endif  // MESSAGING_STREAMASSEMBLER_H
