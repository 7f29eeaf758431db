// How the layer is built: the public CMessageLayer is a thin front; the
// transport's listener, the assembler's listener, the transport itself and
// the texts held for sending live in a MessageLayerLink. The split is
// what lets a handler delete its layer from inside one of its own calls:
// the front goes at once, the link is detached from the handler and is
// freed by the receiver after the poll that is still running on it.
//
// Held texts: the transport queues pointers and copies nothing, so the
// layer keeps a copy of each queued message's encoded text (head and body
// joined) until its row is written. A copy, not the message: a waiting
// message then costs about its wire bytes instead of a whole message object
// (a "cuDpAlarm" request is some 30 KiB), and the sender may reuse the
// message at once. Texts are queued and stored under the transport's lock,
// so the list is always in the transport's queue order, and the receiver
// cannot report a row before its entry exists. A completion report for a
// row therefore covers it and every entry before it (rows are written in
// order); rows the transport dropped with a lost connection are pruned when
// the loss is reported.
//
// The backlog bound: what is held (texts and their bookkeeping) may not
// pass the layer's limit. A message that would pass it is refused, so a
// peer that stops reading while its connection stays up cannot make the
// process grow without end; what is queued already stays, in order. A
// sender that must lose nothing (TrySendMessage) is told "not now"
// instead and keeps its message until there is room. One
// warning when a connection first refuses, one line when it has drained
// (or was dropped) with the number refused meanwhile: never a line per
// message.
//
// Silence: every read notes the time (one clock read per read from the
// socket, no lock); a timer of the layer, armed while connected, compares
// it with the limit the handler gave. The check and the cut run on the
// receiver thread inside this transport's poll, like the reads that see a
// peer close, and the socket is closed under the transport's lock, so a cut
// and a close seen by a read never both report the same connection.
#include "messaging/CMessageLayer.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_OS.h"
#include "logging/LogPrint.h"
#include "messaging/CNetReceiver.h"
#include "messaging/HTTPCommon.h"
#include "messaging/ICmdListener.h"
#include "messaging/IMessageHandler.h"
#include "messaging/KGMMessage.h"
#include "messaging/StreamAssembler.h"
#include "transport/TPTCPClient.h"

namespace {

// Held bytes of every layer together (diagnostics).
std::atomic<int64_t> g_heldSendBytes{0};

// Holds a transport's own lock for a scope (it is re-entrant).
class TransportHold {
 public:
  explicit TransportHold(ITPObject* transport) : transport_(transport) { transport_->Lock(); }
  ~TransportHold() { transport_->Unlock(); }
  TransportHold(const TransportHold&) = delete;
  TransportHold& operator=(const TransportHold&) = delete;

 private:
  ITPObject* transport_;
};

}  // namespace

class MessageLayerLink : public ITPListener, public ICmdListener {
 public:
  MessageLayerLink(CMessageLayer* owner, IMessageHandler* handler)
      : owner_(owner),
        handler_(handler),
        connected_(false),
        transport_(nullptr),
        assembler_(nullptr),
        limit_(CMessageLayer::kDefaultSendBacklogBytes),
        held_(0),
        refusing_(false),
        refused_(0),
        refusedTotal_(0),
        lastHeard_(0),
        silenceLimit_(0),
        silenceTimerId_(-1),
        role_("peer"),
        port_(0) {
    peer_[0] = 0;
    host_[0] = 0;
    assembler_ = new StreamAssembler(this);
    transport_ = new TPTCPClient(this, new CThreadMutex());
    transport_->SetWaitTime(0, 0);
  }

  // Only once the transport has left the poll queue.
  ~MessageLayerLink() override {
    connected_.store(false);
    transport_->Close();
    ReleaseAllSent();
    delete transport_;
    transport_ = nullptr;
    delete assembler_;
    assembler_ = nullptr;
  }

  static void Destroy(void* link) { delete static_cast<MessageLayerLink*>(link); }

