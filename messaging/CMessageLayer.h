// CMessageLayer: one outgoing TCP connection that speaks protocol messages.
//
// Its owner (a connection handler of the service core) creates it with an
// IMessageHandler, connects it, sends KGMMessage objects through it and
// sets timers on it. The layer owns a TPTCPClient, which the network
// receiver thread polls (CNetReceiver.h); bytes that arrive are cut into
// message objects by the layer's StreamAssembler, and every complete
// message, every connection loss and every timer reaches the handler on
// the receiver thread. A sent message's encoded text is copied and held by
// the layer until the transport reports it written; the message itself is
// not kept.
//
// What waits to be written is bounded: at most the send-backlog limit
// (16 MiB unless set) of held texts, counted with their bookkeeping. A
// message that would pass it is refused (kSendBacklogFull), or with
// TrySendMessage left to the caller (kSendNotNow), while the connection
// stays up and what waits goes on in order; a peer that stops reading thus
// costs at most the limit. The first refusal of a run is
// logged once with the peer and what waits, and the end of the run (all
// written, or dropped with the connection) once with the number refused.
//
// The layer never listens and never reconnects by itself: after a loss it
// calls OnDisconnect once and the handler decides when to Connect again.
//
// A peer that goes quiet with its connection up (a hung server, a router
// that lost its state, a machine without power) sends no FIN and no reset.
// The layer therefore notes when it last read anything at all from the peer
// (any byte, so a long message that arrives slowly counts), and once the
// handler has given a silence limit, a connection that stays silent for
// that long is taken as lost: a WARNING line, the connection closed, and
// OnDisconnect, exactly as for a loss the transport saw. The check runs on
// a timer of the layer, on the receiver thread, every kSilenceCheckMs.
//
// States: not connected (after construction and after a loss) and
// connected (after a successful Connect). Only Connect leaves the first;
// only a loss or destruction leaves the second. A loss is being reported
// from the moment the connection is taken down until OnDisconnect returns.
//
// Threads: Connect, StartConnect, SendMessage, SetTimer, KillTimer,
// SetSilenceLimit, the observers and the destructor may be called from any
// thread, also from inside a handler call on the receiver thread; the
// thread that started an attempt calls ContinueConnect. Connect blocks
// only its caller: the receiver goes on serving every other transport (and
// this one's timers) meanwhile, during the address lookup as during the
// wait for the peer.
// Destruction from another thread waits until a poll of this layer's
// transport in progress has finished, with every handler call it makes, so
// the thread that deletes a layer must not hold a lock that its handler's
// callbacks take. Destruction from inside one of this layer's own handler
// calls is safe too: the handler is never called again, and the transport
// and buffers are freed by the receiver once that poll has returned.
#ifndef MESSAGING_CMESSAGELAYER_H
#define MESSAGING_CMESSAGELAYER_H

#include <cstdint>

class IMessageHandler;
class ITPObject;
class KGMMessage;
class MessageLayerLink;

class CMessageLayer {
 public:
  // What one connection may hold of texts waiting to be written.
  static constexpr int64_t kDefaultSendBacklogBytes = int64_t{16} << 20;
  // SendMessage's result for a message that would pass that bound.
  static constexpr int kSendBacklogFull = -2;
  // StartConnect's and ContinueConnect's result while the attempt goes on.
  static constexpr int kConnectPending = 1;
  // How often a connection's silence is checked: a silent connection is
  // cut at most this long after its limit has passed.
  static constexpr int kSilenceCheckMs = 1000;
  // The value of the layer's own silence timer; SetTimer refuses it.
  static constexpr uint32_t kSilenceTimerParam = 0xFFFFFFFFu;
  // TrySendMessage's result for a message that does not fit now.
  static constexpr int kSendNotNow = -3;

  // Registers the layer, creates its transport and assembler and queues the
  // transport for polling. `handler` is not owned and never changes.
  // Any thread.
  explicit CMessageLayer(IMessageHandler* handler);
  // Leaves the poll queue first (waiting for a poll in progress), then
  // closes the connection without OnDisconnect, frees every text
  // still held for sending, and frees the transport and the assembler.
  // Any thread, also inside one of this layer's handler calls (see above).
  ~CMessageLayer();
  CMessageLayer(const CMessageLayer&) = delete;
  CMessageLayer& operator=(const CMessageLayer&) = delete;

  // Connects to host:port (name or numeric text), waiting at most
  // timeoutMs for the peer (a negative timeout waits not at all); every
  // address of a name is tried in the lookup's order within that one wait,
  // and the address that connected is logged. Bytes held from an earlier
  // connection are dropped first. 0 when connected, -1 otherwise (the layer
  // is then not connected; also when Close abandoned the attempt, during
  // the lookup too). OnConnect is not called. Any thread; blocks only the
  // caller: for the lookup of a name (up to the resolver's own time-out)
  // and then the wait. No lock is held meanwhile that the receiver or
  // Close takes.
  int Connect(const char* host, int port, int timeoutMs);

