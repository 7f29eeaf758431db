#include "transport/TPTCPClient.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// How often a thread in a connect wait looks whether Close or destruction
// abandoned the attempt: the longest it may keep waiting after that.
const int kConnectWaitSliceMs = 10;

// Holds a reference on a transport's lock for a scope, so that a waiter
// that unlocks last never touches a lock the destroyed transport let go.
class LockHold {
 public:
  explicit LockHold(CNewMutex* lock) : lock_(lock) { lock_->AddRef(); }
  ~LockHold() { lock_->Release(); }
  LockHold(const LockHold&) = delete;
  LockHold& operator=(const LockHold&) = delete;

 private:
  CNewMutex* lock_;
};

int Abandoned() {
  qz::SetLastSocketError(qz::kErrConnAborted);
  return kTPErrFailed;
}

}  // namespace

TPTCPClient::TPTCPClient(ITPListener* listener, CNewMutex* lock)
    : ITPObject(listener),
      maxQueuedRows_(0),
      connecting_(false),
      connectSocket_(qz::kInvalidSocket),
      connectDeadline_(0),
      addressDeadline_(0),
      connectAddrs_(),
      nextAddress_(0),
      connectAttempt_(0) {
  lock_ = lock != nullptr ? lock : new CNullMutex;
  lock_->AddRef();
}

TPTCPClient::~TPTCPClient() {
  {
    TPLockGuard guard(lock_);
    AbandonConnect();
    CloseSocket();
    // A thread in a connect wait sees the attempt gone within one slice and
    // then touches this object once more: let it leave first.
    while (!connectWaits_.empty()) {
      guard.Unlock();
      qz::SleepMs(1);
      guard.Relock();
    }
  }
  lock_->Release();
  lock_ = nullptr;
}

int TPTCPClient::CloseSocket() {
  int result = 0;
  if (socket_ != qz::kInvalidSocket) {
    result = qz::SocketClose(socket_);
    socket_ = qz::kInvalidSocket;
  }
  ReleaseRows(&sendQueue_);
  return result;
}

int TPTCPClient::FailConnect(qz::Socket s, int result) {
  // Closing must not overwrite the error that tells why the connect failed.
  const int err = qz::LastSocketError();
  if (s != qz::kInvalidSocket) qz::SocketClose(s);
  CloseSocket();
  qz::SetLastSocketError(err);
  return result;
}

void TPTCPClient::AbandonConnect() {
  if (!connecting_) return;
  // A waiting thread still watches the socket; it closes the socket itself
  // once it sees the attempt number change. Without one it goes now.
  if (!ConnectHasWaiter() && connectSocket_ != qz::kInvalidSocket) qz::SocketClose(connectSocket_);
  connectSocket_ = qz::kInvalidSocket;
  connecting_ = false;
  connectAttempt_.fetch_add(1);
}

bool TPTCPClient::ConnectHasWaiter() const {
  return connecting_ && std::find(connectWaits_.begin(), connectWaits_.end(),
                                  connectAttempt_.load()) != connectWaits_.end();
}

int TPTCPClient::Connect(const char* remoteHost, int port) {
  LockHold hold(lock_);
  TPLockGuard guard(lock_);
  // One hold of the lock from the end of the lookup into the wait: no other
  // thread takes the wait over, and Close or destruction always finds this
  // thread registered as the waiter.
  int result = StartConnectLocked(&guard, remoteHost, port, WaitTimeMs());
  if (result == kConnectPending) result = WaitConnect(&guard, -1);
  return result;
}

int TPTCPClient::ConnectFrom(const char* localHost, int localPort, const char* remoteHost,
                             int remotePort) {
  if (localPort != 0) {
    // Looked up before the lock, as every lookup: see StartConnectLocked.
    const char* host = localHost;
    if (host == nullptr) {
      qz::SockAddr peer;
      int peerLen = 0;
      bool v4 = ResolveAddress(remoteHost, remotePort, &peer, &peerLen) == 0 &&
                qz::AddrFamily(&peer) == qz::kFamilyIPv4;
      host = v4 ? "0.0.0.0" : "::";
    }
    qz::SockAddr local;
    int localLen = 0;
    const int found = ResolveAddress(host, localPort, &local, &localLen);
    TPLockGuard guard(lock_);
    // As any failed connect: no socket and no queue are left over.
    if (found != 0) return FailConnect(qz::kInvalidSocket, kTPErrBind);
    localAddr_ = local;
    localAddrLen_ = localLen;
  }
  return Connect(remoteHost, remotePort);
}

