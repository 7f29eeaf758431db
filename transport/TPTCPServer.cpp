#include "transport/TPTCPServer.h"

#include <cstdlib>
#include <cstring>


namespace {
std::atomic<uint32_t> ConnectionIdCounter(0);
}

uint32_t NextConnectionId() {
  uint32_t id = ConnectionIdCounter.fetch_add(1) + 1;
  while (id == 0) id = ConnectionIdCounter.fetch_add(1) + 1;  // 0 is never an id
  return id;
}

TPTCPServer::TPTCPServer(ITPListener* listener, CNewMutex* lock)
    : ITPObject(listener), maxQueuedRows_(0) {
  lock_ = lock != nullptr ? lock : new CNullMutex;
  lock_->AddRef();
}

TPTCPServer::~TPTCPServer() {
  Close();
  lock_->Release();
  lock_ = nullptr;
}

void TPTCPServer::CloseAllConnections() {
  for (auto& c : connections_) {
    if (c.second->socket != qz::kInvalidSocket) qz::SocketClose(c.second->socket);
    delete c.second;
  }
  connections_.clear();
  for (auto& q : connectionQueues_) {
    ReleaseRows(q.second);
    delete q.second;
  }
  connectionQueues_.clear();
}

int TPTCPServer::Listen(const char* localHost, int port) {
  // Looked up before the lock: a name may wait on the resolver, and polls
  // of this server must not wait with it.
  const char* host = localHost != nullptr ? localHost : "0.0.0.0";
  qz::SockAddr addr;
  int addrLen = 0;
  const int found = ResolveAddress(host, port, &addr, &addrLen);
  TPLockGuard guard(lock_);
  // Never bind whatever address an earlier call left behind.
  if (found != 0) return kTPErrFailed;
  remoteAddr_ = addr;
  remoteAddrLen_ = addrLen;
  if (socket_ == qz::kInvalidSocket) {
    socket_ = qz::SocketCreateTcp(qz::AddrFamily(&remoteAddr_));
    if (socket_ == qz::kInvalidSocket) return kTPErrFailed;
  }
  if (qz::SocketSetNonBlocking(socket_, true) != 0) {
    CloseAllConnections();
    qz::SocketClose(socket_);
    socket_ = qz::kInvalidSocket;
    return kTPErrNonBlocking;
  }
  if (qz::SocketBind(socket_, &remoteAddr_, remoteAddrLen_) == 0 &&
      qz::SocketListen(socket_, kBacklog) == 0) {
    if (recvBufSize_ > 0) qz::SocketSetRecvBuffer(socket_, recvBufSize_);
    if (sendBufSize_ > 0) qz::SocketSetSendBuffer(socket_, sendBufSize_);
    return socket_;
  }
  // Closing must not overwrite the error that tells why binding failed.
  const int err = qz::LastSocketError();
  CloseAllConnections();
  qz::SocketClose(socket_);
  socket_ = qz::kInvalidSocket;
  qz::SetLastSocketError(err);
  return kTPErrFailed;
}

void TPTCPServer::CloseConnectionNow(uint32_t connectionId) {
  auto it = connections_.find(connectionId);
  if (it != connections_.end()) {
    if (it->second->socket != qz::kInvalidSocket) qz::SocketClose(it->second->socket);
    delete it->second;
    connections_.erase(it);
  }
  auto q = connectionQueues_.find(connectionId);
  if (q != connectionQueues_.end()) {
    ReleaseRows(q->second);
    delete q->second;
    connectionQueues_.erase(q);
  }
}

int TPTCPServer::CloseConnection(uint32_t connectionId) {
  QZ_Guard<QZ_Mutex> guard(pendingLock_);
  pendingCloses_.push_back(connectionId);
  return 0;
}

void TPTCPServer::ProcessQueuedCloses() {
  std::vector<uint32_t> ids;
  {
    QZ_Guard<QZ_Mutex> guard(pendingLock_);
    ids.swap(pendingCloses_);
  }
  for (uint32_t id : ids) CloseConnectionNow(id);
}

