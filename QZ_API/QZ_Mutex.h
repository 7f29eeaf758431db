// Locks of the runtime.
//
// QZ_Mutex: a plain re-entrant critical section, used as a member or a
// process-wide static and taken through QZ_Guard.
// CNewMutex: a reference-counted lock behind a virtual interface; a
// transport is handed one at construction (CThreadMutex locks for real,
// CNullMutex does nothing, for single-threaded use).
#ifndef QZ_API_QZ_MUTEX_H
#define QZ_API_QZ_MUTEX_H

#include "QZ_API/QZ_IAddRefAble.h"
#include "QZ_API/QZ_OS.h"

class QZ_Mutex {
 public:
  QZ_Mutex() : deleted_(0) { qz::CsInit(&cs_); }
  ~QZ_Mutex() { Destroy(); }
  QZ_Mutex(const QZ_Mutex&) = delete;
  QZ_Mutex& operator=(const QZ_Mutex&) = delete;

  void Lock() { qz::CsEnter(&cs_); }
  void Unlock() { qz::CsLeave(&cs_); }
  // Deleting twice is harmless: the second call does nothing.
  void Destroy() {
    if (deleted_ == 0) {
      deleted_ = 1;
      qz::CsDelete(&cs_);
    }
  }
  bool IsDeleted() const { return deleted_ != 0; }

 private:
  qz::CriticalSection cs_;
  int deleted_;
};

template <typename M>
class QZ_Guard {
 public:
  explicit QZ_Guard(M& m) : mutex_(&m), state_(0) { mutex_->Lock(); }
  explicit QZ_Guard(M* m) : mutex_(m), state_(0) { mutex_->Lock(); }
  virtual ~QZ_Guard() { Unlock(); }
  QZ_Guard(const QZ_Guard&) = delete;
  QZ_Guard& operator=(const QZ_Guard&) = delete;

  // Leaves early; the destructor then does nothing.
  void Unlock() {
    if (state_ != -1) {
      state_ = -1;
      mutex_->Unlock();
    }
  }

 private:
  M* mutex_;
  int state_;  // 0 held, -1 released
};

class CNewMutex : public QZ_IAddRefAble {
 public:
  virtual int Lock() = 0;
  virtual int Unlock() = 0;
};

class CThreadMutex : public CNewMutex {
 public:
  CThreadMutex() { qz::CsInit(&cs_); }
  ~CThreadMutex() override { qz::CsDelete(&cs_); }
  int Lock() override {
    qz::CsEnter(&cs_);
    return 0;
  }
  int Unlock() override {
    qz::CsLeave(&cs_);
    return 0;
  }

 private:
  qz::CriticalSection cs_;
};

class CNullMutex : public CNewMutex {
 public:
  int Lock() override { return 0; }
  int Unlock() override { return 0; }
};

#endif  // QZ_API_QZ_MUTEX_H
