#include "PCSHandler/CPCSHandler.h"

#include <cstring>
#include <map>

#include "logging/LogPrint.h"
#include "messaging/CMessageLayer.h"
#include "messaging/CNetReceiver.h"
#include "messaging/KGMMessage.h"
#include "sdk/CEasPdu.h"
#include "sdk/CPraserPtsList.h"
#include "sdk/CUDpAlarmMessages.h"
#include "sdk/EasSettings.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/HeartBeatMessages.h"
#include "sdk/HeartbeatPeriod.h"
#include "sdk/HostText.h"
#include "sdk/NotifyPtsListMessages.h"
#include "sdk/RegisterToBlsMessages.h"

namespace {

constexpr uint32_t kUnitMts = 2;
constexpr uint32_t kOperationUnregister = 39;
constexpr uint32_t kOperationFunMessage = 47;

// Only PCS's own operations have a kind here; every other one is kNone.
PduKind PcsKindOf(uint32_t operation) {
  switch (operation) {
    case kOperationHeartBeat: return PduKind::kHeartbeat;
    case kOperationRegister: return PduKind::kRegister;
    case kOperationUnregister: return PduKind::kUnregister;
    case kOperationFunMessage: return PduKind::kFunMessage;
    case kOperationNotifyPtsList: return PduKind::kNotifyPtsList;
    default: return PduKind::kNone;
  }
}

void ReportService(uint32_t state) {
  EAS_MsgServiceCallBack callback = PcsServiceCallBack.function.load();
  if (callback != nullptr) callback(EAS_PCS_SERVER_ID, EAS_SERVER_PCS, state, PcsServiceCallBack.user.load());
}

}  // namespace

struct CPCSHandler::Connection {
  Connection(IMessageHandler* handler, const char* address, uint32_t port_, uint32_t ownId_)
      : layer(handler), ip{}, port(port_), ownId(ownId_) {
    CopyBounded(ip, sizeof ip, address, sizeof ip);
    layer.SetPeerRole("PCS");
  }

  CMessageLayer layer;
  // The address and the id to register under: fixed for the connection.
  char ip[64];
  uint32_t port;
  uint32_t ownId;
  // Timers set on `layer`; they go with it. Receiver thread only.
  int registerRetryTimerId = -1;  // -1 none
  int heartbeatTimerId = -1;      // -1 none
};

CPCSHandler::CPCSHandler() : lastConnectTry_(0) {}

CPCSHandler::~CPCSHandler() {
  // The worker has stopped. Callbacks beginning from now on find no current
  // connection; one that began before may still hold it and be running in
  // this object, so wait for its poll before the handler goes. Let go
  // outside the lock: the layer's destruction waits for a poll too.
  ConnectionRef connection;
  {
    QZ_Guard<QZ_Mutex> guard(layerLock_);
    connection.swap(current_);
  }
  AwaitPollInProgress();
}

int CPCSHandler::SetPcsAddress(const char* address, uint32_t port, uint32_t ownId) {
  if (address == nullptr || address[0] == '\0') return -1;
  ConnectionRef fresh = std::make_shared<Connection>(this, address, port, ownId);
  ConnectionRef old;
  {
    QZ_Guard<QZ_Mutex> guard(layerLock_);
    old.swap(current_);
    current_ = fresh;
  }
  if (old != nullptr) {
    QZ_LOG(LOG_INFO, "PCS address replaced: closing the connection to PCS[%s : %u]", old->ip,
           old->port);
    // Also ends a connect the worker may be waiting in. Whoever holds the
    // last reference (this thread, the worker, a callback of the old layer)
    // frees it, after every lock was let go.
    old->layer.Close();
  }
  return 0;
}

CPCSHandler::ConnectionRef CPCSHandler::Current() {
  QZ_Guard<QZ_Mutex> guard(layerLock_);
  return current_;
}

CPCSHandler::ConnectionRef CPCSHandler::CurrentFor(const CMessageLayer* layer) {
  QZ_Guard<QZ_Mutex> guard(layerLock_);
  // `layer` runs the callback, so it is alive; so is the current one,
  // held here: equal addresses mean the same object.
  if (current_ == nullptr || &current_->layer != layer) return nullptr;
  return current_;
}

int CPCSHandler::OnTick(uint32_t) {
  int64_t now = MonotonicSeconds();
  if (ReconnectDue(now, lastConnectTry_, PcsReconnectInterval.load())) {
    lastConnectTry_ = now;
    ConnectPCS();
  }
  return 1;
}

