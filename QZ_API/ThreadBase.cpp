// Thread objects over the OS layer's threads.
#include "QZ_API/ThreadBase.h"

#include "QZ_API/IThreadDrive.h"
#include "logging/LogFile.h"

ThreadBase::ThreadBase(int stackSize)
    : stackSize_(stackSize), state_(kIdle), handle_(nullptr), threadId_(0) {}

ThreadBase::~ThreadBase() {
  if (state_.load() == kIdle) return;
  const bool own = qz::CurrentThreadId() == threadId_;
  AskStop(own);
  // On the object's own thread there is nothing to wait for; the handle is
  // released and the ending thread cleans up by itself.
  Reap(!own);
}

void ThreadBase::AskStop(bool own) {
  if (own) {
    // Only a running thread becomes stopping: a stop another thread waits
    // for must stay one.
    int running = kRunning;
    state_.compare_exchange_strong(running, kStopping);
  } else {
    state_.store(kStoppingAwaited);
  }
}

void ThreadBase::Reap(bool wait) {
  if (handle_ != nullptr) {
    if (wait) qz::ThreadWait(handle_);
    qz::ThreadClose(handle_);
  }
  handle_ = nullptr;
  threadId_ = 0;
  state_.store(kIdle);
}

bool ThreadBase::Start() {
  int state = state_.load();
  if (state == kRunning) return true;
  if (state != kIdle) {
    if (qz::CurrentThreadId() == threadId_) {
      // Still inside the body: cancel a stop the thread asked for itself,
      // the loop goes on. One that another thread waits for stands.
      int stopping = kStopping;
      state_.compare_exchange_strong(stopping, kRunning);
      return true;
    }
    Reap(true);
  }

  state_.store(kRunning);
  // ThreadCreate stores the handle and the id before the body runs, so a
  // Stop from inside the first Run already sees its own id.
  int err = qz::ThreadCreate(stackSize_, &ThreadBase::ThreadProc, this, &handle_, &threadId_);
  if (err != 0) {
    LogFile::Global().Print(__FILE__, __LINE__, 3, "_beginthreadex failed, errno %d", err);
    state_.store(kIdle);
    return false;
  }
  return true;
}

bool ThreadBase::Stop() {
  if (state_.load() == kIdle) return true;
  const bool own = qz::CurrentThreadId() == threadId_;
  AskStop(own);
  if (own) return false;
  Reap(true);
  return true;
}

uint32_t ThreadBase::ThreadProc(void* arg) {
  ThreadBase* self = static_cast<ThreadBase*>(arg);
  if (self == nullptr) return 0;
  while (self->state_.load() == kRunning) {
    if (self->Run() < 0) {
      int running = kRunning;
      self->state_.compare_exchange_strong(running, kStopping);
      break;
    }
  }
  return 0;
}

CThreadImp::CThreadImp(IThreadDrive* drive, int stackSize)
    : ThreadBase(stackSize), drive_(drive) {}

CThreadImp::~CThreadImp() { Stop(); }

int CThreadImp::Run() {
  if (drive_ == nullptr) return -1;
  if (drive_->Drive(qz::CurrentThreadId()) != 0) qz::SleepMs(5);
  return 0;
}