int TPTCPServer::Send(uint32_t connectionId, const char* data, int length) {
  if (!RowArgumentsValid(data, length)) return kTPErrFailed;
  TPLockGuard guard(lock_);
  auto it = connections_.find(connectionId);
  if (it == connections_.end()) return kTPErrNoConnection;
  SendQueue*& queue = connectionQueues_[connectionId];
  if (queue == nullptr) {
    queue = new SendQueue;
  } else if (maxQueuedRows_ >= 1 && static_cast<int>(queue->size()) >= maxQueuedRows_) {
    return kTPErrFailed;
  }
  DataRow* row = NewRow(connectionId, data, length, it->second->socket);
  queue->push_back(row);
  return static_cast<int>(row->rowId);
}

int TPTCPServer::RawSend(uint32_t connectionId, const char* data, int length) {
  auto it = connections_.find(connectionId);
  if (it == connections_.end() || it->second->socket == qz::kInvalidSocket) {
    return kTPErrNoConnection;
  }
  if (length <= 0 || data == nullptr) return 0;
  return qz::SocketSend(it->second->socket, data, length);
}

SendQueue* TPTCPServer::GetSendQueue(uint32_t connectionId) {
  TPLockGuard guard(lock_);
  if (connections_.find(connectionId) == connections_.end()) return nullptr;
  auto q = connectionQueues_.find(connectionId);
  return q != connectionQueues_.end() ? q->second : nullptr;
}

int TPTCPServer::ClearSendQueue() {
  TPLockGuard guard(lock_);
  for (auto it = connectionQueues_.begin(); it != connectionQueues_.end();) {
    ClearQueueKeepingStarted(it->second);
    if (it->second->empty()) {
      delete it->second;
      it = connectionQueues_.erase(it);
    } else {
      ++it;
    }
  }
  return 0;
}

void TPTCPServer::AddWaitItems(std::vector<qz::PollItem>* items) {
  if (items == nullptr) return;
  TPLockGuard guard(lock_);
  if (socket_ == qz::kInvalidSocket) return;
  items->push_back(qz::PollItem{socket_, qz::kPollRead, 0});
  for (const auto& c : connections_) {
    if (c.second->socket == qz::kInvalidSocket) continue;
    short wanted = qz::kPollRead;
    auto q = connectionQueues_.find(c.first);
    if (q != connectionQueues_.end() && !q->second->empty()) wanted |= qz::kPollWrite;
    items->push_back(qz::PollItem{c.second->socket, wanted, 0});
  }
}

int TPTCPServer::SetMaxQueuedRows(int count) {
  TPLockGuard guard(lock_);
  maxQueuedRows_ = count;
  return 0;
}

int TPTCPServer::ConnectionCount() {
  TPLockGuard guard(lock_);
  return static_cast<int>(connections_.size());
}

int TPTCPServer::Close() {
  TPLockGuard guard(lock_);
  CloseAllConnections();
  int result = 0;
  if (socket_ != qz::kInvalidSocket) {
    result = qz::SocketClose(socket_);
    socket_ = qz::kInvalidSocket;
  }
  return result;
}

void TPTCPServer::AcceptOne(TPLockGuard* guard) {
  TPConnection* conn = new TPConnection;
  std::memset(&conn->peerAddr, 0, sizeof(conn->peerAddr));
  conn->peerAddrLen = static_cast<int32_t>(sizeof(conn->peerAddr));
  conn->socket = qz::SocketAccept(socket_, &conn->peerAddr, &conn->peerAddrLen);
  if (conn->socket == qz::kInvalidSocket) {
    delete conn;
    return;
  }
  conn->valid = 1;
  conn->connectionId = NextConnectionId();
  char host[46];
  int port = 0;
  if (qz::AddrToNumericHost(&conn->peerAddr, conn->peerAddrLen, host, sizeof(host)) == 0) {
    port = qz::AddrPort(&conn->peerAddr);
  } else {
    host[0] = '\0';
  }
  // Non-blocking before anyone sees it: a blocking socket would let one
  // slow peer stall every poll.
  if (listener_ == nullptr || qz::SocketSetNonBlocking(conn->socket, true) != 0) {
    qz::SocketClose(conn->socket);
    delete conn;
    return;
  }
  if (noDelay_ == 1) qz::SocketSetNoDelay(conn->socket, true);
  if (recvBufSize_ > 0) qz::SocketSetRecvBuffer(conn->socket, recvBufSize_);
  if (sendBufSize_ > 0) qz::SocketSetSendBuffer(conn->socket, sendBufSize_);

  guard->Unlock();
  int answer = listener_->onConnect(transportId_, conn->connectionId, host, port);
  guard->Relock();
  // Close may have run on another thread meanwhile; then the connection has
  // no server to belong to.
  if (answer != 0 || socket_ == qz::kInvalidSocket) {
    qz::SocketClose(conn->socket);
    delete conn;
    return;
  }
  connections_[conn->connectionId] = conn;
}

