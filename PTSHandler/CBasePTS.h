// CBasePTS: the connection to one PTS server.
//
// Owns one message layer and is its handler. Connects to the server's first
// address and, failing that, its second; logs in ("funLoginPts"); keeps the
// login alive ("easHeartbeat"); matches every response to its request by
// sequence number; turns each "funNotifyPtsPictureInfo" into the host
// picture record for the picture callback; reports the server online after
// a login is accepted and offline when the connection drops.
//
// Threads: Connect (and the Login it sends) runs on the PTS worker inside
// the registry's tick; OnMessage, OnTimer (with its Login) and OnDisconnect
// run on the receiver thread, and so does every host callback made for
// this server. The login state, session key and timer ids are used on the
// receiver thread only; lock_ guards the pending requests, which both
// threads change. Destruction (from a host thread, through the registry)
// deletes the layer first, which waits for a poll in progress, so no
// callback runs afterwards and no offline report is made.
#ifndef PTSHANDLER_CBASEPTS_H
#define PTSHANDLER_CBASEPTS_H

#include <cstdint>
#include <map>

#include "EAS_SDK.h"
#include "QZ_API/QZ_Mutex.h"
#include "messaging/IMessageHandler.h"

class CEasPdu;
class CMessageLayer;

constexpr uint32_t kPtsLoginRetryTimerCode = 1003;
constexpr uint32_t kPtsHeartbeatTimerCode = 1004;
constexpr int kPtsLoginRetryMs = 20000;
constexpr int kPtsConnectTimeoutMs = 3000;
// Sent requests kept while waiting for their answers; the oldest goes
// first when a new one would pass this.
constexpr size_t kMaxPendingRequests = 64;

class CBasePTS : public IMessageHandler {
 public:
  CBasePTS(uint32_t handle, uint32_t serverId, const char* ip, const char* ipy, uint32_t port);
  ~CBasePTS() override;
  CBasePTS(const CBasePTS&) = delete;
  CBasePTS& operator=(const CBasePTS&) = delete;

  // 0 when a connection was made (the login is then sent); -1 when already
  // connected or neither address could be connected.
  int Connect();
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

  uint32_t handle;
  uint32_t serverId;
  char ip[64];
  char ipy[64];
  uint32_t port;
  uint32_t picPort = 0;
  uint32_t picPorty = 0;
  int64_t lastConnectTry = 0;  // PTS worker only (registry tick)

 private:
  void DropPendingRequests();
  void SendHeartbeat();

  CMessageLayer* layer_;  // owned
  // Receiver thread only.
  int64_t loginTime_ = 0;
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