int CPCSHandler::ConnectPCS() {
  ConnectionRef connection = Current();
  // A loss still being reported: the host may name another PCS from inside.
  if (connection == nullptr || connection->layer.IsConnected() ||
      connection->layer.IsReportingLoss()) {
    return -1;
  }
  // Until the register is answered.
  connection->layer.SetSilenceLimit(AnswerWaitMs());
  // Without layerLock_: a new address may be named meanwhile.
  int result = connection->layer.Connect(connection->ip, static_cast<int>(connection->port),
                                         kPcsConnectTimeoutMs);
  // A connection replaced during the attempt is closed and goes with this
  // reference; what the attempt gave is of no interest any more.
  if (Current() != connection) return -1;
  if (result < 0) {
    QZ_LOG(LOG_INFO, "Connect to PCS[%s : %d] failed", connection->ip,
           static_cast<int>(connection->port));
    return result;
  }
  SendRegister(*connection);
  return result;
}

namespace {

// Sends `message` (a new request) over `layer` inside a pooled PDU, as
// every request of this handler goes.
void SendOn(CMessageLayer& layer, KGMMessage* message) {
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) {
    message->Release();
    return;
  }
  AttachMessage(pdu, message);
  pdu->AddRef();
  layer.SendMessage(message);
  pdu->Release();
}

}  // namespace

void CPCSHandler::SendRegister(Connection& connection) {
  auto* request = static_cast<KGMRegisterToBlsRequest*>(CreateRegisterToBlsRequest());
  if (request == nullptr) return;
  request->type = kEasUnitType;
  request->id = connection.ownId;
  QZ_LOG(LOG_INFO, "Send Register msg to PCS!");
  SendOn(connection.layer, request);
}

void CPCSHandler::KillTimers(Connection& connection) {
  if (connection.registerRetryTimerId != -1) {
    connection.layer.KillTimer(connection.registerRetryTimerId);
    connection.registerRetryTimerId = -1;
  }
  if (connection.heartbeatTimerId != -1) {
    connection.layer.KillTimer(connection.heartbeatTimerId);
    connection.heartbeatTimerId = -1;
  }
}

int CPCSHandler::OnRegisterResponse(Connection& connection, CEasPdu* pdu) {
  CMessageLayer& layer = connection.layer;
  auto* response = static_cast<KGMRegisterToBlsResponse*>(pdu->message);
  int32_t status = response->status;
  if (status >= 200 && status < 300) {
    if (connection.registerRetryTimerId != -1) {
      layer.KillTimer(connection.registerRetryTimerId);
      connection.registerRetryTimerId = -1;
    }
    QZ_LOG(LOG_INFO, "Register to pcs success!");
    // A repeated acceptance restarts the heartbeat rather than adding one.
    if (connection.heartbeatTimerId != -1) layer.KillTimer(connection.heartbeatTimerId);
    int period = HeartbeatPeriodMs(response->expires, "PCS");
    connection.heartbeatTimerId = layer.SetTimer(period, period, kPcsHeartbeatTimerCode);
    // The server has answered: from now on it may be as quiet as its
    // keep-alive time allows.
    layer.SetSilenceLimit(SilenceWindowMs(response->expires, period));
    // Last: the host may name a new PCS from inside.
    ReportService(EAS_STATE_ONLINE);
    return 0;
  }
  QZ_LOG(LOG_FINEST, "Register to pcs failed!");
  if (connection.registerRetryTimerId == -1) {
    connection.registerRetryTimerId =
        layer.SetTimer(kPcsRegisterRetryMs, kPcsRegisterRetryMs, kPcsRegisterRetryTimerCode);
  }
  return -1;
}

int CPCSHandler::OnTimer(CMessageLayer* layer, int, uint32_t param) {
  ConnectionRef connection = CurrentFor(layer);
  if (connection == nullptr) return 0;
  if (param == kPcsHeartbeatTimerCode) {
    KGMMessage* request = CreateHeartBeatRequest();
    if (request != nullptr) SendOn(connection->layer, request);
  } else if (param == kPcsRegisterRetryTimerCode) {
    SendRegister(*connection);
  }
  return 0;
}

int CPCSHandler::OnDisconnect(CMessageLayer* layer) {
  // A replaced connection was closed on purpose: nothing to report. Held to
  // the end: the host may name a new PCS from inside the report.
  ConnectionRef connection = CurrentFor(layer);
  if (connection == nullptr) return 0;
  QZ_LOG(LOG_INFO, "PCS[%s] OFFLINE!!!!!", connection->ip);
  ReportService(EAS_STATE_OFFLINE);
  KillTimers(*connection);
  return 0;
}

