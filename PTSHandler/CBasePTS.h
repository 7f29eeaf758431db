// CBasePTS: the connection to one PTS server.
//
// Owns one message layer and is its handler. Connects to the server's first
// address and, failing that, its second; logs in ("funLoginPts"); keeps the
// login alive ("easHeartbeat"); matches every response to its request by
// sequence number; turns each "funNotifyPtsPictureInfo" into the host
// picture record for the picture callback; reports the server online after
// a login is accepted and offline when the connection drops.
//
// Connecting never waits for the peer: Connect begins an attempt and the
// registry's tick moves it on (ContinueConnect) until it connected (the
// login is then sent), or both addresses, first `ip` and then `ipy`, were
// refused or let their 3 s pass. So a server that cannot be reached holds
// no other server's connect back.
//
// Silence: until the login is accepted the peer may send nothing for
// AnswerWaitMs, afterwards for the window its heartbeat time gives
// (SilenceWindowMs); a connection silent for longer is taken as lost.
//
// Threads: Connect and ContinueConnect (and the Login they send) run on the
// PTS worker inside the registry's tick; OnMessage, OnTimer (with its
// Login) and OnDisconnect run on the receiver thread, and so does every
// host callback made for this server. The login state, session key and
// timer ids are used on the receiver thread only; lock_ guards the pending
// requests, which both threads change. A connection whose loss is still
// being reported is not connected again until that report has returned.
//
// Letting go: the registry and the tick share a connection (MakeShared).
// The registry closes the connection it takes out (Close: no offline
// report, no connect and no host callback after it) and drops its
// reference; the last holder frees it on its own thread, holding no lock
// of the service core. Freeing from another thread waits for a poll in
// progress; from inside one of the connection's own callbacks (a host that
// removes the server it is called for) it waits until that callback has
// returned, so the object stays whole for it.
#ifndef PTSHANDLER_CBASEPTS_H
#define PTSHANDLER_CBASEPTS_H

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>

#include "EAS_SDK.h"
#include "QZ_API/QZ_Mutex.h"
#include "messaging/CMessageLayer.h"
#include "messaging/IMessageHandler.h"

class CEasPdu;

constexpr uint32_t kPtsLoginRetryTimerCode = 1003;
constexpr uint32_t kPtsHeartbeatTimerCode = 1004;
constexpr int kPtsLoginRetryMs = 20000;
constexpr int kPtsConnectTimeoutMs = 3000;
// Connect's and ContinueConnect's result while an attempt goes on: the
// layer's own.
constexpr int kConnectPending = CMessageLayer::kConnectPending;
// Sent requests kept while waiting for their answers; the oldest goes
// first when a new one would pass this.
constexpr size_t kMaxPendingRequests = 64;

class CBasePTS : public IMessageHandler {
 public:
  CBasePTS(uint32_t handle, uint32_t serverId, const char* ip, const char* ipy, uint32_t port);
  ~CBasePTS() override;
  CBasePTS(const CBasePTS&) = delete;
  CBasePTS& operator=(const CBasePTS&) = delete;

  // A new connection whose last reference frees it safely on any thread
  // (see the top of this file).
  static std::shared_ptr<CBasePTS> MakeShared(uint32_t handle, uint32_t serverId, const char* ip,
                                              const char* ipy, uint32_t port);

  // Begins a connect attempt without waiting for the peer: 0 when connected
  // at once (the login is then sent), kConnectPending while the attempt
  // goes on, -1 when already connected or connecting, closed, or neither
  // address could be connected. Worker.
  int Connect();
  // Moves an attempt under way on without waiting: the next address after
  // the first failed, the login once connected. Results as Connect; -1
  // without an attempt. Worker.
  int ContinueConnect();
  // An attempt begun by Connect is under way. Worker.
  bool ConnectInProgress() const { return step_ != ConnectStep::kIdle; }
  // Closes the connection for good, without an offline report: a connect
  // under way is abandoned, later Connect calls do nothing and no host
  // callback is made any more. Any thread, also inside a callback.
  void Close();
  bool IsClosed() const { return closed_.load(); }
  // Sends a login over the layer. 0.
  int Login();

  int PushRequest(CEasPdu* pdu);
  // The pending PDU with this sequence number and operation, taken out
  // (its reference passes to the caller), or null. A pending request of
  // another operation under the number stays where it is.
  CEasPdu* PopRequest(uint32_t sequence, uint32_t operation);
  size_t PendingCount();

  int OnDisconnect(CMessageLayer* layer) override;
  int OnMessage(CMessageLayer* layer, KGMMessage* message, const char* largeBody) override;
  int OnTimer(CMessageLayer* layer, int timerId, uint32_t param) override;

  int OnLoginResponse(CEasPdu* request, CEasPdu* response);
  int OnPictureInfo(CEasPdu* pdu);

  bool IsConnected() const;
  bool IsConnecting() const;  // for tests

  uint32_t handle;
  uint32_t serverId;
  char ip[64];
  char ipy[64];
  uint32_t port;
  uint32_t picPort = 0;
  uint32_t picPorty = 0;
  int64_t lastConnectTry = 0;  // MonotonicSeconds of the last try, 0 none; PTS worker only

 private:
  // Which address the attempt under way is for.
  enum class ConnectStep { kIdle, kFirst, kSecond };

  // Where the attempt goes after the layer's `result`. Worker.
  int AdvanceConnect(int result);
  // The deleter of MakeShared.
  static void LetGo(CBasePTS* connection);
  void DropPendingRequests();
  void SendHeartbeat();
  // The service callback, unless the connection was closed.
  void ReportService(uint32_t state);

  CMessageLayer* layer_;  // owned
  std::atomic<bool> closed_{false};
  ConnectStep step_ = ConnectStep::kIdle;  // worker only
  // Receiver thread only.
  uint64_t loginTime_ = 0;  // TickMs when the last login was accepted
  uint32_t sessionKey_ = 0;
  int32_t loginCount_ = 0;  // accepted logins over the object's life
  bool loggedIn_ = false;   // the current connection's login was accepted
  int retryTimerId_ = -1;
  int heartbeatTimerId_ = -1;
  EAS_PictureRecord* record_;  // owned; reused for every notification

  QZ_Mutex lock_;
  std::map<uint32_t, CEasPdu*> pendingRequests_;  // guarded by lock_
};

#endif  // PTSHANDLER_CBASEPTS_H
