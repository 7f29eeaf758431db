// The exported functions: each looks up what it needs and hands the work on.
#include "EAS_SDK.h"

#include "PCSHandler/CPCSHandler.h"
#include "PTSHandler/CPTSHandle.h"
#include "QZ_API/QZ_OS.h"
#include "QZ_API/QZ_Text.h"
#include "logging/LogInstance.h"
#include "logging/LogPrint.h"
#include "sdk/CEasThreadManager.h"
#include "sdk/CObjectPool.h"
#include "sdk/EasSettings.h"
#include "sdk/HandlerRegistry.h"
#include "sdk/HostText.h"

namespace {

typedef Singleton<CEasThreadManager> ThreadManagerInstance;

CPCSHandler* PcsHandler() {
  return static_cast<CPCSHandler*>(HandlerRegistry::GetPlateChain(kPcsHandlerId));
}

CPTSHandle* PtsHandler() {
  return static_cast<CPTSHandle*>(HandlerRegistry::GetPlateChain(kPtsHandlerId));
}

}  // namespace

extern "C" {

EAS_API int32_t EAS_Init(const EAS_InitRecord* record) {
  if (record == nullptr) return -1;
  char levelText[sizeof record->logLevel];
  CopyBounded(levelText, sizeof levelText, record->logLevel, sizeof record->logLevel);
  int level = QZ_StrToL32(levelText);
  LogInstance* log = GetLogInstance();
  if (log != nullptr) {
    log->SetConsoleHandler(level);
    char prefix[256];
    BoundedFormat(prefix, sizeof prefix, "%s%lu_%s", "log/ZelvorLog/",
                  static_cast<unsigned long>(qz::ProcessId()), "zelvor");
    log->SetFileHandler(level, prefix);
  }
  PcsReconnectInterval.store(record->pcsReconnectInterval);
  PtsReconnectInterval.store(record->ptsReconnectInterval);
  LoadPtsCredentials();
  QZ_LOG(LOG_INFO, "EAS_Init: PCS reconnect %u s, PTS reconnect %u s, log level %d",
         record->pcsReconnectInterval, record->ptsReconnectInterval, level);
  CEasThreadManager* manager = ThreadManagerInstance::Get();
  if (manager != nullptr) manager->Start();
  return 0;
}

EAS_API int32_t EAS_Clean(void) {
  CEasThreadManager* manager = ThreadManagerInstance::Get();
  if (manager != nullptr) manager->Stop();
  ThreadManagerInstance::Destroy();
  DeleteLogInstance();
  return 0;
}

EAS_API int32_t EAS_RegisterPCS(const char* address, uint32_t port, uint32_t ownId) {
  CPCSHandler* pcs = PcsHandler();
  if (pcs == nullptr || address == nullptr) return -1;
  return pcs->SetPcsAddress(address, port, ownId);
}

EAS_API int32_t EAS_SendAlarm2PCS(const EAS_AlarmRecord* record) {
  CPCSHandler* pcs = PcsHandler();
  if (pcs == nullptr || record == nullptr) return -1;
  return pcs->SendPeccancyAlarm(record);
}

EAS_API int32_t EAS_AddPTS(const EAS_PtsServerRecord* record) {
  CPTSHandle* pts = PtsHandler();
  if (pts == nullptr || record == nullptr) return -1;
  return pts->AddServer(*record);
}

EAS_API int32_t EAS_DeletePTS(uint32_t serverId) {
  CPTSHandle* pts = PtsHandler();
  if (pts == nullptr) return -1;
  return pts->DeletePTS(serverId);
}

EAS_API int32_t EAS_SetPictureCallBack(EAS_PictureCallBack callback, void* user) {
  PictureCallBack.Set(callback, user);
  return 0;
}

EAS_API int32_t EAS_SetMsgServiceCallBack(EAS_MsgServiceCallBack callback, void* user) {
  PcsServiceCallBack.Set(callback, user);
  PtsServiceCallBack.Set(callback, user);
  return 0;
}

EAS_API int32_t EAS_SetMsgPTSUpdateCallBack(EAS_MsgPTSUpdateCallBack callback, void* user) {
  PtsUpdateCallBack.Set(callback, user);
  return 0;
}

EAS_API int32_t EAS_ForceFlush(void) {
  LogForceFlush.store(true);
  return 0;
}

}  // extern "C"
