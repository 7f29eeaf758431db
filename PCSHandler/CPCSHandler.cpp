#include "PCSHandler/CPCSHandler.h"

#include <cstring>
#include <map>

#include "logging/LogPrint.h"
#include "messaging/CMessageLayer.h"
#include "messaging/KGMMessage.h"
#include "sdk/CEasPdu.h"
#include "sdk/CPraserPtsList.h"
#include "sdk/CUDpAlarmMessages.h"
#include "sdk/EasSettings.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/HeartBeatMessages.h"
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

int HeartbeatPeriodMs(uint32_t seconds, const char* who) {
  uint64_t period = static_cast<uint64_t>(seconds) * 2000u / 3u;
  if (period < static_cast<uint64_t>(kMinHeartbeatMs)) {
    QZ_LOG(LOG_WARNING, "%s keep-alive time %u s gives a heartbeat below %d ms: using %d ms", who,
           seconds, kMinHeartbeatMs, kMinHeartbeatMs);
    return kMinHeartbeatMs;
  }
  if (period > static_cast<uint64_t>(kMaxHeartbeatMs)) {
    QZ_LOG(LOG_WARNING, "%s keep-alive time %u s is too long: heartbeat every %d ms", who,
           seconds, kMaxHeartbeatMs);
    return kMaxHeartbeatMs;
  }
  return static_cast<int>(period);
}

CPCSHandler::CPCSHandler()
    : ip_{},
      port_(0),
      ownId_(0),
      currentLayer_(nullptr),
      lastConnectTry_(0),
      timersLayer_(nullptr),
      registerRetryTimerId_(-1),
      heartbeatTimerId_(-1) {}

CPCSHandler::~CPCSHandler() {
  // The worker has stopped: this is the last reference.
  std::shared_ptr<CMessageLayer> layer;
  {
    QZ_Guard<QZ_Mutex> guard(layerLock_);
    layer.swap(layer_);
    currentLayer_.store(nullptr);
  }
}

int CPCSHandler::SetPcsAddress(const char* address, uint32_t port, uint32_t ownId) {
  if (address == nullptr || address[0] == '\0') return -1;
  std::shared_ptr<CMessageLayer> fresh(new CMessageLayer(this));
  std::shared_ptr<CMessageLayer> old;
  char oldIp[64];
  uint32_t oldPort;
  {
    QZ_Guard<QZ_Mutex> guard(layerLock_);
    old.swap(layer_);
    std::memcpy(oldIp, ip_, sizeof oldIp);
    oldPort = port_;
    CopyBounded(ip_, sizeof ip_, address, sizeof ip_);
    port_ = port;
    ownId_ = ownId;
    layer_ = fresh;
    currentLayer_.store(fresh.get());
  }
  if (old != nullptr) {
    QZ_LOG(LOG_INFO, "PCS address replaced: closing the connection to PCS[%s : %u]", oldIp,
           oldPort);
    // Also ends a connect the worker may be waiting in; the worker then
    // lets the layer go. Whoever holds the last reference frees it.
    old->Close();
  }
  return 0;
}

CPCSHandler::Target CPCSHandler::CurrentTarget() {
  Target target;
  QZ_Guard<QZ_Mutex> guard(layerLock_);
  target.layer = layer_;
  std::memcpy(target.ip, ip_, sizeof target.ip);
  target.port = port_;
  return target;
}

int CPCSHandler::OnTick(uint32_t) {
  int64_t now = NowSeconds();
  if (ReconnectIntervalPassed(now, lastConnectTry_, PcsReconnectInterval.load())) {
    lastConnectTry_ = now;
    ConnectPCS();
  }
  return 1;
}

int CPCSHandler::ConnectPCS() {
  Target target = CurrentTarget();
  CMessageLayer* layer = target.layer.get();
  if (layer == nullptr || layer->IsConnected()) return -1;
  // Without layerLock_: a new address may be named meanwhile.
  int result = layer->Connect(target.ip, static_cast<int>(target.port), kPcsConnectTimeoutMs);
  // A layer replaced during the attempt is closed and goes with `target`;
  // what the attempt gave is of no interest any more.
  if (!IsCurrent(layer)) return -1;
  if (result < 0) {
    QZ_LOG(LOG_INFO, "Connect to PCS[%s : %d] failed", target.ip, static_cast<int>(target.port));
    return result;
  }
  SendRegister(layer);
  return result;
}

void CPCSHandler::SendOn(CMessageLayer* layer, KGMMessage* message) {
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) {
    message->Release();
    return;
  }
  AttachMessage(pdu, message);
  pdu->AddRef();
  if (layer != nullptr) layer->SendMessage(message);
  pdu->Release();
}

int CPCSHandler::SendRegister(CMessageLayer* layer) {
  auto* request = static_cast<KGMRegisterToBlsRequest*>(CreateRegisterToBlsRequest());
  if (request == nullptr) return 0;
  request->type = kEasUnitType;
  {
    QZ_Guard<QZ_Mutex> guard(layerLock_);
    request->id = ownId_;
  }
  QZ_LOG(LOG_INFO, "Send Register msg to PCS!");
  SendOn(layer, request);
  return 0;
}

void CPCSHandler::UseTimersOf(CMessageLayer* layer) {
  if (timersLayer_ == layer) return;
  // Ids of a replaced layer: its timers go with it.
  timersLayer_ = layer;
  registerRetryTimerId_ = -1;
  heartbeatTimerId_ = -1;
}