  // Connect for a caller that must not wait for the peer: looks the host up
  // (a name may still wait on the resolver), begins the attempt and returns
  // 0 when connected at once, kConnectPending while the attempt goes on, -1
  // when it failed. The attempt then completes on its own; ContinueConnect
  // tells how it went, without waiting: 0 connected, kConnectPending, or -1
  // (refused, every address's share of the wait over, or abandoned by
  // Close). Whoever calls ContinueConnect must be the one who started it.
  int StartConnect(const char* host, int port, int timeoutMs);
  int ContinueConnect();

  // Drops the connection without OnDisconnect (with every text held for
  // sending), or abandons a Connect under way on another thread, which
  // then returns -1. The layer may be connected again later. Timers keep
  // running. 0. Any thread, also inside a handler call.
  int Close();

  // Encodes the message and queues a copy of its text. 0 when queued;
  // -1 when not connected, for a null message, when encoding failed or the
  // encoded text is not whole; kSendBacklogFull when the text would pass
  // the send-backlog limit (an empty backlog takes any one message, so a
  // large message can always go); a transport's negative result when it
  // refused the row. The message is not kept: the caller may change, send
  // again or release it at once. A message with an external body is sent
  // as its head text followed by the external body, with Content-Length
  // set to the body's length and content type 5 ("application/octet-stream").
  // Any thread.
  int SendMessage(KGMMessage* message);

  // As SendMessage, for a message that may not be lost while the
  // connection stands: when its text does not fit the send backlog now it
  // is neither refused nor counted nor logged, and kSendNotNow tells the
  // caller to keep it and try again once what waits has gone out (an empty
  // backlog takes any one message). Any thread.
  int TrySendMessage(KGMMessage* message);

  // The longest the peer may send nothing while the connection stands: a
  // connection silent for `ms` is cut and reported lost (see above); 0
  // never. Counted from the last byte read, or from the connect before the
  // first. Applies at once, to the connection standing and to later ones,
  // until set again. Any thread.
  void SetSilenceLimit(int64_t ms);
  // Names the peer in the log line of a silence cut ("PTS", "PCS"): a text
  // that lives as long as the layer. Before the first Connect.
  void SetPeerRole(const char* role);

  // Sets the send-backlog limit in bytes (it applies to later sends). Any
  // thread.
  void SetSendBacklogLimit(int64_t bytes);
  // What the texts waiting to be written hold now, in bytes, as the limit
  // counts them. Any thread.
  int64_t SendBacklogBytes() const;
  // Messages refused for the limit over the layer's life. Any thread.
  uint64_t RefusedSendCount() const;

  // Starts a timer on the transport: it first falls due at the first poll
  // at least firstDelayMs after this call, then at the first poll at least
  // periodMs after each firing, each time as OnTimer(layer, id, param).
  // Returns the timer id (1 or more), -1 when a time is negative or param
  // is kSilenceTimerParam. Any thread.
  int SetTimer(int periodMs, int firstDelayMs, uint32_t param);
  // Stops the timer. 0 removed, -1 no such timer. A firing already under
  // way on the receiver thread may still arrive. Any thread.
  int KillTimer(int timerId);

  // Runs destroy(owner) now; or, when the calling thread is inside one of
  // this layer's handler calls, once the poll that runs that call has
  // returned (on the receiver thread, with no handler call of this layer
  // after it). For the object that owns this layer and is its handler: it
  // may let go of itself from inside its own callback and stays whole until
  // that callback has returned. `destroy` deletes the owner, and with it
  // this layer. Any thread; from another thread it must hold no lock that
  // the handler's callbacks take.
  void DestroyOwner(void (*destroy)(void*), void* owner);

  // All observers: any thread.
  bool IsConnected() const;
  // True while a Connect is under way.
  bool IsConnecting() const;
  // True from a loss until its OnDisconnect has returned. A handler's
  // reconnect waits for it, so that what the handler (or the host, from
  // inside) does about the loss comes before any new connection.
  bool IsReportingLoss() const;
  IMessageHandler* Handler() const { return handler_; }
  // Key of the layer in the layer registry (CNetReceiver.h).
  uint32_t LayerId() const { return layerId_; }
  // Texts held for sending right now (for tests and diagnostics).
  int SentMessageCount() const;
  // The layer's transport (for tests and diagnostics).
  ITPObject* Transport() const;

 private:
  IMessageHandler* const handler_;
  const uint32_t layerId_;
  MessageLayerLink* link_;  // transport, assembler, sent messages; see the .cpp
};

// What the send backlogs of every layer hold together, in bytes (for the
// soak and diagnostics). Any thread.
int64_t HeldSendBytes();

#endif  // MESSAGING_CMESSAGELAYER_H
