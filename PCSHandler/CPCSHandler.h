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
// layerLock_ guards the layer pointer and the address; it is held only to
// read or swap them, never across a connect, a send or a layer's
// destruction, so a host thread that names a new PCS never waits for the
// worker. The worker and the host each hold their own reference of the
// layer they use: a layer replaced while the worker connects over it lives
// until the worker lets it go, and the worker then drops what it got from
// it. Receiver-side callbacks ignore every layer but the current one. The
// timer ids are used on the receiver thread only and belong to the layer
// they were set on (timersLayer_), so a new layer starts without any.
#ifndef PCSHANDLER_CPCSHANDLER_H
#define PCSHANDLER_CPCSHANDLER_H

#include <atomic>
#include <cstdint>
#include <memory>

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
  // an earlier call is closed, and a connect under way over it abandoned
  // (its outcome is never reported). Returns at once: the connection is
  // made later, by the worker. 0; -1 for a null or empty address.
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
  bool IsConnecting();

 private:
  // The layer and the address, read together under layerLock_.
  struct Target {
    std::shared_ptr<CMessageLayer> layer;
    char ip[64];
    uint32_t port;
  };
  Target CurrentTarget();
  // False for a layer that SetPcsAddress has replaced.
  bool IsCurrent(const CMessageLayer* layer) const { return layer == currentLayer_.load(); }
  // Receiver thread: the timer ids from here on are those of `layer`.
  void UseTimersOf(CMessageLayer* layer);
  void KillTimers(CMessageLayer* layer);
  void SendOn(CMessageLayer* layer, KGMMessage* message);

  QZ_Mutex layerLock_;
  std::shared_ptr<CMessageLayer> layer_;  // guarded by layerLock_
  char ip_[64];                           // guarded by layerLock_
  uint32_t port_;                         // guarded by layerLock_
  uint32_t ownId_;                        // guarded by layerLock_
  std::atomic<CMessageLayer*> currentLayer_;  // layer_.get(), for identity checks only
  int64_t lastConnectTry_;  // worker only
  // Receiver thread only.
  CMessageLayer* timersLayer_;  // the layer the two ids below were set on
  int registerRetryTimerId_;    // -1 none
  int heartbeatTimerId_;        // -1 none
};

#endif  // PCSHANDLER_CPCSHANDLER_H