void CPCSHandler::KillTimers(CMessageLayer* layer) {
  if (registerRetryTimerId_ != -1) {
    layer->KillTimer(registerRetryTimerId_);
    registerRetryTimerId_ = -1;
  }
  if (heartbeatTimerId_ != -1) {
    layer->KillTimer(heartbeatTimerId_);
    heartbeatTimerId_ = -1;
  }
}

int CPCSHandler::OnRegisterResponse(CMessageLayer* layer, CEasPdu* pdu) {
  auto* response = static_cast<KGMRegisterToBlsResponse*>(pdu->message);
  int32_t status = response->status;
  if (status >= 200 && status < 300) {
    if (registerRetryTimerId_ != -1) {
      layer->KillTimer(registerRetryTimerId_);
      registerRetryTimerId_ = -1;
    }
    QZ_LOG(LOG_INFO, "Register to pcs success!");
    // A repeated acceptance restarts the heartbeat rather than adding one.
    if (heartbeatTimerId_ != -1) layer->KillTimer(heartbeatTimerId_);
    int period = HeartbeatPeriodMs(response->expires, "PCS");
    heartbeatTimerId_ = layer->SetTimer(period, period, kPcsHeartbeatTimerCode);
    ReportService(EAS_STATE_ONLINE);
    return 0;
  }
  QZ_LOG(LOG_FINEST, "Register to pcs failed!");
  if (registerRetryTimerId_ == -1) {
    registerRetryTimerId_ =
        layer->SetTimer(kPcsRegisterRetryMs, kPcsRegisterRetryMs, kPcsRegisterRetryTimerCode);
  }
  return -1;
}

int CPCSHandler::OnTimer(CMessageLayer* layer, int, uint32_t param) {
  if (!IsCurrent(layer)) return 0;
  if (param == kPcsHeartbeatTimerCode) {
    KGMMessage* request = CreateHeartBeatRequest();
    if (request != nullptr) SendOn(layer, request);
  } else if (param == kPcsRegisterRetryTimerCode) {
    SendRegister(layer);
  }
  return 0;
}

int CPCSHandler::OnDisconnect(CMessageLayer* layer) {
  // A replaced layer was closed on purpose: nothing to report.
  if (!IsCurrent(layer)) return 0;
  UseTimersOf(layer);
  QZ_LOG(LOG_INFO, "PCS[%s] OFFLINE!!!!!", CurrentTarget().ip);
  ReportService(EAS_STATE_OFFLINE);
  KillTimers(layer);
  return 0;
}

int CPCSHandler::OnMessage(CMessageLayer* layer, KGMMessage* message, const char* largeBody) {
  if (!IsCurrent(layer)) return 0;
  UseTimersOf(layer);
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
    if (pdu->kind == PduKind::kRegister) OnRegisterResponse(layer, pdu);
  } else if (pdu->kind == PduKind::kNotifyPtsList) {
    OnNotifyPtsList(layer, pdu);
  }
  pdu->Release();
  return 0;
}

int CPCSHandler::OnNotifyPtsList(CMessageLayer* layer, CEasPdu* requestPdu) {
  CEasPdu* answer = CreateResponsePdu(requestPdu);
  if (answer != nullptr) {
    answer->AddRef();
    layer->SendMessage(answer->message);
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
  QZ_LOG(LOG_WARNING,
         "<<alarm:  Peccancy alarm to PCS, type[%d], plateNum[%s], ptsIP[%s],ptsIPY[%s]!!",
         static_cast<int>(alarm->alarmType), alarm->message.c_str(), alarm->ptsIp, alarm->ptsIpy);
  IPlateChain* chain = HandlerRegistry::GetPlateChain(kPcsHandlerId);
  if (chain == nullptr) chain = this;
  pdu->AddRef();  // held across the post, so a fast worker cannot free it under us
  chain->PostPdu(pdu);
  pdu->Release();
  return 0;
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
  Target target = CurrentTarget();
  CMessageLayer* layer = target.layer.get();
  if (layer == nullptr) {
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
    int sent = layer->SendMessage(request);
    if (sent != 0) {
      QZ_LOG(LOG_WARNING, "alarm dropped: PCS[%s : %u] is not connected (type[%u], plateNum[%s])",
             target.ip, target.port, request->type, request->message);
    }
    request->Release();
    return 0;
  }
  if (pdu->message == nullptr) return 0;
  pdu->AddRef();
  int sent = layer->SendMessage(pdu->message);
  pdu->Release();
  if (sent != 0) {
    auto* request = static_cast<KGMCUDpAlarmRequest*>(pdu->message);
    QZ_LOG(LOG_WARNING, "alarm dropped: PCS[%s : %u] is not connected (type[%u], plateNum[%s])",
           target.ip, target.port, request->type, request->message);
  }
  return 0;
}

bool CPCSHandler::HasLayer() { return CurrentTarget().layer != nullptr; }

bool CPCSHandler::IsConnected() {
  Target target = CurrentTarget();
  return target.layer != nullptr && target.layer->IsConnected();
}

bool CPCSHandler::IsConnecting() {
  Target target = CurrentTarget();
  return target.layer != nullptr && target.layer->IsConnecting();
}