  // No handler call after this; the link only finishes the poll it is in.
  void Detach() {
    handler_ = nullptr;
    owner_ = nullptr;
  }

  TPTCPClient* transport() const { return transport_; }
  bool connected() const { return connected_.load(); }
  bool reportingLoss() const { return lossReports_.load() > 0; }

  int Connect(const char* host, int port, int timeoutMs) {
    BeginAttempt(host, port);
    // Not under the transport's lock: the lookup of a name may wait on the
    // resolver for seconds, and neither the receiver's polls nor a Close
    // from another thread may wait with it. The attempt's wait is its own;
    // the polls keep their zero wait.
    int result = transport_->StartConnect(host, port, timeoutMs > 0 ? timeoutMs : 0);
    while (result == TPTCPClient::kConnectPending) {
      result = transport_->FinishConnect(-1);
      if (result == TPTCPClient::kConnectPending) qz::SleepMs(1);  // another thread waits on it
    }
    return EndAttempt(result);
  }

  int StartConnect(const char* host, int port, int timeoutMs) {
    BeginAttempt(host, port);
    const int result = transport_->StartConnect(host, port, timeoutMs > 0 ? timeoutMs : 0);
    if (result == TPTCPClient::kConnectPending) {
      // The receiver's wait set gets the attempt's socket, so that the
      // answer is seen at once, whoever asks for it next.
      WakeNetReceiver();
      return CMessageLayer::kConnectPending;
    }
    return EndAttempt(result);
  }

  int ContinueConnect() {
    if (connected_.load()) return 0;
    const int result = transport_->FinishConnect(0);
    if (result == TPTCPClient::kConnectPending) return CMessageLayer::kConnectPending;
    return EndAttempt(result);
  }

  int Close() {
    TransportHold hold(transport_);
    connected_.store(false);
    DisarmSilenceCheck();
    transport_->Close();
    PruneSent();
    return 0;
  }

  // `hold`: a text that does not fit now is not refused but left to the
  // caller (kSendNotNow), uncounted and unlogged.
  int SendMessage(KGMMessage* message, bool hold) {
    if (message == nullptr || !connected_.load()) return -1;
    HTTPCommon& http = message->Http();
    // A large request's own copy of its block is left from an earlier
    // Encode, which this one replaces or drops: it says nothing of this send.
    if (HasExternalBody(*message) && !message->externalBodyIsCopy) {
      if (!ExternalBodyFits(*message)) return -1;
      http.contentLength = static_cast<int32_t>(message->externalBodyLength);
      http.contentType = CONTENT_TYPE_OCTET_STREAM;
    }
    if (message->Encode() < 0) return -1;

    // Decided after Encode: a large request's Encode may have just moved its
    // body into the external body.
    const bool external = HasExternalBody(*message);
    if (external && !ExternalBodyFits(*message)) return -1;
    int headLength;
    size_t bodyLength;
    const char* body;
    if (external) {
      http.contentLength = static_cast<int32_t>(message->externalBodyLength);
      // Measured from the text: the encoder's own lengths count the body.
      headLength = http.EncodedHeadLength();
      if (!AnnouncesBodyOf(*message, headLength, message->externalBodyLength)) return -1;
      bodyLength = message->externalBodyLength;
      body = reinterpret_cast<const char*>(message->externalBody);
    } else {
      // Without an external body only what `head` holds can go out: a
      // large Content-Length counted in encodedLength has no bytes here.
      if (http.encodedLength <= 0 || http.encodedLength >= kHttpHeadCapacity ||
          http.contentLength >= kHttpBodyCapacity) {
        QZ_LOG(LOG_WARNING,
               "SendMessage: operation %u has a body of %d bytes but no external body, not sent",
               message->operation, http.contentLength);
        return -1;
      }
      headLength = http.EncodedHeadLength();
      if (!AnnouncesBodyOf(*message, headLength,
                           static_cast<uint32_t>(http.encodedLength - headLength))) {
        return -1;
      }
      // The head buffer holds head and body as one text.
      headLength = http.encodedLength;
      bodyLength = 0;
      body = nullptr;
    }
    const size_t total = static_cast<size_t>(headLength) + bodyLength;
    const int64_t charge = Charge(total);
    // Checked again under the lock; this only spares the copy.
    if (!Fits(charge)) return hold ? CMessageLayer::kSendNotNow : Refuse(charge);
    char* text = new (std::nothrow) char[total];
    if (text == nullptr) {
      QZ_LOG(LOG_WARNING, "SendMessage: no memory for a text of %zu bytes", total);
      return -1;
    }
    std::memcpy(text, http.head, static_cast<size_t>(headLength));
    if (bodyLength > 0) std::memcpy(text + headLength, body, bodyLength);

    bool fits;
    {
      TransportHold hold(transport_);
      fits = Fits(charge);
      if (fits) {
        const int row = transport_->Send(0, text, static_cast<int>(total));
        if (row < 0) {
          delete[] text;
          return row;
        }
        QZ_Guard<QZ_Mutex> sent(sentLock_);
        sent_.push_back(HeldText{row, charge, text});
        AddHeld(charge);
      }
    }
    if (!fits) {
      delete[] text;
      return hold ? CMessageLayer::kSendNotNow : Refuse(charge);
    }
    // The row goes out at the transport's next poll: end an idle wait now.
    WakeNetReceiver();
    return 0;
  }

