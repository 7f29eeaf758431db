// Worker-thread manager.
#include "QZ_API/CThreadManager.h"

#include <cstdio>

CThreadManager::CThreadManager() = default;

CThreadManager::~CThreadManager() { CThreadManager::Stop(); }

void CThreadManager::AddDrive(IThreadDrive* drive) {
  if (drive != nullptr) drives_.push_back(drive);
}

CThreadImp* CThreadManager::CreateWorker(IThreadDrive* drive) { return new CThreadImp(drive, 0); }

int CThreadManager::Start() {
  for (IThreadDrive* drive : drives_) {
    int running = 0;
    for (CThreadImp* worker : threads_) {
      if (worker->Drive() == drive) ++running;
    }
    for (; running < drive->threadCount; ++running) {
      CThreadImp* worker = CreateWorker(drive);
      if (worker == nullptr || !worker->Start()) {
        delete worker;
        printf("CThreadManager create thread fail!\n");
        fflush(stdout);
        return -1;
      }
      drive->OnThreadStarted(qz::CurrentThreadId());
      threads_.push_back(worker);
    }
  }
  return 0;
}

int CThreadManager::Stop() {
  const uint32_t self = qz::CurrentThreadId();
  for (CThreadImp* worker : threads_) {
    if (worker->ThreadId() == self) return -1;
  }
  while (!threads_.empty()) {
    CThreadImp* worker = threads_.front();
    threads_.pop_front();
    if (worker->Stop() && worker->Drive() != nullptr) worker->Drive()->OnThreadStopped(self);
    delete worker;
  }
  return 0;
}
