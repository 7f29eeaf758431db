#include "PTSHandler/CBasePTS.h"

#include <cstdint>
#include <cstring>
#include <new>

#include "QZ_API/QZ_OS.h"
#include "logging/LogInstance.h"
#include "logging/LogPrint.h"
#include "messaging/CMessageLayer.h"
#include "messaging/KGMMessage.h"
#include "sdk/CEasPdu.h"
#include "sdk/EASHeartBeatMessages.h"
#include "sdk/EasSettings.h"
#include "sdk/HeartbeatPeriod.h"
#include "sdk/HostText.h"
#include "sdk/LoginPtsMessages.h"
#include "sdk/NotifyPtsPictureInfoMessages.h"

namespace {

// Only a PTS server's own operations have a kind here; every other one is
// kNone.
PduKind PtsKindOf(uint32_t operation) {
  switch (operation) {
    case kOperationLoginPts: return PduKind::kLoginPts;
    case kOperationNotifyPtsPictureInfo: return PduKind::kPictureInfo;
    case kOperationEASHeartBeat: return PduKind::kEasHeartbeat;
    default: return PduKind::kNone;
  }
}

template <size_t N, size_t M>
void CopyText(char (&out)[N], const char (&from)[M]) {
  CopyBounded(out, N, from, M);
}

}  // namespace

CBasePTS::CBasePTS(uint32_t handle_, uint32_t serverId_, const char* ip_, const char* ipy_,
                   uint32_t port_)
    : handle(handle_), serverId(serverId_), ip{}, ipy{}, port(port_) {
  CopyBounded(ip, sizeof ip, ip_, sizeof ip);
  CopyBounded(ipy, sizeof ipy, ipy_, sizeof ipy);
  record_ = new EAS_PictureRecord;
  std::memset(record_, 0, sizeof *record_);
  layer_ = new CMessageLayer(this);
  layer_->SetPeerRole("PTS");
}

CBasePTS::~CBasePTS() {
  delete layer_;
  layer_ = nullptr;
  DropPendingRequests();
  delete record_;
}

std::shared_ptr<CBasePTS> CBasePTS::MakeShared(uint32_t handle, uint32_t serverId, const char* ip,
                                               const char* ipy, uint32_t port) {
  return std::shared_ptr<CBasePTS>(new CBasePTS(handle, serverId, ip, ipy, port), &LetGo);
}

void CBasePTS::LetGo(CBasePTS* connection) {
  // Deferred while one of its own callbacks is on the stack.
  connection->layer_->DestroyOwner([](void* p) { delete static_cast<CBasePTS*>(p); }, connection);
}

bool CBasePTS::IsConnected() const { return layer_->IsConnected(); }

bool CBasePTS::IsConnecting() const { return layer_->IsConnecting(); }

int CBasePTS::Connect() {
  // A loss still being reported is finished first: the host may replace or
  // remove this server from inside.
  if (closed_.load() || step_ != ConnectStep::kIdle || layer_->IsConnected() ||
      layer_->IsReportingLoss()) {
    return -1;
  }
  // Until the login is answered.
  layer_->SetSilenceLimit(AnswerWaitMs());
  step_ = ConnectStep::kFirst;
  return AdvanceConnect(layer_->StartConnect(ip, static_cast<int>(port), kPtsConnectTimeoutMs));
}

int CBasePTS::ContinueConnect() {
  if (step_ == ConnectStep::kIdle) return -1;
  return AdvanceConnect(layer_->ContinueConnect());
}

int CBasePTS::AdvanceConnect(int result) {
  for (;;) {
    if (closed_.load()) {
      // Closed while connecting: a connection made before the close reached
      // it must not stand.
      step_ = ConnectStep::kIdle;
      layer_->Close();
      return -1;
    }
    if (result == kConnectPending) return kConnectPending;
    if (result == 0) {
      step_ = ConnectStep::kIdle;
      Login();
      return 0;
    }
    if (step_ == ConnectStep::kFirst && ipy[0] != '\0') {
      step_ = ConnectStep::kSecond;
      result = layer_->StartConnect(ipy, static_cast<int>(port), kPtsConnectTimeoutMs);
      continue;
    }
    step_ = ConnectStep::kIdle;
    QZ_LOG(LOG_INFO, "Connect to PTS[%s, %s : %d] failed", ip, ipy, static_cast<int>(port));
    return -1;
  }
}

void CBasePTS::Close() {
  closed_.store(true);
  layer_->Close();
}

void CBasePTS::ReportService(uint32_t state) {
  if (closed_.load()) return;
  EAS_MsgServiceCallBack callback = PtsServiceCallBack.function.load();
  if (callback != nullptr) callback(handle, EAS_SERVER_PTS, state, PtsServiceCallBack.user.load());
}

