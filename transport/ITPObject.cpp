#include "transport/ITPObject.h"

#include <cstring>
#include <vector>

ITPObject::ITPObject(ITPListener* listener)
    : socket_(qz::kInvalidSocket),
      remoteAddrLen_(0),
      timerIdCounter_(0),
      rowIdCounter_(0),
      localAddrLen_(0),
      listener_(listener),
      lock_(nullptr),
      transportId_(1),
      noDelay_(0),
      recvBufSize_(65536),
      sendBufSize_(65536),
      recvChunkSize_(kTPChunkSize),
      waitSeconds_(0),
      waitMicroseconds_(1),
      queueNotifyStep_(0),
      lastNotifiedQueueSize_(0) {
  std::memset(&remoteAddr_, 0, sizeof(remoteAddr_));
  std::memset(&localAddr_, 0, sizeof(localAddr_));
}

ITPObject::~ITPObject() {
  ReleaseRows(&sendQueue_);
  for (auto& t : timers_) delete t.second;
  timers_.clear();
  // rowPool_ is destroyed after this body, once every row is back in it.
}

int ITPObject::CloseConnection(uint32_t) { return kTPErrNotSupported; }
int ITPObject::Listen(const char*, int) { return kTPErrNotSupported; }
int ITPObject::ConnectFrom(const char*, int, const char*, int) { return kTPErrNotSupported; }
int ITPObject::Connect(const char*, int) { return kTPErrNotSupported; }
int ITPObject::Close() { return 0; }

SendQueue* ITPObject::GetSendQueue(uint32_t) { return &sendQueue_; }

int ITPObject::ClearSendQueue() {
  TPLockGuard guard(lock_);
  ClearQueueKeepingStarted(&sendQueue_);
  return 0;
}

int ITPObject::FillFdSets(qz::Socket* maxSocket, qz::SocketSet* readSet, qz::SocketSet* writeSet) {
  if (socket_ == qz::kInvalidSocket) return 0;
  qz::SocketSetAdd(readSet, socket_);
  qz::SocketSetAdd(writeSet, socket_);
  if (maxSocket != nullptr && socket_ > *maxSocket) *maxSocket = socket_;
  return 0;
}

int ITPObject::OnSelect(int* readyCount, qz::SocketSet* readSet, qz::SocketSet* writeSet, int*) {
  if (socket_ == qz::kInvalidSocket || readyCount == nullptr || *readyCount < 1) return 0;
  if (qz::SocketSetHas(readSet, socket_)) --*readyCount;
  if (*readyCount >= 1 && qz::SocketSetHas(writeSet, socket_)) --*readyCount;
  return 0;
}

int ITPObject::Serve(short) { return Poll(); }

void ITPObject::AddWaitItems(std::vector<qz::PollItem>* items) {
  if (items == nullptr || lock_ == nullptr) return;
  TPLockGuard guard(lock_);
  if (socket_ != qz::kInvalidSocket) items->push_back(qz::PollItem{socket_, qz::kPollRead, 0});
}

// ---- Timers -----------------------------------------------------------------

int ITPObject::SetTimer(int periodMs, int firstDelayMs, uint32_t param) {
  if (periodMs < 0 || firstDelayMs < 0) return -1;
  TPLockGuard guard(lock_);
  // After the wrap an id may still belong to a long-lived timer; skip it so
  // that a new timer never replaces (and leaks) a running one.
  int32_t id = timerIdCounter_;
  for (;;) {
    ++id;
    if (id >= kTPIdWrap) id = 1;
    if (timers_.find(id) == timers_.end()) break;
  }
  timerIdCounter_ = id;
  TransportTimer* t = new TransportTimer;
  t->firstDelay = firstDelayMs;
  t->period = periodMs;
  t->repeat = 1;
  t->param = param;
  t->created = qz::TickMs();
  t->lastFired = 0;
  timers_[id] = t;
  return id;
}

int ITPObject::KillTimer(int timerId) {
  TPLockGuard guard(lock_);
  auto it = timers_.find(timerId);
  if (it == timers_.end()) return -1;
  delete it->second;
  timers_.erase(it);
  return 0;
}

int ITPObject::ProcessTimers() {
  if (listener_ == nullptr) return 0;
  struct Due {
    int32_t id;
    uint32_t param;
  };
  std::vector<Due> due;
  {
    TPLockGuard guard(lock_);
    // Read under the lock: a timer another thread set between an earlier
    // reading and the lock would look created in the future, and the
    // unsigned difference would make it due at once.
    uint64_t now = qz::TickMs();
    for (auto it = timers_.begin(); it != timers_.end();) {
      TransportTimer* t = it->second;
      bool isDue = t->lastFired == 0 ? now - t->created >= static_cast<uint64_t>(t->firstDelay)
                                     : now - t->lastFired >= static_cast<uint64_t>(t->period);
      if (!isDue) {
        ++it;
        continue;
      }
      due.push_back(Due{it->first, t->param});
      if (t->repeat != 0) {
        // 0 means "not fired yet"; a clock reading of 0 must not look so.
        t->lastFired = now != 0 ? now : 1;
        ++it;
      } else {
        delete t;
        it = timers_.erase(it);
      }
    }
  }
  for (const Due& d : due) {
    if (listener_->onTimer(d.id, d.param) == 1) KillTimer(d.id);
  }
  return 0;
}

