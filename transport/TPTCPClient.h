// TPTCPClient: one outgoing TCP connection on a non-blocking socket.
//
// Connect waits at most the wait time (SetWaitTime) for the connection and
// returns the socket or a negative code. The wait runs without the
// transport's lock: while one thread waits in Connect, Poll on the receiver
// thread returns at once (1, nothing ready) and Send, Close and the timers
// go on working, so a slow peer never stalls other transports. Worst case a
// Connect blocks its own caller for the wait time plus the address lookup.
//
// Callers that must never block may instead call StartConnect and then
// FinishConnect(0) from their own loop (or leave the completion to Poll,
// which finishes a connect that no thread is waiting for with a zero wait).
//
// Outgoing rows are written in order, at most 65536 bytes per send call,
// from Poll; rows may be queued while no socket is open and go out once a
// connection stands. Dropping the connection releases the queued rows
// without reports.
#ifndef TRANSPORT_TPTCPCLIENT_H
#define TRANSPORT_TPTCPCLIENT_H

#include "transport/ITPObject.h"

class TPTCPClient : public ITPObject {
 public:
  // StartConnect/FinishConnect result while the attempt goes on.
  static const int kConnectPending = -200;

  // Takes a reference on `lock`; a null lock means a CNullMutex (one thread
  // only).
  TPTCPClient(ITPListener* listener, CNewMutex* lock);
  ~TPTCPClient() override;

  // Connects to host:port. Returns the socket, -1 when the lookup failed,
  // the peer refused or the wait time passed, -10 when binding the local
  // address failed, -103 when non-blocking mode failed. A socket still open
  // is closed first (its queued rows are dropped, no onClose).
  int Connect(const char* remoteHost, int port) override;
  // Binds to localHost:localPort first when localPort is not 0 (localHost
  // null: "0.0.0.0" for an IPv4 peer, "::" otherwise); the local address
  // stays set for later Connect calls. Returns what Connect returns.
  int ConnectFrom(const char* localHost, int localPort, const char* remoteHost,
                  int remotePort) override;

  // Begins a connect and returns at once: the socket when connected
  // already, kConnectPending while the attempt goes on (its deadline is now
  // plus the wait time), or a negative code as Connect. -1 while another
  // attempt is under way.
  int StartConnect(const char* remoteHost, int port);
  // Waits up to maxWaitMs (negative: up to the attempt's deadline) for the
  // attempt begun by StartConnect. Returns the socket, kConnectPending, or
  // -1 when it failed or timed out (the transport is then without a socket
  // and its queue empty). Without an attempt: the socket, or -1.
  int FinishConnect(int maxWaitMs);
  bool IsConnecting();

  // Queues a row; returns the row id, or -1 when the queue holds
  // maxQueuedRows rows already, or for a negative length or null data.
  int Send(uint32_t connectionId, const char* data, int length) override;
  // Closes the socket (or abandons a connect attempt) and drops the queue.
  // Returns the close result or 0. Timers keep running.
  int Close() override;
  int Poll() override;
  // Reads when `ready` shows the socket readable (or failed); writes queued
  // rows in any case (a full socket only refuses the send). Without a
  // socket, or while connecting, the same as Poll.
  int Serve(short ready) override;
  // Bytes accepted by one send, 0 for nothing to send, -1 without a socket
  // or on a socket error. The connection id is ignored; callers hold the
  // lock.
  int RawSend(uint32_t connectionId, const char* data, int length) override;
  int OnSelect(int* readyCount, qz::SocketSet* readSet, qz::SocketSet* writeSet,
               int* closed) override;
  // The connected socket (for writing too while rows are queued), or the
  // socket of a connect attempt that no thread waits for (read and write:
  // Poll finishes it). Any thread.
  void AddWaitItems(std::vector<qz::PollItem>* items) override;
  // 0: no limit. Returns 0.
  int SetMaxQueuedRows(int count);

 protected:
  // Drops the connection: closes the socket and releases every queued row.
  // Caller holds the lock.
  int CloseSocket();

 private:
  enum ReadOutcome { kReadData, kReadNothing, kReadClosed };
  // Reads one chunk; on end of connection drops it and reports onClose
  // outside the lock. Caller holds the lock once (guard passed for that).
  ReadOutcome ReadOnce(TPLockGuard* guard);
  // The rest of Poll and Serve once the socket's readiness is known: reads
  // when `ready` shows it readable (or failed), writes queued rows when
  // `write`, then unlocks and fires due timers. 0 when `ready` showed
  // something, else 1.
  int ServeReady(TPLockGuard* guard, short ready, bool write);
  // Writes up to maxRows rows (negative: no bound). Returns rows tried.
  int WriteRows(int maxRows);
  // Evaluates the attempt after a wait; caller holds the lock.
  int CompleteConnect(short ready, bool timedOut);
  void AbandonConnect();
  void ReportQueueSize();

  int32_t maxQueuedRows_;
  // Connect attempt under way: its socket, deadline, whether a thread is
  // waiting on it, and whether Close asked to abandon it.
  bool connecting_;
  qz::Socket connectSocket_;
  uint64_t connectDeadline_;
  bool connectWaiter_;
  bool connectAbandoned_;
};

#endif  // TRANSPORT_TPTCPCLIENT_H