int TPTCPClient::StartConnect(const char* remoteHost, int port) {
  LockHold hold(lock_);
  TPLockGuard guard(lock_);
  return StartConnectLocked(&guard, remoteHost, port, WaitTimeMs());
}

int TPTCPClient::StartConnect(const char* remoteHost, int port, int waitMs) {
  LockHold hold(lock_);
  TPLockGuard guard(lock_);
  return StartConnectLocked(&guard, remoteHost, port, waitMs < 0 ? 0 : waitMs);
}

int TPTCPClient::StartConnectLocked(TPLockGuard* guard, const char* remoteHost, int port,
                                    int waitMs) {
  if (connecting_) {
    qz::SetLastSocketError(qz::kErrAlready);
    return kTPErrFailed;
  }
  // A new connection never continues the byte stream of an old one.
  if (socket_ != qz::kInvalidSocket) CloseSocket();

  // The attempt begins before its lookup, so that Close and destruction
  // abandon it while the lookup runs. The lookup runs without the lock: a
  // name may wait on the resolver for seconds, and meanwhile polls, sends,
  // timers and Close of this transport go on. This thread is the attempt's
  // waiter until it has the lock back.
  connecting_ = true;
  connectSocket_ = qz::kInvalidSocket;
  const uint32_t attempt = connectAttempt_.fetch_add(1) + 1;
  connectWaits_.push_back(attempt);
  guard->Unlock();
  qz::AddrList found;
  const int resolved = ResolveAddresses(remoteHost, port, &found);
  const int lookupError = qz::LastSocketError();
  guard->Relock();
  connectWaits_.erase(std::find(connectWaits_.begin(), connectWaits_.end(), attempt));
  // Closed meanwhile: what the lookup found is not used.
  if (connectAttempt_.load() != attempt) return Abandoned();
  if (resolved != 0) {
    connecting_ = false;
    qz::SetLastSocketError(lookupError);
    return FailConnect(qz::kInvalidSocket, kTPErrFailed);
  }
  connectAddrs_ = found;
  nextAddress_ = 0;
  connectDeadline_ = qz::TickMs() + static_cast<uint64_t>(waitMs);
  return TryNextAddress(lookupError);
}

int TPTCPClient::TryNextAddress(int lastError) {
  bool familyMismatch = false;
  while (nextAddress_ < connectAddrs_.count) {
    const int index = nextAddress_++;
    const qz::SockAddr& addr = connectAddrs_.addrs[index];
    const int addrLen = connectAddrs_.lens[index];
    // A bound local address serves its own family only.
    if (localAddrLen_ != 0 && qz::AddrFamily(&localAddr_) != qz::AddrFamily(&addr)) {
      familyMismatch = true;
      lastError = qz::kErrAfNotSupported;
      continue;
    }
    qz::Socket s = qz::SocketCreateTcp(qz::AddrFamily(&addr));
    if (s == qz::kInvalidSocket) {
      // This family may be missing on the host; another address may do.
      lastError = qz::LastSocketError();
      continue;
    }
    if (localAddrLen_ != 0 && qz::SocketBind(s, &localAddr_, localAddrLen_) != 0) {
      connecting_ = false;
      return FailConnect(s, kTPErrBind);
    }
    if (qz::SocketSetNonBlocking(s, true) != 0) {
      connecting_ = false;
      return FailConnect(s, kTPErrNonBlocking);
    }
    if (noDelay_ == 1) qz::SocketSetNoDelay(s, true);
    if (recvBufSize_ > 0) qz::SocketSetRecvBuffer(s, recvBufSize_);
    if (sendBufSize_ > 0) qz::SocketSetSendBuffer(s, sendBufSize_);
    // The address tried last: once connected, the peer's.
    remoteAddr_ = addr;
    remoteAddrLen_ = addrLen;

    if (qz::SocketConnect(s, &addr, addrLen) == 0) {
      connecting_ = false;
      socket_ = s;
      for (DataRow* row : sendQueue_) row->socket = s;
      return s;
    }
    const int err = qz::LastSocketError();
    if (err != qz::kErrInProgress && err != qz::kErrWouldBlock) {
      // Refused (or failed) at once: no wait could make it succeed.
      lastError = err;
      qz::SocketClose(s);
      continue;
    }
    // Each address left gets an equal share of the time left, so one that
    // never answers leaves the later ones their turn; time an address does
    // not use (a quick refusal) goes to those after it.
    const uint64_t now = qz::TickMs();
    const uint64_t left = connectDeadline_ > now ? connectDeadline_ - now : 0;
    const uint64_t addressesLeft = static_cast<uint64_t>(connectAddrs_.count - index);
    connectSocket_ = s;
    addressDeadline_ = now + left / addressesLeft;
    return kConnectPending;
  }
  connecting_ = false;
  qz::SetLastSocketError(lastError);
  return FailConnect(qz::kInvalidSocket, familyMismatch && lastError == qz::kErrAfNotSupported
                                             ? kTPErrBind
                                             : kTPErrFailed);
}

