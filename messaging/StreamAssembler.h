// StreamAssembler: one connection's receive buffer. TCP hands over bytes in
// arbitrary chunks; the assembler cuts complete protocol messages from them
// (through KGMMessageFactory::ParseMessage) and hands each to its
// ICmdListener. Bodies of 8192 bytes or more do not fit a message's inline
// body; for them the assembler collects the whole body in a separate
// buffer, across as many chunks as it takes, and delivers message and body
// together.
//
// Memory follows the stream, so an idle connection holds no buffer at all:
//  - Messages that lie whole in a chunk are cut straight from the chunk.
//  - Only the uncut rest of a chunk (a head or inline body still arriving,
//    or bytes that may begin a message while resynchronising) is copied to
//    the stream buffer, which grows as far as that message needs, up to
//    kBufferSize. The next chunk adds only what that message still lacks;
//    once it is cut, the rest of the chunk is cut in place again.
//  - The large-body buffer is allocated for the announced body when a large
//    message begins (up to kLargeBodyLimit).
//  - Both are freed when a chunk leaves nothing held (the stream is between
//    messages): the connection has gone quiet, or is between two messages.
//
// The stream buffer (at most 128 KiB):
//
//   +---------------------------------+---+------------+
//   |  held: the message not yet cut  |NUL| free space |
//   +---------------------------------+---+------------+
//   0                               held held+1     capacity+1
//
// Framing is checked by the assembler itself, from the head's blank line
// and its Content-Length, before the message's class sees the text, so a
// message its class refuses is skipped by its framed length instead of
// blocking the connection:
//  - a complete message that its class rejects: skipped (also the part of
//    a large body still to come), logged, kRejected; the next message is
//    cut normally;
//  - a head whose lines hold the start line of another message (the first
//    message was cut short and the next one began inside it): the bytes up
//    to that start line are dropped, kCutShort;
//  - a head that does not begin with "HTTP", "GET" or "POST", or a buffer
//    filled without a blank line, or a Content-Length that is not a plain
//    number or above kLargeBodyLimit: the stream cannot be framed. The
//    bytes are dropped and the assembler resynchronises on the next start
//    line, wherever it begins: a line that begins with "HTTP", "GET" or
//    "POST", or, anywhere within a line, a complete request line
//    ("GET"/"POST" target "HTTP/d.d") or status line ("HTTP/d.d ddd"). The
//    connection stays up.
// Every drop is logged once, with the connection's label and the number of
// bytes dropped (a resynchronisation when it ends, or at a reset).
//
// Threads: an assembler is not locked. Feed, Reset and SetLabel run on the
// thread that feeds the connection (the network receiver thread, inside
// the transport's onData) or on any thread while no Feed can run (the
// layer's Connect before the transport has a socket). The listener is
// called on the feeding thread, and may call Reset from inside a call: the
// pass then stops and the bytes it had not cut yet are dropped.
#ifndef MESSAGING_STREAMASSEMBLER_H
#define MESSAGING_STREAMASSEMBLER_H

#include <cstdint>

class ICmdListener;
class KGMMessage;

// Cuts one message from the front of `text` as KGMMessageFactory::ParseMessage
// does (same contract); the assembler's seam for tests.
typedef KGMMessage* (*MessageParser)(char* text, uint32_t length, int* consumed);

// Bytes that every assembler's buffers take right now, together (for the
// soak and diagnostics). Any thread.
int64_t StreamBufferBytes();

class StreamAssembler {
 public:
  // Size of the stream buffer; at most this minus one bytes are held.
  static constexpr int kBufferSize = 131072;
  // Body size from which a message is delivered through OnLargeMessage.
  static constexpr int kLargeBodyThreshold = 8192;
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
    kNoMemory = 7,        // a buffer could not be allocated: message skipped or bytes dropped
    kCutShort = 8,        // a head holding another message's start line: dropped up to it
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
  // progress; frees both buffers. Feeding thread, or any thread while no
  // Feed can run.
  void Reset();

  // Names the connection in the assembler's log lines (at most 63
  // characters are kept). Same threads as Reset.
  void SetLabel(const char* label);

  // Observers, for the owner and tests (same threads as Feed).
  int HeldBytes() const { return held_; }
  bool IsCollecting() const { return pending_ != nullptr; }
  int CollectedBytes() const { return collected_; }
  int64_t SkipRemaining() const { return skipRemaining_; }
  bool IsResynchronising() const { return resyncing_; }
  // Bytes the buffers take right now (0 when nothing is held).
  int BufferCapacity() const { return capacity_; }
  int LargeBodyCapacity() const { return largeCapacity_; }
  // Drops logged so far and the bytes they dropped (rejected messages
  // count with their whole framed length).
  int DropCount() const { return dropCount_; }
  int64_t DroppedBytes() const { return droppedBytes_; }

 private:
  // Cuts messages from the front of the `n` bytes at `p` (the stream
  // buffer or a received chunk, which is only read); returns the bytes cut
  // or dropped. The rest cannot be cut before more bytes arrive.
  int CutPass(char* p, int n);
  // Cuts what the stream buffer holds; keeps the uncut rest at the front.
  void CutHeld();
  // Bytes of `data` that the held message needs before it can be cut.
  int Wanted(const char* data, int length) const;
  // Makes the stream buffer hold at least `bytes` (plus its NUL).
  bool Reserve(int bytes);
  // Frees the buffers that hold nothing.
  void ReleaseIdle();
  // Starts resynchronising after `bytes` dropped for `reason`.
  void BeginResync(int64_t bytes, const char* reason, bool lineStart);
  // Logs one drop and counts it.
  void LogDrop(int64_t bytes, const char* what);
  // Ends collecting: delivers the pending message with its body.
  void DeliverLarge();
  // Starts collecting the large body of `message` (one reference held).
  // False when the buffer could not be made big enough.
  bool BeginLarge(KGMMessage* message, int contentLength);
  void Error(int code);
  // Reports a stop (waiting for bytes) unless it was reported for this
  // message in this Feed already; true when reported.
  bool ReportStop(int code);

  ICmdListener* listener_;
  MessageParser parser_;
  char* buffer_;  // capacity_ + 1 bytes, null while nothing is held
  int capacity_;
  int held_;
  bool resyncing_;          // the buffer does not start at a message: look for the next one
  bool lineStart_;          // while resynchronising: the byte before the buffer was a line break
  int64_t resyncDropped_;   // bytes dropped by the resynchronisation in progress
  const char* resyncReason_;
  int dropCount_;
  int64_t droppedBytes_;
  char label_[64];
  int64_t skipRemaining_;   // bytes of a skipped message still to come
  uint32_t generation_;     // raised by Reset, so a pass notices a reset from its listener
  char* large_;             // largeCapacity_ + 1 bytes, null unless a large message needs it
  int largeCapacity_;
  int collected_;           // body bytes of the pending message collected so far
  int pendingLength_;       // Content-Length of the pending message
  KGMMessage* pending_;     // one reference held while collecting
  int lastStop_;            // stop code reported for the message at the front in this Feed
  bool feeding_;            // inside Feed: a reset leaves freeing the buffers to its end
};

#endif  // MESSAGING_STREAMASSEMBLER_H
