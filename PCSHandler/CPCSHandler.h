// CPCSHandler: the library's one connection to the PCS server.
//
// A handler chain (registered as id 1, "PCSHandler") driven by its own
// worker, and the IMessageHandler of the message layer it talks to PCS
// over. The worker connects and reconnects (OnTick) and sends the host's
// alarms (OnPdu); the layer callbacks, on the network receiver thread,
// register with PCS, keep the heartbeat going, notice the connection
// dropping and answer the PTS-list notifications PCS pushes.
//
// Threads:
//  - host threads: SetPcsAddress, SendPeccancyAlarm;
//  - the PCS worker: OnTick (ConnectPCS, SendRegister), OnPdu;
//  - the receiver thread: OnMessage, OnTimer, OnDisconnect, and so every
//    service and PTS-list callback to the host.
// layerLock_ guards the layer pointer and the address against a second
// SetPcsAddress while the worker uses them. The receiver-side callbacks
// never take it (they get their layer as an argument), since deleting a
// layer waits for the receiver's poll in progress. The timer ids and the
// registered flag are used on the receiver thread only (and reset by
// SetPcsAddress after the old layer, and so its callbacks, are gone).
#ifndef PCSHANDLER_CPCSHANDLER_H
#define PCSHANDLER_CPCSHANDLER_H

#include <cstdint>

#include "EAS_SDK.h"
#include "QZ_API/QZ_Mutex.h"
#include "messaging/IMessageHandler.h"
#include "sdk/IPlateChain.h"

class CEasPdu;
class CMessageLayer;

// Timer codes on the PCS layer.
constexpr uint32_t kPcsHeartbeatTimerCode = 1000;
constexpr uint32_t kPcsRegisterRetryTimerCode = 1002;
constexpr int kPcsRegisterRetryMs = 10000;
constexpr int kPcsConnectTimeoutMs = 5000;
// The unit kind this library registers as ("EAS").
constexpr uint32_t kEasUnitType = 14;

// Heartbeat period for an expiry of `seconds`: two thirds of it, in ms,
// kept within [kMinHeartbeatMs, kMaxHeartbeatMs] so that 0 or a huge value
// can neither fire on every poll nor overflow. Shared by the PTS side.
constexpr int kMinHeartbeatMs = 500;
constexpr int kMaxHeartbeatMs = 86400000;
int HeartbeatPeriodMs(uint32_t seconds, const char* who);

class CPCSHandler : public IPlateChain, public IMessageHandler {
 public:
  CPCSHandler();
  // Deletes the layer (closing the connection without an offline report).
  ~CPCSHandler() override;

  // Stores the address and own id and makes a new layer; a layer made by
  // an earlier call is closed and freed first. Connects later, on the
  // worker. 0; -1 for a null or empty address.
  int SetPcsAddress(const char* address, uint32_t port, uint32_t ownId);

  // Builds a "cuDpAlarm" request from the record on the calling thread and
  // queues it for the worker. 0; -1 for a null record or a text the form
  // body cannot carry ('&', CR, LF), which is logged and not sent.
  int SendPeccancyAlarm(const EAS_AlarmRecord* record);

  // ---- chain -------------------------------------------------------------
  int OnPdu(uint32_t threadId, IPdu* pdu) override;
  int OnTick(uint32_t threadId) override;

  // ---- layer callbacks (receiver thread) ------------------------------------
  int OnDisconnect(CMessageLayer* layer) override;
  int OnMessage(CMessageLayer* layer, KGMMessage* message, const char* largeBody) override;
  int OnTimer(CMessageLayer* layer, int timerId, uint32_t param) override;

  // 0 after a connection was made (the register request is then sent), -1
  // otherwise. Worker.
  int ConnectPCS();
  // Sends a register request over `layer`. 0.
  int SendRegister(CMessageLayer* layer);
  // Receiver thread. 0 accepted, -1 refused.
  int OnRegisterResponse(CMessageLayer* layer, CEasPdu* response);
  // Receiver thread: answer, parse, report. 0.
  int OnNotifyPtsList(CMessageLayer* layer, CEasPdu* request);

  // For tests.
  bool HasLayer();
  bool IsConnected();

 private:
  void KillTimers(CMessageLayer* layer);
  void SendOn(CMessageLayer* layer, KGMMessage* message);

  QZ_Mutex layerLock_;
  CMessageLayer* layer_;  // owned; guarded by layerLock_
  char ip_[64];           // guarded by layerLock_
  uint32_t port_;
  uint32_t ownId_;
  int64_t lastConnectTry_;  // worker only
  // Receiver thread only.
  int registerRetryTimerId_;  // -1 none
  int heartbeatTimerId_;      // -1 none
};

#endif  // PCSHANDLER_CPCSHANDLER_H