bool TPTCPClient::IsConnecting() {
  TPLockGuard guard(lock_);
  return connecting_;
}

int TPTCPClient::FinishConnect(int maxWaitMs) {
  LockHold hold(lock_);
  TPLockGuard guard(lock_);
  return WaitConnect(&guard, maxWaitMs);
}

int TPTCPClient::WaitConnect(TPLockGuard* guard, int maxWaitMs) {
  const uint64_t start = qz::TickMs();
  const uint64_t limit = maxWaitMs >= 0 ? start + static_cast<uint64_t>(maxWaitMs) : UINT64_MAX;
  for (;;) {
    if (!connecting_) return socket_ != qz::kInvalidSocket ? socket_ : kTPErrFailed;
    if (ConnectHasWaiter()) return kConnectPending;
    const uint64_t end = addressDeadline_ < limit ? addressDeadline_ : limit;
    qz::PollItem item{connectSocket_, static_cast<short>(qz::kPollRead | qz::kPollWrite), 0};
    int n = 0;
    if (end <= qz::TickMs()) {
      // A zero wait keeps the lock: nothing can abandon the attempt meanwhile.
      n = qz::SocketPoll(&item, 1, 0);
    } else {
      // Wait without the lock so that polls, sends and timers of this
      // transport go on meanwhile. Close and destruction abandon the attempt
      // by changing its number and leave the socket to this thread, which
      // notices within one slice.
      const uint32_t attempt = connectAttempt_.load();
      connectWaits_.push_back(attempt);
      guard->Unlock();
      for (;;) {
        const uint64_t now = qz::TickMs();
        const uint64_t left = end > now ? end - now : 0;
        n = qz::SocketPoll(&item, 1, left < kConnectWaitSliceMs ? static_cast<int>(left)
                                                                : kConnectWaitSliceMs);
        if (n != 0 || connectAttempt_.load() != attempt || qz::TickMs() >= end) break;
      }
      guard->Relock();
      connectWaits_.erase(std::find(connectWaits_.begin(), connectWaits_.end(), attempt));
      if (connectAttempt_.load() != attempt) {
        qz::SocketClose(item.socket);
        return Abandoned();
      }
    }
    int result;
    if (n < 0) {
      result = CompleteConnect(qz::kPollError, false);
    } else if (n == 0) {
      if (qz::TickMs() < addressDeadline_) return kConnectPending;
      result = CompleteConnect(0, true);
    } else {
      result = CompleteConnect(item.ready, false);
    }
    // Pending again: the next address of the name is under way.
    if (result != kConnectPending || qz::TickMs() >= limit) return result;
  }
}

