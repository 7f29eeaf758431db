#include "sdk/CEasThreadManager.h"

#include "PCSHandler/CPCSHandler.h"
#include "PTSHandler/CPTSHandle.h"
#include "QZ_API/QZ_OSNet.h"
#include "logging/LogPrint.h"
#include "messaging/CNetReceiver.h"
#include "sdk/CEasPdu.h"
#include "sdk/HandlerRegistry.h"

namespace {

void Register(IPlateChain* chain, int32_t id, const char* name) {
  if (chain->name != nullptr) return;
  chain->id = id;
  chain->name = name;
  HandlerRegistry::InsertPlateChain(id, chain);
}

}  // namespace

CEasThreadManager::CEasThreadManager() : pcs_(nullptr), pts_(nullptr), netStarted_(false) {}

CEasThreadManager::~CEasThreadManager() { Stop(); }

int CEasThreadManager::Start() {
  if (!netStarted_) {
    if (qz::NetStart() != 0) QZ_LOG(LOG_WARNING, "socket layer did not start");
    netStarted_ = true;
    if (!StartNetReceivers()) QZ_LOG(LOG_SEVERE, "network receiver thread did not start");
  }
  if (pcs_ == nullptr) {
    pcs_ = new CPCSHandler;
    pcs_->threadCount = 1;
    AddDrive(pcs_);
    Register(pcs_, kPcsHandlerId, "PCSHandler");
  }
  if (pts_ == nullptr) {
    pts_ = new CPTSHandle;
    pts_->threadCount = 1;
    AddDrive(pts_);
    Register(pts_, kPtsHandlerId, "PTSHandler");
  }
  return CThreadManager::Start();
}

int CEasThreadManager::Stop() {
  CThreadManager::Stop();
  // No PDU is handled from here on. Deleting a handler closes its
  // connections; PDUs left in its queues die with the pools.
  delete pcs_;
  pcs_ = nullptr;
  delete pts_;
  pts_ = nullptr;
  PduPool::Destroy();
  CarPicInfoPool::Destroy();
  AlarmItemPool::Destroy();
  if (netStarted_) {
    StopNetReceivers();
    qz::NetStop();
    netStarted_ = false;
  }
  return 0;
}