  void SetSilenceLimit(int64_t ms) { silenceLimit_.store(ms > 0 ? ms : 0); }
  void SetPeerRole(const char* role) {
    TransportHold hold(transport_);
    role_ = role != nullptr ? role : "peer";
  }

  void SetLimit(int64_t bytes) {
    TransportHold hold(transport_);
    limit_ = bytes;
  }
  int64_t HeldBytes() const { return held_.load(std::memory_order_relaxed); }
  uint64_t RefusedTotal() const { return refusedTotal_.load(std::memory_order_relaxed); }

  int SentCount() {
    QZ_Guard<QZ_Mutex> sent(sentLock_);
    return static_cast<int>(sent_.size());
  }

  // ---- ITPListener --------------------------------------------------------
  int onData(int, uint32_t, const char* data, int length) override {
    lastHeard_.store(qz::TickMs(), std::memory_order_relaxed);
    assembler_->Feed(data, length);
    return 0;
  }

  int onClose(int, uint32_t) override {
    // Before the state changes, so no observer sees the connection down
    // with its loss not yet reported.
    lossReports_.fetch_add(1);
    connected_.store(false);
    {
      TransportHold hold(transport_);
      DisarmSilenceCheck();
      PruneSent();
    }
    if (handler_ != nullptr) handler_->OnDisconnect(owner_);
    lossReports_.fetch_sub(1);
    return 0;
  }

  int onConnect(int, uint32_t connectionId, const char* peerAddr, int peerPort) override {
    assembler_->Reset();
    if (handler_ != nullptr) {
      ConnectionInfo info{connectionId, peerAddr, peerPort};
      handler_->OnConnect(owner_, &info);
    }
    return 0;
  }

  int onSendResult(int, uint32_t, int rowId, int bytes) override {
    if (bytes == 0) ReleaseWritten(rowId);
    return 0;
  }

  int onQueueChanged(int, int, int, int) override { return 0; }

  int onTimer(int timerId, uint32_t param) override {
    // Told by its value, not its id: a firing already under way may still
    // arrive after the timer was killed.
    if (param == CMessageLayer::kSilenceTimerParam) {
      CheckSilence();
      return 0;
    }
    if (handler_ != nullptr) handler_->OnTimer(owner_, timerId, param);
    return 0;
  }

  // ---- ICmdListener -------------------------------------------------------
  int OnMessage(uint32_t, uint32_t, KGMMessage* message) override {
    if (handler_ != nullptr) handler_->OnMessage(owner_, message, nullptr);
    return 0;
  }