int ITPObject::NextTimerDueMs() {
  if (listener_ == nullptr || lock_ == nullptr) return -1;
  TPLockGuard guard(lock_);
  // Read under the lock: a timer set meanwhile must not look created later than now.
  uint64_t now = qz::TickMs();
  int64_t next = -1;
  for (const auto& entry : timers_) {
    const TransportTimer* t = entry.second;
    // The same due rule as ProcessTimers.
    uint64_t from = t->lastFired == 0 ? t->created : t->lastFired;
    uint64_t after = static_cast<uint64_t>(t->lastFired == 0 ? t->firstDelay : t->period);
    uint64_t passed = now - from;
    int64_t left = passed >= after ? 0 : static_cast<int64_t>(after - passed);
    if (next < 0 || left < next) next = left;
    if (next == 0) break;
  }
  return next > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(next);
}

// ---- Addresses and settings ----------------------------------------------------

int ITPObject::ResolveAddress(const char* host, int port, qz::SockAddr* addr, int* addrLen) {
  qz::SockAddr found;
  int foundLen = 0;
  if (qz::AddrLookup(host, &found, &foundLen) != 0) return -1;
  qz::AddrSetPort(&found, port);
  *addr = found;
  *addrLen = foundLen;
  return 0;
}

int ITPObject::ResolveAddresses(const char* host, int port, qz::AddrList* list) {
  if (qz::AddrLookupAll(host, list) != 0) return -1;
  for (int i = 0; i < list->count; ++i) qz::AddrSetPort(&list->addrs[i], port);
  return 0;
}

void ITPObject::SetWaitTime(int seconds, int microseconds) {
  if (seconds < 0 || microseconds < 0) return;
  TPLockGuard guard(lock_);
  waitSeconds_ = seconds;
  waitMicroseconds_ = microseconds;
}

void ITPObject::GetWaitTime(int* seconds, int* microseconds) {
  TPLockGuard guard(lock_);
  if (seconds != nullptr) *seconds = waitSeconds_;
  if (microseconds != nullptr) *microseconds = waitMicroseconds_;
}

void ITPObject::SetTransportId(int id) {
  TPLockGuard guard(lock_);
  transportId_ = id;
}

void ITPObject::SetNoDelay(int on) {
  TPLockGuard guard(lock_);
  noDelay_ = on;
}

void ITPObject::SetBufferSizes(int recvBufSize, int sendBufSize) {
  TPLockGuard guard(lock_);
  recvBufSize_ = recvBufSize;
  sendBufSize_ = sendBufSize;
}

void ITPObject::SetRecvChunkSize(int bytes) {
  TPLockGuard guard(lock_);
  recvChunkSize_ = bytes < 1 ? 1 : (bytes > kTPChunkSize ? kTPChunkSize : bytes);
}

void ITPObject::SetQueueNotifyStep(int step) {
  TPLockGuard guard(lock_);
  queueNotifyStep_ = step < 0 ? 0 : step;
}

void ITPObject::Lock() { lock_->Lock(); }
void ITPObject::Unlock() { lock_->Unlock(); }

qz::Socket ITPObject::GetSocket() {
  TPLockGuard guard(lock_);
  return socket_;
}

int ITPObject::GetRemoteAddrText(char* buf, size_t size) {
  TPLockGuard guard(lock_);
  return qz::AddrToNumericHost(&remoteAddr_, remoteAddrLen_, buf, size);
}

// ---- Helpers for the subclasses --------------------------------------------------

int ITPObject::WaitTimeMs() const {
  // Whole milliseconds; a wait below 1 ms (the initial 1 us) is a zero wait.
  int64_t ms = static_cast<int64_t>(waitSeconds_) * 1000 + waitMicroseconds_ / 1000;
  if (ms > 0x7FFFFFFF) ms = 0x7FFFFFFF;
  return static_cast<int>(ms);
}

bool ITPObject::RowArgumentsValid(const char* data, int length) {
  if (length >= 0 && (data != nullptr || length == 0)) return true;
  qz::SetLastSocketError(qz::kErrFault);
  return false;
}

int32_t ITPObject::NextRowId() {
  ++rowIdCounter_;
  if (rowIdCounter_ >= kTPIdWrap) rowIdCounter_ = 1;
  return rowIdCounter_;
}

DataRow* ITPObject::NewRow(uint32_t connectionId, const char* data, int length, qz::Socket sock) {
  DataRow* row = rowPool_.Get();
  row->AddRef();
  row->inProgress = 0;
  row->connectionId = connectionId;
  row->data = data;
  row->remaining = length;
  row->socket = sock;
  row->rowId = static_cast<uint32_t>(NextRowId());
  return row;
}

void ITPObject::ReleaseRows(SendQueue* queue) {
  while (!queue->empty()) {
    DataRow* row = queue->front();
    queue->pop_front();
    row->Release();
  }
}

void ITPObject::ClearQueueKeepingStarted(SendQueue* queue) {
  SendQueue kept;
  for (DataRow* row : *queue) {
    if (row->inProgress != 0) {
      kept.push_back(row);
    } else {
      row->Release();
    }
  }
  queue->swap(kept);
}