bool TPTCPServer::ReadConnection(uint32_t connectionId, TPLockGuard* guard, bool* served) {
  auto it = connections_.find(connectionId);
  if (it == connections_.end()) return true;
  char block[kTPChunkSize];
  int n = qz::SocketRecv(it->second->socket, block, recvChunkSize_, false);
  if (n > 0) {
    *served = true;
    bytesReceived_.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
    if (listener_ != nullptr) listener_->onData(transportId_, connectionId, block, n);
    return true;
  }
  if (n < 0 && qz::IsTransientSocketError(qz::LastSocketError())) return true;
  *served = true;
  if (listener_ != nullptr) {
    guard->Unlock();
    listener_->onClose(transportId_, connectionId);
    guard->Relock();
  }
  return false;
}

int TPTCPServer::WriteQueue(uint32_t connectionId, SendQueue* queue, int maxRows, int* tried) {
  int done = 0;
  int count = 0;
  auto current = [this, connectionId]() -> SendQueue* {
    auto q = connectionQueues_.find(connectionId);
    return q != connectionQueues_.end() ? q->second : nullptr;
  };
  while (queue != nullptr && !queue->empty() && (maxRows < 0 || count < maxRows)) {
    DataRow* row = queue->front();
    int chunk = row->remaining < kTPChunkSize ? row->remaining : kTPChunkSize;
    int n = RawSend(connectionId, row->data, chunk);
    ++count;
    if (n < 0) break;
    if (n < row->remaining) {
      row->inProgress = 1;
      int answer = 0;
      if (listener_ != nullptr) {
        row->AddRef();  // keeps the row from recycling during the call
        answer = listener_->onSendResult(transportId_, row->connectionId,
                                         static_cast<int>(row->rowId), n);
      }
      queue = current();
      bool stillQueued = queue != nullptr && !queue->empty() && queue->front() == row;
      if (answer == 1) {
        if (queue != nullptr) ReleaseRows(queue);
      } else if (stillQueued) {
        // Written bytes are never sent again, whatever the answer.
        row->remaining -= n;
        row->data += n;
      }
      if (listener_ != nullptr) row->Release();
      break;
    }
    queue->pop_front();
    if (listener_ != nullptr) {
      listener_->onSendResult(transportId_, row->connectionId, static_cast<int>(row->rowId), 0);
    }
    row->Release();
    ++done;
    queue = current();
  }
  if (tried != nullptr) *tried += count;
  return done;
}

int TPTCPServer::QueuedTotal() const {
  int total = 0;
  for (const auto& q : connectionQueues_) total += static_cast<int>(q.second->size());
  return total;
}