  int OnLargeMessage(uint32_t, uint32_t, KGMMessage* message, const char* largeBody) override {
    if (handler_ != nullptr) handler_->OnMessage(owner_, message, largeBody);
    return 0;
  }

 private:
  // One queued text: its row, what it counts against the bound, its bytes.
  struct HeldText {
    int row;
    int64_t charge;
    char* text;  // owned
  };
  typedef std::deque<HeldText> SentList;

  // What a text of `length` bytes really holds: the copy with its
  // allocation header, its entry here, and the transport's row with the
  // queue's pointer to it.
  static int64_t Charge(size_t length) {
    const size_t kAllocationHeader = 16;
    return static_cast<int64_t>(length + kAllocationHeader + sizeof(HeldText) + sizeof(DataRow) +
                                kAllocationHeader + sizeof(DataRow*));
  }

  // A text of `charge` may be queued now. An empty queue takes any one
  // message, so that a large message up to the receivers' body limit can
  // always go. Without the lock only a hint.
  bool Fits(int64_t charge) const {
    const int64_t held = held_.load(std::memory_order_relaxed);
    return held == 0 || held + charge <= limit_.load(std::memory_order_relaxed);
  }

  // Counts a message refused for the bound; the first of a run is logged.
  int Refuse(int64_t charge) {
    bool first = false;
    int64_t held = 0;
    size_t count = 0;
    char peer[sizeof peer_];
    {
      TransportHold hold(transport_);
      ++refused_;
      refusedTotal_.fetch_add(1, std::memory_order_relaxed);
      if (!refusing_) {
        refusing_ = true;
        first = true;
        held = held_.load(std::memory_order_relaxed);
        std::memcpy(peer, peer_, sizeof peer);
        QZ_Guard<QZ_Mutex> sent(sentLock_);
        count = sent_.size();
      }
    }
    if (first) {
      QZ_LOG(LOG_WARNING,
             "%s: the peer is not taking what is sent: %" PRId64 " bytes in %zu messages wait to "
             "be written (limit %" PRId64 "); a message of %" PRId64
             " bytes and every other that does not fit is refused until they are written",
             peer, held, count, limit_.load(std::memory_order_relaxed), charge);
    }
    return CMessageLayer::kSendBacklogFull;
  }

  void AddHeld(int64_t charge) {
    held_.fetch_add(charge, std::memory_order_relaxed);
    g_heldSendBytes.fetch_add(charge, std::memory_order_relaxed);
  }

  // Frees texts taken out of the list. The caller holds the transport's
  // lock, so the end of a run of refusals is reported once.
  void ReleaseTexts(std::vector<HeldText>* done, bool dropped) {
    int64_t freed = 0;
    for (const HeldText& t : *done) {
      freed += t.charge;
      delete[] t.text;
    }
    held_.fetch_sub(freed, std::memory_order_relaxed);
    g_heldSendBytes.fetch_sub(freed, std::memory_order_relaxed);
    if (refusing_ && (dropped || held_.load(std::memory_order_relaxed) == 0)) {
      if (dropped) {
        QZ_LOG(LOG_WARNING,
               "%s: %zu messages (%" PRId64 " bytes) waiting to be written were dropped with the "
               "connection; %" PRIu64 " messages were refused while it was full",
               peer_, done->size(), freed, refused_);
      } else {
        QZ_LOG(LOG_WARNING,
               "%s: everything waiting has been written; %" PRIu64
               " messages were refused while it was full",
               peer_, refused_);
      }
      refusing_ = false;
      refused_ = 0;
    }
    done->clear();
  }

  static bool HasExternalBody(const KGMMessage& message) {
    return message.externalBody != nullptr && message.externalBodyLength > 0;
  }

  // False, logged, for an external body larger than a receiver collects.
  static bool ExternalBodyFits(const KGMMessage& message) {
    if (message.externalBodyLength <= static_cast<uint32_t>(StreamAssembler::kLargeBodyLimit)) {
      return true;
    }
    QZ_LOG(LOG_WARNING, "SendMessage: external body of %u bytes is too large",
           message.externalBodyLength);
    return false;
  }

