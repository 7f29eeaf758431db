// TPTCPServer: a listening socket and the connections it accepts.
//
// Each accepted connection gets an id unique in the process (1, 2, ...
// across all servers) and its own send queue. Poll accepts at most one
// connection, reads every readable connection, writes the queues and fires
// due timers; at most one connection ends per poll. A connection ended by
// its peer is reported once through onClose and closed at the next poll;
// CloseConnection closes one at the next poll without a report.
#ifndef TRANSPORT_TPTCPSERVER_H
#define TRANSPORT_TPTCPSERVER_H

#include <atomic>
#include <vector>

#include "transport/ITPObject.h"

class TPTCPServer : public ITPObject {
 public:
  static const int kBacklog = 7;

  // Takes a reference on `lock`; a null lock means a CNullMutex.
  TPTCPServer(ITPListener* listener, CNewMutex* lock);
  ~TPTCPServer() override;

  // Listens on localHost (null: "0.0.0.0") and port (0: any; read it back
  // with qz::SocketLocalPort(GetSocket())). Returns the listening socket,
  // -1 when the lookup, binding or listening failed (no listening socket is
  // left), -103 when non-blocking mode failed.
  int Listen(const char* localHost, int port) override;
  // Returns the row id, -102 for an id without a connection, -1 when its
  // queue is full or for a negative length or null data.
  int Send(uint32_t connectionId, const char* data, int length) override;
  // Queues the id; the connection is closed at the start of the next Poll
  // without a report. Takes only the pending lock, so it may be called from
  // any callback. Returns 0.
  int CloseConnection(uint32_t connectionId) override;
  // Closes every connection and the listening socket, drops every queue.
  int Close() override;
  int Poll() override;
  SendQueue* GetSendQueue(uint32_t connectionId) override;
  int ClearSendQueue() override;
  // Bytes accepted, 0 for nothing to send, -102 for an unknown connection,
  // -1 on a socket error. Callers hold the lock.
  int RawSend(uint32_t connectionId, const char* data, int length) override;
  int FillFdSets(qz::Socket* maxSocket, qz::SocketSet* readSet, qz::SocketSet* writeSet) override;
  int OnSelect(int* readyCount, qz::SocketSet* readSet, qz::SocketSet* writeSet,
               int* closed) override;
  // The listening socket and every connection (for writing too while its
  // queue holds rows). Any thread.
  void AddWaitItems(std::vector<qz::PollItem>* items) override;
  int SetMaxQueuedRows(int count);

  // Number of live connections (taken under the lock).
  int ConnectionCount();

 private:
  void CloseConnectionNow(uint32_t connectionId);
  void ProcessQueuedCloses();
  void CloseAllConnections();
  // Accepts one connection; caller holds the lock (released around
  // onConnect through the guard).
  void AcceptOne(TPLockGuard* guard);
  // Reads one chunk of a connection. Returns false when it ended (reported
  // through onClose outside the lock).
  bool ReadConnection(uint32_t connectionId, TPLockGuard* guard, bool* served);
  // Writes the rows of one connection's queue (at most maxRows, negative: no
  // bound). Returns the rows completed.
  int WriteQueue(uint32_t connectionId, SendQueue* queue, int maxRows, int* tried);
  int QueuedTotal() const;

  std::unordered_map<uint32_t, TPConnection*> connections_;
  // Send queue of each connection, keyed by connection id (not by socket,
  // so a reused descriptor never inherits another connection's rows).
  std::unordered_map<uint32_t, SendQueue*> connectionQueues_;
  int32_t maxQueuedRows_;
  std::vector<uint32_t> pendingCloses_;
  QZ_Mutex pendingLock_;
};

// The process-wide source of connection ids (first id 1).
uint32_t NextConnectionId();

#endif  // TRANSPORT_TPTCPSERVER_H