int TPTCPServer::Poll() {
  TPLockGuard guard(lock_);
  if (socket_ == qz::kInvalidSocket) {
    guard.Unlock();
    ProcessTimers();
    return -1;
  }
  ProcessQueuedCloses();

  struct Entry {
    uint32_t id;
    qz::Socket socket;
  };
  std::vector<qz::PollItem> items;
  std::vector<Entry> entries;
  items.reserve(connections_.size() + 1);
  entries.reserve(connections_.size() + 1);
  items.push_back(qz::PollItem{socket_, qz::kPollRead, 0});
  entries.push_back(Entry{0, socket_});
  for (const auto& c : connections_) {
    short wanted = qz::kPollRead;
    auto q = connectionQueues_.find(c.first);
    if (q != connectionQueues_.end() && !q->second->empty()) wanted |= qz::kPollWrite;
    items.push_back(qz::PollItem{c.second->socket, wanted, 0});
    entries.push_back(Entry{c.first, c.second->socket});
  }
  int n = qz::SocketPoll(items.data(), static_cast<int>(items.size()), WaitTimeMs());
  int result;
  if (n == 0) {
    result = 1;
  } else if (n < 0) {
    result = -1;
  } else {
    result = 0;
    if (items[0].ready != 0 && socket_ != qz::kInvalidSocket) AcceptOne(&guard);
    // Connections are looked up again by id after every callback: a
    // listener may close or clear from inside one.
    auto live = [this](const Entry& e) {
      auto it = connections_.find(e.id);
      return it != connections_.end() && it->second->socket == e.socket;
    };
    uint32_t ended = 0;
    for (size_t i = 1; i < items.size(); ++i) {
      if ((items[i].ready & (qz::kPollRead | qz::kPollError)) == 0 || !live(entries[i])) continue;
      bool served = false;
      if (!ReadConnection(entries[i].id, &guard, &served)) {
        ended = entries[i].id;
        CloseConnection(ended);  // closed at the start of the next poll
        break;  // one ended connection per poll
      }
    }
    for (size_t i = 1; i < items.size(); ++i) {
      if ((items[i].ready & qz::kPollWrite) == 0 || entries[i].id == ended || !live(entries[i])) {
        continue;
      }
      auto q = connectionQueues_.find(entries[i].id);
      if (q == connectionQueues_.end() || q->second->empty()) continue;
      WriteQueue(entries[i].id, q->second, static_cast<int>(q->second->size()), nullptr);
    }
  }
  if (queueNotifyStep_ > 0 && listener_ != nullptr) {
    int total = QueuedTotal();
    if (std::abs(total - lastNotifiedQueueSize_) > queueNotifyStep_) {
      listener_->onQueueChanged(transportId_, 0, 0, total);
      lastNotifiedQueueSize_ = total;
    }
  }
  guard.Unlock();
  ProcessTimers();
  return result;
}

int TPTCPServer::FillFdSets(qz::Socket* maxSocket, qz::SocketSet* readSet,
                            qz::SocketSet* writeSet) {
  auto add = [&](qz::Socket s) {
    if (s == qz::kInvalidSocket) return;
    qz::SocketSetAdd(readSet, s);
    qz::SocketSetAdd(writeSet, s);
    if (maxSocket != nullptr && s > *maxSocket) *maxSocket = s;
  };
  add(socket_);
  for (const auto& c : connections_) add(c.second->socket);
  return 0;
}

int TPTCPServer::OnSelect(int* readyCount, qz::SocketSet* readSet, qz::SocketSet* writeSet,
                          int* closed) {
  TPLockGuard guard(lock_);
  if (socket_ == qz::kInvalidSocket || readyCount == nullptr || *readyCount < 1) return 0;
  int events = 0;
  if (qz::SocketSetHas(readSet, socket_)) {
    --*readyCount;
    ++events;
    AcceptOne(&guard);
  }
  if (qz::SocketSetHas(writeSet, socket_) && *readyCount > 0) --*readyCount;
  std::vector<std::pair<uint32_t, qz::Socket>> snapshot;
  for (const auto& c : connections_) snapshot.emplace_back(c.first, c.second->socket);
  std::vector<uint32_t> ended;
  for (const auto& e : snapshot) {
    if (*readyCount < 1) break;
    auto it = connections_.find(e.first);
    if (it == connections_.end() || it->second->socket != e.second) continue;
    bool readable = qz::SocketSetHas(readSet, e.second);
    bool writable = qz::SocketSetHas(writeSet, e.second);
    if (readable) {
      --*readyCount;
      ++events;
      bool served = false;
      if (!ReadConnection(e.first, &guard, &served)) {
        ended.push_back(e.first);
        if (closed != nullptr) *closed = 1;
        continue;
      }
    }
    if (writable && *readyCount > 0) --*readyCount;
    if (writable) {
      auto q = connectionQueues_.find(e.first);
      if (q != connectionQueues_.end() && !q->second->empty()) {
        WriteQueue(e.first, q->second, -1, &events);
      }
    }
  }
  for (uint32_t id : ended) CloseConnectionNow(id);
  return events;
}