  // True when the encoded head (of `headLength` bytes) announces exactly
  // the `bodyLength` bytes that will follow it; a head announcing anything
  // else would leave the peer reading junk, so it is never sent (logged).
  static bool AnnouncesBodyOf(KGMMessage& message, int headLength, uint32_t bodyLength) {
    const int announced = headLength > 0 ? message.Http().EncodedContentLength() : -1;
    if (announced >= 0 && static_cast<uint32_t>(announced) == bodyLength) return true;
    QZ_LOG(LOG_WARNING,
           "SendMessage: operation %u: head announces a body of %d bytes but %u follow, not sent",
           message.operation, announced, bodyLength);
    return false;
  }

  // Before an attempt: the connection it replaces leaves nothing behind.
  void BeginAttempt(const char* host, int port) {
    // The assembler is fed under this lock, so the reset cannot meet a
    // Feed; rows left from the last connection go, with their messages.
    TransportHold hold(transport_);
    assembler_->Reset();
    std::snprintf(peer_, sizeof(peer_), "layer %u %s:%d", owner_ != nullptr ? owner_->LayerId() : 0u,
                  host != nullptr ? host : "", port);
    std::snprintf(host_, sizeof(host_), "%s", host != nullptr ? host : "");
    port_ = port;
    assembler_->SetLabel(peer_);
    connected_.store(false);
    DisarmSilenceCheck();
    transport_->ClearSendQueue();
    PruneSent();
  }

  // The end of an attempt with the transport's `result` (a socket, or
  // negative): 0 connected, -1 not.
  int EndAttempt(int result) {
    {
      // The attempt closed the old socket and so dropped its rows.
      TransportHold hold(transport_);
      PruneSent();
    }
    if (result < 0) return -1;
    // A connection that was lost again before this point has been
    // reported through OnDisconnect; it must not stand as connected.
    {
      TransportHold hold(transport_);
      if (transport_->GetSocket() != result) return -1;
      // Silence counts from here until the first byte.
      lastHeard_.store(qz::TickMs(), std::memory_order_relaxed);
      connected_.store(true);
      ArmSilenceCheck();
    }
    LogConnectedAddress();
    // The receiver's wait does not hold the new socket yet.
    WakeNetReceiver();
    return 0;
  }

  // A name may have several addresses: say which one took the connection.
  void LogConnectedAddress() {
    char address[64];
    if (transport_->GetRemoteAddrText(address, sizeof address) != 0) return;
    char peer[sizeof peer_];
    {
      TransportHold hold(transport_);
      if (std::strcmp(address, host_) == 0) return;
      std::memcpy(peer, peer_, sizeof peer);
    }
    QZ_LOG(LOG_INFO, "%s: connected to address %s", peer, address);
  }

  // The silence check's timer runs while a connection stands. Caller holds
  // the transport's lock.
  void ArmSilenceCheck() {
    if (silenceTimerId_.load() >= 0) return;
    silenceTimerId_.store(transport_->SetTimer(CMessageLayer::kSilenceCheckMs,
                                               CMessageLayer::kSilenceCheckMs,
                                               CMessageLayer::kSilenceTimerParam));
  }
  void DisarmSilenceCheck() {
    const int id = silenceTimerId_.exchange(-1);
    if (id >= 0) transport_->KillTimer(id);
  }