int TPTCPClient::CompleteConnect(short ready, bool timedOut) {
  qz::Socket s = connectSocket_;
  bool ok = false;
  int err = 0;
  if (!timedOut && (ready & qz::kPollError) == 0) {
    err = qz::SocketPendingError(s);
    if (err == 0) {
      if (ready & qz::kPollWrite) {
        ok = true;
      } else if (ready & qz::kPollRead) {
        char byte;
        ok = qz::SocketRecv(s, &byte, 1, true) == 1;
      }
    }
  } else if (!timedOut) {
    err = qz::SocketPendingError(s);
  }
  connectSocket_ = qz::kInvalidSocket;
  if (ok) {
    connecting_ = false;
    socket_ = s;
    for (DataRow* row : sendQueue_) row->socket = s;
    return s;
  }
  qz::SocketClose(s);
  // This address failed; the name's next one, if any, is tried now.
  return TryNextAddress(timedOut ? qz::kErrTimedOut : err);
}

int TPTCPClient::Send(uint32_t connectionId, const char* data, int length) {
  if (!RowArgumentsValid(data, length)) return kTPErrFailed;
  TPLockGuard guard(lock_);
  if (maxQueuedRows_ >= 1 && static_cast<int>(sendQueue_.size()) >= maxQueuedRows_) {
    return kTPErrFailed;
  }
  DataRow* row = NewRow(connectionId, data, length, socket_);
  sendQueue_.push_back(row);
  return static_cast<int>(row->rowId);
}

int TPTCPClient::Close() {
  TPLockGuard guard(lock_);
  AbandonConnect();
  return CloseSocket();
}

int TPTCPClient::RawSend(uint32_t, const char* data, int length) {
  if (socket_ == qz::kInvalidSocket) return kTPErrFailed;
  if (length <= 0 || data == nullptr) return 0;
  return qz::SocketSend(socket_, data, length);
}

void TPTCPClient::AddWaitItems(std::vector<qz::PollItem>* items) {
  if (items == nullptr) return;
  TPLockGuard guard(lock_);
  if (connecting_) {
    // A thread waiting in FinishConnect completes the attempt itself.
    if (!ConnectHasWaiter() && connectSocket_ != qz::kInvalidSocket) {
      items->push_back(
          qz::PollItem{connectSocket_, static_cast<short>(qz::kPollRead | qz::kPollWrite), 0});
    }
    return;
  }
  if (socket_ == qz::kInvalidSocket) return;
  short wanted = qz::kPollRead;
  if (!sendQueue_.empty()) wanted |= qz::kPollWrite;
  items->push_back(qz::PollItem{socket_, wanted, 0});
}

int TPTCPClient::SetMaxQueuedRows(int count) {
  TPLockGuard guard(lock_);
  maxQueuedRows_ = count;
  return 0;
}

TPTCPClient::ReadOutcome TPTCPClient::ReadOnce(TPLockGuard* guard) {
  char block[kTPChunkSize];
  int n = qz::SocketRecv(socket_, block, recvChunkSize_, false);
  if (n > 0) {
    bytesReceived_.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
    if (listener_ != nullptr) {
      listener_->onData(transportId_, static_cast<uint32_t>(socket_), block, n);
    }
    return kReadData;
  }
  if (n < 0 && qz::IsTransientSocketError(qz::LastSocketError())) return kReadNothing;
  // End of stream or a broken connection. The socket goes first, so a
  // listener that reconnects from onClose gets a fresh one that nothing
  // here closes afterwards.
  qz::Socket gone = socket_;
  CloseSocket();
  if (listener_ != nullptr) {
    guard->Unlock();
    listener_->onClose(transportId_, static_cast<uint32_t>(gone));
    guard->Relock();
  }
  return kReadClosed;
}

