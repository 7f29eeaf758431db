// CPCSHandler: the library's one connection to the PCS server.
//
// A handler chain (registered as id 1, "PCSHandler") driven by its own
// worker, and the IMessageHandler of the message layer it talks to PCS
// over. The worker connects and reconnects (OnTick) and sends the host's
// alarms (OnPdu); the layer callbacks, on the network receiver thread,
// register with PCS, keep the heartbeat going, notice the connection
// dropping and answer the PTS-list notifications PCS pushes. A PCS that
// sends nothing for too long (AnswerWaitMs until the register is answered,
// then the window its "expires" gives) is taken as lost, as if its
// connection had dropped.
//
// Threads:
//  - host threads: SetPcsAddress, SendPeccancyAlarm;
//  - the PCS worker: OnTick (ConnectPCS, SendRegister), OnPdu;
//  - the receiver thread: OnMessage, OnTimer, OnDisconnect, and so every
//    service and PTS-list callback to the host.
// The PCS connection (a layer, the address it is for and the ids of the
// timers set on it) is shared: the handler names the current one, and
// whoever works on it (the worker connecting or sending, a callback of its
// layer) holds a reference of its own for as long as it does. layerLock_
// guards only which connection is current; it is held to read or swap it,
// never across a connect, a send, a host callback or a layer's
// destruction. So a host may name a new PCS from any thread, also from
// inside a callback of the old layer: the old connection is closed at once
// and freed by its last holder, after the callback that may still be using
// it has returned. Callbacks of a connection that is no longer current are
// ignored.
#ifndef PCSHANDLER_CPCSHANDLER_H
#define PCSHANDLER_CPCSHANDLER_H

#include <cstdint>
#include <memory>

#include "EAS_SDK.h"
#include "QZ_API/QZ_Mutex.h"
#include "messaging/IMessageHandler.h"
#include "sdk/IPlateChain.h"

class CEasPdu;
class CMessageLayer;
class KGMCUDpAlarmRequest;

// Timer codes on the PCS layer.
constexpr uint32_t kPcsHeartbeatTimerCode = 1000;
constexpr uint32_t kPcsRegisterRetryTimerCode = 1002;
constexpr int kPcsRegisterRetryMs = 10000;
constexpr int kPcsConnectTimeoutMs = 5000;
// The unit kind this library registers as ("EAS").
constexpr uint32_t kEasUnitType = 14;

class CPCSHandler : public IPlateChain, public IMessageHandler {
 public:
  CPCSHandler();
  // Deletes the layer (closing the connection without an offline report).
  ~CPCSHandler() override;

  // Stores the address and own id and makes a new layer; a layer made by
  // an earlier call is closed, and a connect under way over it abandoned
  // (its outcome is never reported). Returns at once: the connection is
  // made later, by the worker. 0; -1 for a null or empty address. Any
  // thread, also inside any callback.
  int SetPcsAddress(const char* address, uint32_t port, uint32_t ownId);

  // Takes the record's values on the calling thread and queues them for
  // the worker, which builds the "cuDpAlarm" request. 0 when taken; -1 for
  // a null record, a text the form body cannot carry ('&', CR, LF), which
  // is logged and not sent, or a full queue (the chain logs the run). Never
  // waits for the worker or the network.
  int SendPeccancyAlarm(const EAS_AlarmRecord* record);

  // ---- chain -------------------------------------------------------------
  // An alarm goes out in its turn; while the PCS connection's send backlog
  // is full it is held back (kPduNotNow), in order, until there is room, so
  // that an alarm once taken is lost only with the connection.
  int OnPdu(uint32_t threadId, IPdu* pdu) override;
  int OnTick(uint32_t threadId) override;

  // ---- layer callbacks (receiver thread) ------------------------------------
  int OnDisconnect(CMessageLayer* layer) override;
  int OnMessage(CMessageLayer* layer, KGMMessage* message, const char* largeBody) override;
  int OnTimer(CMessageLayer* layer, int timerId, uint32_t param) override;

  // 0 after a connection was made (the register request is then sent), -1
  // otherwise. Worker.
  int ConnectPCS();

  // For tests.
  bool HasLayer();
  bool IsConnected();
  bool IsConnecting();

 private:
  struct Connection;
  typedef std::shared_ptr<Connection> ConnectionRef;

  // The current connection (null before the first address), with a
  // reference of the caller's own.
  ConnectionRef Current();
  // The current connection when `layer` is its layer, else null: what a
  // callback of `layer` works on, held until the callback has returned.
  ConnectionRef CurrentFor(const CMessageLayer* layer);

  // Sends a register request over the connection. Worker, or receiver for
  // the retry timer.
  void SendRegister(Connection& connection);
  // Receiver thread. 0 accepted, -1 refused.
  int OnRegisterResponse(Connection& connection, CEasPdu* response);
  // Receiver thread: answer, parse, report. 0.
  int OnNotifyPtsList(Connection& connection, CEasPdu* request);
  // Receiver thread.
  void KillTimers(Connection& connection);
  // The log line of an alarm the layer did not take. Worker.
  static void LogDroppedAlarm(const Connection& connection, const KGMCUDpAlarmRequest& request);

  QZ_Mutex layerLock_;
  ConnectionRef current_;   // guarded by layerLock_
  int64_t lastConnectTry_;  // MonotonicSeconds of the last try, 0 none; worker only
};

#endif  // PCSHANDLER_CPCSHANDLER_H