  // Receiver thread, inside this transport's poll: a connection silent past
  // its limit is closed and reported as lost, once.
  void CheckSilence() {
    uint64_t silentMs;
    char role[16];
    char host[sizeof host_];
    int port;
    {
      TransportHold hold(transport_);
      const int64_t limit = silenceLimit_.load();
      if (!connected_.load() || limit <= 0 || transport_->GetSocket() == qz::kInvalidSocket) return;
      const uint64_t now = qz::TickMs();
      const uint64_t last = lastHeard_.load(std::memory_order_relaxed);
      if (now < last || now - last < static_cast<uint64_t>(limit)) return;
      silentMs = now - last;
      lossReports_.fetch_add(1);
      connected_.store(false);
      DisarmSilenceCheck();
      // Closed here, under the lock: no read can see this socket again, so
      // the transport never reports this connection a second time.
      transport_->Close();
      PruneSent();
      std::snprintf(role, sizeof role, "%s", role_);
      std::memcpy(host, host_, sizeof host);
      port = port_;
    }
    QZ_LOG(LOG_WARNING, "%s[%s:%d] sent nothing for %llu s; the connection is taken as lost",
           role, host, port, static_cast<unsigned long long>(silentMs / 1000));
    if (handler_ != nullptr) handler_->OnDisconnect(owner_);
    lossReports_.fetch_sub(1);
  }

  // The row was written: it and every entry queued before it are done.
  // Runs under the transport's lock.
  void ReleaseWritten(int rowId) {
    std::vector<HeldText> done;
    {
      QZ_Guard<QZ_Mutex> sent(sentLock_);
      size_t n = 0;
      while (n < sent_.size() && sent_[n].row != rowId) ++n;
      if (n == sent_.size()) return;
      done.assign(sent_.begin(), sent_.begin() + static_cast<std::ptrdiff_t>(n + 1));
      sent_.erase(sent_.begin(), sent_.begin() + static_cast<std::ptrdiff_t>(n + 1));
    }
    ReleaseTexts(&done, false);
  }

  // Releases the entries whose rows the transport no longer holds (dropped
  // with a connection). Caller holds the transport's lock.
  void PruneSent() {
    std::unordered_set<int> queued;
    if (SendQueue* queue = transport_->GetSendQueue(0)) {
      for (DataRow* row : *queue) queued.insert(static_cast<int>(row->rowId));
    }
    std::vector<HeldText> done;
    {
      QZ_Guard<QZ_Mutex> sent(sentLock_);
      SentList keep;
      for (auto& entry : sent_) {
        if (queued.count(entry.row) != 0) {
          keep.push_back(entry);
        } else {
          done.push_back(entry);
        }
      }
      sent_.swap(keep);
    }
    if (!done.empty()) ReleaseTexts(&done, true);
  }

  // Only once the transport has left the poll queue.
  void ReleaseAllSent() {
    std::vector<HeldText> done;
    {
      QZ_Guard<QZ_Mutex> sent(sentLock_);
      done.assign(sent_.begin(), sent_.end());
      sent_.clear();
    }
    // Destruction is no loss to report.
    refusing_ = false;
    ReleaseTexts(&done, false);
  }

  CMessageLayer* owner_;
  IMessageHandler* handler_;
  std::atomic<bool> connected_;
  std::atomic<int> lossReports_{0};  // losses whose OnDisconnect has not returned
  TPTCPClient* transport_;
  StreamAssembler* assembler_;
  QZ_Mutex sentLock_;  // guards sent_; taken after the transport's lock
  SentList sent_;      // queued texts in queue order
  // The bound and the run of refusals: changed under the transport's lock;
  // the atomics are read without it too.
  std::atomic<int64_t> limit_;
  std::atomic<int64_t> held_;  // what sent_ holds, by Charge
  bool refusing_;              // a refusal since the backlog last emptied
  uint64_t refused_;           // refusals in that run
  std::atomic<uint64_t> refusedTotal_;
  char peer_[96];  // "layer <id> <host>:<port>", for log lines; set by Connect
  // Silence: the last read (TickMs), the limit (ms, 0 none) and the check's
  // timer (-1 none; changed under the transport's lock).
  std::atomic<uint64_t> lastHeard_;
  std::atomic<int64_t> silenceLimit_;
  std::atomic<int> silenceTimerId_;
  // Under the transport's lock: the peer's role, host and port, for the
  // silence line; host and port set by each attempt.
  const char* role_;
  char host_[64];
  int port_;
};