int CBasePTS::Login() {
  auto* request = static_cast<KGMLoginPtsRequest*>(CreateLoginPtsRequest());
  if (request == nullptr) return 0;
  CopyBounded(request->username, sizeof request->username, PtsLoginUser(), kPtsCredentialSize);
  CopyBounded(request->password, sizeof request->password, PtsLoginPassword(),
              kPtsCredentialSize);
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) {
    request->Release();
    return 0;
  }
  AttachMessage(pdu, request);
  pdu->type = kPduTypeRequest;
  pdu->awaitResponse = 1;
  pdu->kind = PduKind::kLoginPts;
  pdu->AddRef();
  PushRequest(pdu);
  layer_->SendMessage(request);
  pdu->Release();
  QZ_LOG(LOG_INFO, "Login to PTS  ip[%s]!!!", ip);
  LogForceFlush.store(true);
  return 0;
}

int CBasePTS::PushRequest(CEasPdu* pdu) {
  pdu->AddRef();
  CEasPdu* dropped = nullptr;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    auto it = pendingRequests_.find(pdu->sequence);
    if (it != pendingRequests_.end()) {
      dropped = it->second;
      pendingRequests_.erase(it);
    } else if (pendingRequests_.size() >= kMaxPendingRequests) {
      dropped = pendingRequests_.begin()->second;
      pendingRequests_.erase(pendingRequests_.begin());
    }
    pendingRequests_[pdu->sequence] = pdu;
  }
  if (dropped != nullptr) {
    QZ_LOG(LOG_INFO, "PTS[%s]: request %u dropped unanswered", ip, dropped->sequence);
    dropped->Release();
  }
  return 0;
}

CEasPdu* CBasePTS::PopRequest(uint32_t sequence, uint32_t operation) {
  QZ_Guard<QZ_Mutex> guard(lock_);
  auto it = pendingRequests_.find(sequence);
  if (it == pendingRequests_.end()) return nullptr;
  CEasPdu* pdu = it->second;
  // An answer of another operation is not this request's, whatever its
  // number says; the request goes on waiting for its own.
  if (pdu->message == nullptr || pdu->message->operation != operation) return nullptr;
  pendingRequests_.erase(it);
  return pdu;
}

size_t CBasePTS::PendingCount() {
  QZ_Guard<QZ_Mutex> guard(lock_);
  return pendingRequests_.size();
}

void CBasePTS::DropPendingRequests() {
  std::map<uint32_t, CEasPdu*> dropped;
  {
    QZ_Guard<QZ_Mutex> guard(lock_);
    dropped.swap(pendingRequests_);
  }
  for (auto& item : dropped) item.second->Release();
}

void CBasePTS::SendHeartbeat() {
  auto* request = static_cast<KGMEASHeartBeatRequest*>(CreateEASHeartBeatRequest());
  if (request == nullptr) return;
  request->easId = 0;
  request->sessionkey = sessionKey_;
  // Whole seconds since the login on the monotonic clock: it never wraps
  // and never jumps with the wall clock.
  const uint64_t elapsed = (qz::TickMs() - loginTime_) / 1000;
  request->expires = elapsed < UINT32_MAX ? static_cast<uint32_t>(elapsed) : UINT32_MAX;
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) {
    request->Release();
    return;
  }
  AttachMessage(pdu, request);
  pdu->type = kPduTypeRequest;
  pdu->kind = PduKind::kEasHeartbeat;
  pdu->AddRef();
  if (pdu->awaitResponse != 0) PushRequest(pdu);
  layer_->SendMessage(request);
  pdu->Release();
  QZ_LOG(LOG_INFO, "Send HeartBeat to PTS  ip[%s]!!!", ip);
  LogForceFlush.store(true);
}

int CBasePTS::OnTimer(CMessageLayer*, int, uint32_t param) {
  if (param == kPtsLoginRetryTimerCode) {
    // Retried on every connection until this connection's login is
    // accepted, however many logins earlier connections had.
    if (layer_->IsConnected() && !loggedIn_) Login();
  } else if (param == kPtsHeartbeatTimerCode) {
    if (layer_->IsConnected() && loggedIn_) SendHeartbeat();
  }
  return 0;
}