int CPCSHandler::OnMessage(CMessageLayer* layer, KGMMessage* message, const char* largeBody) {
  ConnectionRef connection = CurrentFor(layer);
  if (connection == nullptr) return 0;
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) return 0;
  AttachMessage(pdu, message);
  pdu->kind = PcsKindOf(message->operation);
  pdu->type = static_cast<uint32_t>(message->GetKind());
  pdu->AddRef();
  if (largeBody != nullptr) {
    QZ_LOG(LOG_INFO, "Receive KGMMessage[_operation = %lu] in onPDUWithBody,Length = %d",
           static_cast<unsigned long>(message->operation),
           static_cast<int>(std::strlen(largeBody)));
  } else if (pdu->type == kPduTypeResponse) {
    if (pdu->kind == PduKind::kRegister) OnRegisterResponse(*connection, pdu);
  } else if (pdu->kind == PduKind::kNotifyPtsList) {
    OnNotifyPtsList(*connection, pdu);
  }
  pdu->Release();
  return 0;
}

int CPCSHandler::OnNotifyPtsList(Connection& connection, CEasPdu* requestPdu) {
  CEasPdu* answer = CreateResponsePdu(requestPdu);
  if (answer != nullptr) {
    answer->AddRef();
    connection.layer.SendMessage(answer->message);
    answer->Release();
  }
  auto* request = static_cast<KGMNotifyPtsListRequest*>(requestPdu->message);
  EAS_MsgPTSUpdateCallBack callback = PtsUpdateCallBack.function.load();
  void* user = PtsUpdateCallBack.user.load();
  if (request->unit == kUnitMts) {
    EAS_PtsServerRecord record;
    std::memset(&record, 0, sizeof record);
    record.serverId = request->id;
    if (callback != nullptr) callback(EAS_PTS_UPDATE_UNIT, &record, 1, user);
    return 0;
  }
  uint32_t length = request->bodyLength > 0 ? static_cast<uint32_t>(request->bodyLength) : 0;
  if (length > static_cast<uint32_t>(kHttpBodyCapacity)) length = kHttpBodyCapacity;
  request->ParseBody(request->body, length);
  std::map<uint32_t, PtsListEntry> entries;
  if (CPraserPtsList().Parse(request->xml, &entries) != 0) return 0;
  QZ_LOG(LOG_INFO, "PTS list from PCS with %u servers", static_cast<unsigned>(entries.size()));
  for (const auto& item : entries) {
    const PtsListEntry& entry = item.second;
    EAS_PtsServerRecord record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.ip, entry.ip, sizeof record.ip);
    std::memcpy(record.ipy, entry.ipy, sizeof record.ipy);
    record.serverId = entry.serverId;
    record.port = entry.port;
    record.picPort = entry.picPort;
    record.picPorty = entry.picPorty;
    if (callback != nullptr) callback(EAS_PTS_UPDATE_LISTED, &record, 1, user);
  }
  return 0;
}

int CPCSHandler::SendPeccancyAlarm(const EAS_AlarmRecord* record) {
  if (record == nullptr) return -1;
  size_t idLength = BoundedLength(record->alarmId, sizeof record->alarmId - 1);
  size_t ipLength = BoundedLength(record->ptsIp, sizeof record->ptsIp - 1);
  size_t ipyLength = BoundedLength(record->ptsIpy, sizeof record->ptsIpy - 1);
  size_t messageLength = BoundedLength(record->message, sizeof record->message - 1);
  if (!IsFormSafeText("alarm id", record->alarmId, idLength) ||
      !IsFormSafeText("alarm PTS address", record->ptsIp, ipLength) ||
      !IsFormSafeText("alarm second PTS address", record->ptsIpy, ipyLength) ||
      !IsFormSafeText("alarm message", record->message, messageLength)) {
    return -1;
  }
  // Only the record's values are taken here; the worker builds the
  // message in the order the alarms were posted.
  CAlarmItem* alarm = NewAlarmItem();
  if (alarm == nullptr) return -1;
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) {
    alarm->Release();
    return -1;
  }
  pdu->awaitResponse = 0;
  AttachMessage(pdu, nullptr);  // the alarm's sequence number, taken now
  pdu->alarmItem = alarm;
  pdu->kind = PduKind::kAlarm;
  pdu->type = kPduTypeRequest;
  CopyBounded(alarm->alarmId, sizeof alarm->alarmId, record->alarmId, sizeof record->alarmId - 1);
  alarm->channelNo = record->channelNo;
  alarm->alarmType = record->alarmType;
  alarm->alarmTime = record->alarmTime;
  CopyBounded(alarm->ptsIp, sizeof alarm->ptsIp, record->ptsIp, sizeof record->ptsIp);
  CopyBounded(alarm->ptsIpy, sizeof alarm->ptsIpy, record->ptsIpy, sizeof record->ptsIpy);
  alarm->picPort = record->picPort;
  alarm->picPorty = record->picPorty;
  alarm->message.assign(record->message, messageLength);
  IPlateChain* chain = HandlerRegistry::GetPlateChain(kPcsHandlerId);
  if (chain == nullptr) chain = this;
  pdu->AddRef();  // held across the post, so a fast worker cannot free it under us
  // A full queue refuses the alarm (and logs the run once): not taken.
  const bool taken = chain->PostPdu(pdu) == 0;
  if (taken) {
    // The worker only reads the item meanwhile.
    QZ_LOG(LOG_WARNING,
           "<<alarm:  Peccancy alarm to PCS, type[%d], plateNum[%s], ptsIP[%s],ptsIPY[%s]!!",
           static_cast<int>(alarm->alarmType), alarm->message.c_str(), alarm->ptsIp, alarm->ptsIpy);
  }
  pdu->Release();
  return taken ? 0 : -1;
}