CMessageLayer::CMessageLayer(IMessageHandler* handler)
    : handler_(handler), layerId_(NextLayerId()), link_(nullptr) {
  RegisterLayer(layerId_, this);
  link_ = new MessageLayerLink(this, handler);
  PushPollObject(link_->transport());
}

namespace {

// Inside a poll of `transport` on this thread: hands destroy(arg) to the
// receiver for when that poll has returned.
void RetireFromPoll(ITPObject* transport, void (*destroy)(void*), void* arg, uint32_t layerId) {
  if (!RetirePollObject(transport, destroy, arg)) {
    // Cannot happen (one owner per transport); leaking beats freeing what
    // the poll on the stack still uses.
    QZ_LOG(LOG_SEVERE, "message layer %u could not be retired from its poll", layerId);
  }
}

}  // namespace

CMessageLayer::~CMessageLayer() {
  UnregisterLayer(layerId_);
  MessageLayerLink* link = link_;
  ITPObject* transport = link->transport();
  // Inside one of this layer's own callbacks (when its owner did not defer
  // itself): the poll still runs on the link, so the receiver frees it once
  // that poll has returned.
  if (IsPollingOnThisThread(transport)) {
    link->Detach();
    RetireFromPoll(transport, &MessageLayerLink::Destroy, link, layerId_);
    return;
  }
  // Out of the queue first: this waits for a poll in progress, so no
  // callback can reach a half-destroyed layer.
  RemovePollObject(transport);
  link->Detach();
  delete link;
}

void CMessageLayer::DestroyOwner(void (*destroy)(void*), void* owner) {
  ITPObject* transport = link_->transport();
  if (IsPollingOnThisThread(transport)) {
    RetireFromPoll(transport, destroy, owner, layerId_);
  } else {
    destroy(owner);
  }
}

int CMessageLayer::Connect(const char* host, int port, int timeoutMs) {
  return link_->Connect(host, port, timeoutMs);
}

int CMessageLayer::StartConnect(const char* host, int port, int timeoutMs) {
  return link_->StartConnect(host, port, timeoutMs);
}

int CMessageLayer::ContinueConnect() { return link_->ContinueConnect(); }

int CMessageLayer::Close() { return link_->Close(); }

void CMessageLayer::SetSilenceLimit(int64_t ms) { link_->SetSilenceLimit(ms); }

void CMessageLayer::SetPeerRole(const char* role) { link_->SetPeerRole(role); }

int CMessageLayer::SendMessage(KGMMessage* message) { return link_->SendMessage(message, false); }

int CMessageLayer::TrySendMessage(KGMMessage* message) { return link_->SendMessage(message, true); }

int CMessageLayer::SetTimer(int periodMs, int firstDelayMs, uint32_t param) {
  if (periodMs < 0 || firstDelayMs < 0 || param == kSilenceTimerParam) return -1;
  int id = link_->transport()->SetTimer(periodMs, firstDelayMs, param);
  // The receiver's wait is bounded by the timers it saw; this one may be due sooner.
  WakeNetReceiver();
  return id;
}

int CMessageLayer::KillTimer(int timerId) { return link_->transport()->KillTimer(timerId); }

bool CMessageLayer::IsConnected() const { return link_->connected(); }

bool CMessageLayer::IsReportingLoss() const { return link_->reportingLoss(); }

bool CMessageLayer::IsConnecting() const { return link_->transport()->IsConnecting(); }

int CMessageLayer::SentMessageCount() const { return link_->SentCount(); }

void CMessageLayer::SetSendBacklogLimit(int64_t bytes) { link_->SetLimit(bytes); }

int64_t CMessageLayer::SendBacklogBytes() const { return link_->HeldBytes(); }

uint64_t CMessageLayer::RefusedSendCount() const { return link_->RefusedTotal(); }

int64_t HeldSendBytes() { return g_heldSendBytes.load(std::memory_order_relaxed); }

ITPObject* CMessageLayer::Transport() const { return link_->transport(); }
