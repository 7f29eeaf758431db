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
  // Exports called from now on, also from inside a callback still running
  // on the receiver, find no handler and return -1.
  if (pcs_ != nullptr) HandlerRegistry::RemovePlateChain(pcs_->id, pcs_);
  if (pts_ != nullptr) HandlerRegistry::RemovePlateChain(pts_->id, pts_);
  CThreadManager::Stop();
  // No PDU is handled from here on. A callback that found a handler before
  // it left the registry may still be using it: wait for that poll.
  AwaitPollInProgress();
  // Deleting a handler closes its connections; PDUs left in its queues die
  // with the pools.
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