int CBasePTS::OnLoginResponse(CEasPdu*, CEasPdu* responsePdu) {
  auto* response = static_cast<KGMLoginPtsResponse*>(responsePdu->message);
  int32_t status = response->status;
  if (status >= 200 && status <= 299) {
    if (retryTimerId_ != -1) {
      layer_->KillTimer(retryTimerId_);
      retryTimerId_ = -1;
    }
    QZ_LOG(LOG_INFO, "login PTS [%s:%d] response OK", ip, static_cast<int>(port));
    LogForceFlush.store(true);
    ++loginCount_;
    loggedIn_ = true;
    loginTime_ = qz::TickMs();
    sessionKey_ = response->sessionkey;
    // A repeated acceptance restarts the heartbeat rather than adding one.
    if (heartbeatTimerId_ != -1) layer_->KillTimer(heartbeatTimerId_);
    int period = HeartbeatPeriodMs(response->heartbeat, "PTS");
    heartbeatTimerId_ = layer_->SetTimer(period, period, kPtsHeartbeatTimerCode);
    // The server has answered: from now on it may be as quiet as its
    // heartbeat time allows.
    layer_->SetSilenceLimit(SilenceWindowMs(response->heartbeat, period));
    ReportService(EAS_STATE_ONLINE);
    return 0;
  }
  QZ_LOG(LOG_WARNING, "login to pts[%s:%d] failed!", ip, static_cast<int>(port));
  if (retryTimerId_ == -1) {
    retryTimerId_ = layer_->SetTimer(kPtsLoginRetryMs, kPtsLoginRetryMs, kPtsLoginRetryTimerCode);
  }
  return -1;
}

int CBasePTS::OnDisconnect(CMessageLayer*) {
  QZ_LOG(LOG_INFO, "PTS OFFLINE!!!!! ip[%s]!!!", ip);
  if (retryTimerId_ != -1) {
    layer_->KillTimer(retryTimerId_);
    retryTimerId_ = -1;
  }
  if (heartbeatTimerId_ != -1) {
    layer_->KillTimer(heartbeatTimerId_);
    heartbeatTimerId_ = -1;
  }
  loggedIn_ = false;
  // Answers to them can only come over this connection, which is gone.
  DropPendingRequests();
  ReportService(EAS_STATE_OFFLINE);
  return 0;
}

int CBasePTS::OnMessage(CMessageLayer*, KGMMessage* message, const char* largeBody) {
  CEasPdu* pdu = NewPdu();
  if (pdu == nullptr) return 0;
  CCarPicInfo* picture = NewCarPicInfo();
  AttachMessage(pdu, message);
  pdu->kind = PtsKindOf(message->operation);
  pdu->type = static_cast<uint32_t>(message->GetKind());
  pdu->pictureItem = picture;
  pdu->AddRef();
  if (largeBody == nullptr) {
    if (pdu->type != kPduTypeRequest) {
      CEasPdu* request = PopRequest(pdu->sequence, message->operation);
      if (request == nullptr) {
        QZ_LOG(LOG_INFO, "error!BasePTS::PopRequest NULL! Operation=[%d]",
               static_cast<int>(PduLogCode(pdu)));
      } else {
        if (pdu->kind == PduKind::kLoginPts) OnLoginResponse(request, pdu);
        request->Release();
      }
    } else if (pdu->kind == PduKind::kPictureInfo) {
      OnPictureInfo(pdu);
    }
  }
  pdu->Release();
  return 0;
}

int CBasePTS::OnPictureInfo(CEasPdu* pdu) {
  auto* m = static_cast<KGMNotifyPtsPictureInfoRequest*>(pdu->message);
  EAS_PictureRecord* r = record_;
  std::memset(r, 0, sizeof *r);
  CopyText(r->devid, m->devid);
  r->devChnId = m->devChnId;
  CopyText(r->chnId, m->chnId);
  CopyText(r->devName, m->devName);
  CopyText(r->devChnName, m->devChnName);
  CopyText(r->carNum, m->carNum);
  r->carNumType = m->carNumType;
  r->carNumColor = m->carNumColor;
  r->carSpeed = m->carSpeed;
  r->carType = m->carType;
  r->carColor = m->carColor;
  r->carLen = m->carLen;
  r->carDirect = m->carDirect;
  r->wayId = m->wayId;
  r->captureTime = m->captureTime;
  r->picGroupStoreID = m->picGroupStoreID;
  r->isNeedStore = m->isNeedStore;
  r->isStored = m->isStored;
  CopyText(r->captureOrg, m->captureOrg);
  CopyText(r->optOrg, m->optOrg);
  CopyText(r->opteUser, m->opteUser);
  CopyText(r->optNote, m->optNote);
  CopyText(r->img0Path, m->img0Path);
  CopyText(r->img1Path, m->img1Path);
  CopyText(r->img2Path, m->img2Path);
  CopyText(r->img3Path, m->img3Path);
  CopyText(r->img4Path, m->img4Path);
  CopyText(r->img5Path, m->img5Path);
  CopyText(r->imgPlatePath, m->imgPlatePath);
  r->carLog = m->carLog;
  r->iLeft = m->iLeft;
  r->iRight = m->iRight;
  r->iTop = m->iTop;
  r->iBottom = m->iBottom;
  EAS_PictureCallBack callback = PictureCallBack.function.load();
  if (callback != nullptr && !closed_.load()) {
    callback(handle, r, EAS_PICTURE_RECORD_SIZE, PictureCallBack.user.load());
  }
  return 0;
}
