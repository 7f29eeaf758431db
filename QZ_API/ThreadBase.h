// ThreadBase: a thread object that calls its virtual Run over and over
// until it is told to stop or Run asks to end. CThreadImp is the worker
// that the worker-thread manager starts for each drive.
//
// State: 0 idle, 1 running, 2 stopping. Start, Stop and destruction are
// called from a controlling thread; Stop may also be called from the
// object's own thread (inside Run), which only asks the thread to end
// after the current Run. A subclass must stop the thread in its own
// destructor: by the time ~ThreadBase runs, Run is gone.
#ifndef QZ_API_THREADBASE_H
#define QZ_API_THREADBASE_H

#include <atomic>
#include <cstdint>

#include "QZ_API/QZ_OS.h"

class IThreadDrive;

class ThreadBase {
 public:
  enum State { kIdle = 0, kRunning = 1, kStopping = 2 };

  // stackSize 0 takes the platform default.
  explicit ThreadBase(int stackSize = 0);
  virtual ~ThreadBase();
  ThreadBase(const ThreadBase&) = delete;
  ThreadBase& operator=(const ThreadBase&) = delete;

  // True when a thread runs for the object (a running object is left as it
  // is), false when creating the thread failed (logged in the runtime's
  // daily log; the object stays idle). A thread that is ending (after Run
  // returned a negative value or Stop was called on it) is waited for and
  // a new one started. Called on the object's own thread while it is
  // ending, a stop the thread asked for itself is cancelled and the thread
  // goes on; a Stop another thread waits in is left to end it.
  virtual bool Start();
  // True when no thread is left (waits without time limit for it to end).
  // False when called on the object's own thread: the thread ends by itself
  // after the current Run.
  virtual bool Stop();
  // The work of one pass; a negative result ends the thread.
  virtual int Run() = 0;

  int State() const {
    int state = state_.load();
    return state == kStoppingAwaited ? kStopping : state;
  }
  uint32_t ThreadId() const { return threadId_; }
  int StackSize() const { return stackSize_; }
  // Takes effect at the next Start.
  void SetStackSize(int size) { stackSize_ = size; }

 protected:
  // The thread's entry; its argument is the object. Exit code always 0.
  static uint32_t ThreadProc(void* arg);

 private:
  // Stopping while another thread's Stop (or destruction) waits for the
  // body to end; reported as kStopping. Kept apart so that a Start on the
  // object's own thread cannot cancel it.
  static constexpr int kStoppingAwaited = 3;

  // Marks the thread stopping: asked on its own thread (`own`), a running
  // thread becomes kStopping; asked from another thread, kStoppingAwaited.
  void AskStop(bool own);
  // Waits for the thread (unless it is the calling one), closes the handle
  // and resets the fields to idle.
  void Reap(bool wait);

  int stackSize_;
  std::atomic<int> state_;
  // Written only while no thread runs for the object (or by ThreadCreate
  // before the body starts); read by the body through Stop.
  qz::ThreadHandle* handle_;
  uint32_t threadId_;
};

// The worker of one drive: each Run calls the drive once and sleeps 5 ms
// after a call that reports nothing done.
class CThreadImp : public ThreadBase {
 public:
  explicit CThreadImp(IThreadDrive* drive = nullptr, int stackSize = 0);
  ~CThreadImp() override;

  // Ends the thread (-1) when there is no drive.
  int Run() override;

  IThreadDrive* Drive() const { return drive_; }

 private:
  IThreadDrive* drive_;  // not owned
};

#endif  // QZ_API_THREADBASE_H