namespace {

// The alarm message of a queued alarm, numbered as its PDU; null when
// memory ran out.
KGMCUDpAlarmRequest* BuildAlarmRequest(const CAlarmItem& alarm, uint32_t sequence) {
  auto* request = static_cast<KGMCUDpAlarmRequest*>(CreateCUDpAlarmRequest());
  if (request == nullptr) return nullptr;
  request->sequence = sequence;
  CopyBounded(request->id, sizeof request->id, alarm.alarmId, sizeof alarm.alarmId);
  request->channelno = alarm.channelNo;
  request->type = alarm.alarmType;
  request->status = 1;
  request->devtype = 6;
  request->alarmTime = alarm.alarmTime;
  CopyBounded(request->ptsIp, sizeof request->ptsIp, alarm.ptsIp, sizeof alarm.ptsIp);
  CopyBounded(request->ptsIpy, sizeof request->ptsIpy, alarm.ptsIpy, sizeof alarm.ptsIpy);
  request->picPort = alarm.picPort;
  request->picPorty = alarm.picPorty;
  CopyBounded(request->message, sizeof request->message, alarm.message.c_str(),
              alarm.message.size() + 1);
  return request;
}

}  // namespace

int CPCSHandler::OnPdu(uint32_t, IPdu* item) {
  auto* pdu = static_cast<CEasPdu*>(item);
  if (pdu->type == kPduTypeResponse || pdu->kind != PduKind::kAlarm) return 0;
  ConnectionRef connection = Current();
  if (connection == nullptr) {
    QZ_LOG(LOG_WARNING, "alarm dropped: no PCS address registered");
    return 0;
  }
  if (pdu->message == nullptr && pdu->alarmItem != nullptr) {
    KGMCUDpAlarmRequest* request = BuildAlarmRequest(*pdu->alarmItem, pdu->sequence);
    if (request == nullptr) {
      QZ_LOG(LOG_WARNING, "alarm dropped: out of memory");
      return 0;
    }
    request->AddRef();
    int sent = connection->layer.TrySendMessage(request);
    if (sent != 0 && sent != CMessageLayer::kSendNotNow) LogDroppedAlarm(*connection, *request);
    request->Release();
    // Built again on the next try: a queued alarm stays small.
    return sent == CMessageLayer::kSendNotNow ? kPduNotNow : 0;
  }
  if (pdu->message == nullptr) return 0;
  pdu->AddRef();
  int sent = connection->layer.TrySendMessage(pdu->message);
  if (sent != 0 && sent != CMessageLayer::kSendNotNow) {
    LogDroppedAlarm(*connection, *static_cast<KGMCUDpAlarmRequest*>(pdu->message));
  }
  pdu->Release();
  return sent == CMessageLayer::kSendNotNow ? kPduNotNow : 0;
}

void CPCSHandler::LogDroppedAlarm(const Connection& connection,
                                  const KGMCUDpAlarmRequest& request) {
  QZ_LOG(LOG_WARNING, "alarm dropped: PCS[%s : %u] is not connected (type[%u], plateNum[%s])",
         connection.ip, connection.port, request.type, request.message);
}

bool CPCSHandler::HasLayer() { return Current() != nullptr; }

bool CPCSHandler::IsConnected() {
  ConnectionRef connection = Current();
  return connection != nullptr && connection->layer.IsConnected();
}

bool CPCSHandler::IsConnecting() {
  ConnectionRef connection = Current();
  return connection != nullptr && connection->layer.IsConnecting();
}