int TPTCPClient::WriteRows(int maxRows) {
  int tried = 0;
  while (!sendQueue_.empty() && (maxRows < 0 || tried < maxRows)) {
    DataRow* row = sendQueue_.front();
    int chunk = row->remaining < kTPChunkSize ? row->remaining : kTPChunkSize;
    int n = RawSend(row->connectionId, row->data, chunk);
    ++tried;
    if (n < 0) break;  // would-block or an error: the row waits for the next round
    if (n < row->remaining) {
      row->inProgress = 1;
      int answer = 0;
      if (listener_ != nullptr) {
        // Our own reference keeps the row from being recycled should the
        // listener drop the queue from inside the call.
        row->AddRef();
        answer = listener_->onSendResult(transportId_, row->connectionId,
                                         static_cast<int>(row->rowId), n);
      }
      bool stillQueued = !sendQueue_.empty() && sendQueue_.front() == row;
      if (answer == 1) {
        ReleaseRows(&sendQueue_);
      } else if (stillQueued) {
        // The bytes are on the wire whatever the answer (also an unknown
        // one): never send them again.
        row->remaining -= n;
        row->data += n;
      }
      if (listener_ != nullptr) row->Release();
      break;
    }
    // Complete: take the row out before reporting, so the listener sees a
    // consistent queue if it calls back in.
    sendQueue_.pop_front();
    if (listener_ != nullptr) {
      listener_->onSendResult(transportId_, row->connectionId, static_cast<int>(row->rowId), 0);
    }
    row->Release();
  }
  return tried;
}

void TPTCPClient::ReportQueueSize() {
  if (queueNotifyStep_ <= 0 || listener_ == nullptr) return;
  int queued = static_cast<int>(sendQueue_.size());
  if (std::abs(queued - lastNotifiedQueueSize_) > queueNotifyStep_) {
    listener_->onQueueChanged(transportId_, 0, 0, queued);
    lastNotifiedQueueSize_ = queued;
  }
}

int TPTCPClient::Poll() {
  TPLockGuard guard(lock_);
  if (connecting_) {
    // A connect nobody waits for is finished here, with a zero wait.
    int result = 1;
    if (!ConnectHasWaiter() && WaitConnect(&guard, 0) != kConnectPending) result = 0;
    guard.Unlock();
    ProcessTimers();
    return result;
  }
  if (socket_ == qz::kInvalidSocket) {
    guard.Unlock();
    ProcessTimers();
    return -1;
  }
  short wanted = qz::kPollRead;
  if (!sendQueue_.empty()) wanted |= qz::kPollWrite;
  qz::PollItem item{socket_, wanted, 0};
  const int n = qz::SocketPoll(&item, 1, WaitTimeMs());
  if (n < 0) {
    ReportQueueSize();
    guard.Unlock();
    ProcessTimers();
    return -1;
  }
  const short ready = n == 0 ? 0 : item.ready;
  return ServeReady(&guard, ready, (ready & qz::kPollWrite) != 0);
}

int TPTCPClient::Serve(short ready) {
  TPLockGuard guard(lock_);
  if (connecting_ || socket_ == qz::kInvalidSocket) {
    guard.Unlock();
    return Poll();
  }
  // Rows queued after the caller's wait read this socket's items show no
  // write interest in `ready`; trying costs one send that a full socket
  // refuses.
  return ServeReady(&guard, ready, true);
}

int TPTCPClient::ServeReady(TPLockGuard* guard, short ready, bool write) {
  if (ready & (qz::kPollRead | qz::kPollError)) {
    if (ReadOnce(guard) == kReadClosed) {
      guard->Unlock();
      ProcessTimers();
      return 0;
    }
  }
  if (write && socket_ != qz::kInvalidSocket && !sendQueue_.empty()) {
    WriteRows(static_cast<int>(sendQueue_.size()));
  }
  ReportQueueSize();
  guard->Unlock();
  ProcessTimers();
  return ready != 0 ? 0 : 1;
}

int TPTCPClient::OnSelect(int* readyCount, qz::SocketSet* readSet, qz::SocketSet* writeSet,
                          int* closed) {
  TPLockGuard guard(lock_);
  if (socket_ == qz::kInvalidSocket || readyCount == nullptr || *readyCount < 1) return 0;
  bool readable = qz::SocketSetHas(readSet, socket_);
  bool writable = false;
  if (readable) --*readyCount;
  if (*readyCount > 0 && qz::SocketSetHas(writeSet, socket_)) {
    writable = true;
    --*readyCount;
  }
  int events = 0;
  if (readable) {
    ++events;
    if (ReadOnce(&guard) == kReadClosed) {
      if (closed != nullptr) *closed = 1;
      return 1;
    }
  }
  if (writable && !sendQueue_.empty()) events += WriteRows(-1);
  return events;
}
