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
// Abandoning a connect: Close from any thread ends the attempt under way.
// The thread waiting for it (in Connect or FinishConnect) returns -1 within
// about 10 ms, with kErrConnAborted as its last socket error; a caller that
// loops on FinishConnect while another thread is the waiter gets -1 from
// its next call. The transport is then without a socket and its queue
// empty, and a new Connect or StartConnect may begin at once. Destruction does the same
// and then waits until the waiter has left the object. No other call may
// overlap destruction: a caller that loops on FinishConnect while another
// thread is the waiter is outside the object between its calls and must
// stop calling before the client is destroyed.
// Every failure is a result code and the thread's last socket error;
// nothing is logged.
//
// Outgoing rows are written in order, at most 65536 bytes per send call,
// from Poll; rows may be queued while no socket is open and go out once a
// connection stands. Dropping the connection releases the queued rows
// without reports.
#ifndef TRANSPORT_TPTCPCLIENT_H
#define TRANSPORT_TPTCPCLIENT_H

#include <atomic>
#include <cstdint>
#include <vector>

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
  // the peer refused, the wait time passed, Close abandoned the attempt or
  // another attempt is under way (kErrAlready), -10 when binding the local
  // address failed, -103 when non-blocking mode failed. A socket still open
  // is closed first (its queued rows are dropped, no onClose). A failed
  // connect leaves no socket and an empty queue.
  int Connect(const char* remoteHost, int port) override;
  // Binds to localHost:localPort first when localPort is not 0 (localHost
  // null: "0.0.0.0" for an IPv4 peer, "::" otherwise); the local address
  // stays set for later Connect calls. Returns what Connect returns, and -10
  // when the local address does not resolve.
  int ConnectFrom(const char* localHost, int localPort, const char* remoteHost,
                  int remotePort) override;

  // Begins a connect and returns at once: the socket when connected
  // already, kConnectPending while the attempt goes on (its deadline is now
  // plus the wait time), or a negative code as Connect. -1 while another
  // attempt is under way.
  int StartConnect(const char* remoteHost, int port);
  // Waits up to maxWaitMs (negative: up to the attempt's deadline) for the
  // attempt begun by StartConnect. Returns the socket, kConnectPending
  // (also at once while another thread waits for the attempt), or -1 when
  // it failed, timed out or was abandoned (the transport is then without a
  // socket and its queue empty). Without an attempt: the socket, or -1.
  int FinishConnect(int maxWaitMs);
  bool IsConnecting();

  // Queues a row; returns the row id, or -1 when the queue holds
  // maxQueuedRows rows already, or for a negative length or null data.
  int Send(uint32_t connectionId, const char* data, int length) override;
  // Closes the socket, abandons a connect attempt (waking its waiters, see
  // above) and drops the queue. Returns the close result or 0. Timers keep
  // running.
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
  // A failed connect: closes `s` (when valid), drops the connection and
  // returns `result`, keeping the thread's last socket error. Caller holds
  // the lock.
  int FailConnect(qz::Socket s, int result);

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
  int StartConnectLocked(const char* remoteHost, int port);
  // FinishConnect with the lock held once through `guard`; a wait above 0
  // releases it meanwhile.
  int WaitConnect(TPLockGuard* guard, int maxWaitMs);
  // Evaluates the attempt after a wait; caller holds the lock.
  int CompleteConnect(short ready, bool timedOut);
  // Ends the attempt under way, if any; its waiter closes the socket. Caller
  // holds the lock.
  void AbandonConnect();
  // True when a thread waits on the attempt under way (its waiter). Caller
  // holds the lock.
  bool ConnectHasWaiter() const;
  void ReportQueueSize();

  int32_t maxQueuedRows_;
  // Connect attempt under way: its socket and deadline. Under the lock.
  bool connecting_;
  qz::Socket connectSocket_;
  uint64_t connectDeadline_;
  // The attempt number that each thread between the unlock and the relock
  // of a connect wait waits on: one matching the current number is the
  // waiter; older ones belong to abandoned attempts and leave within one
  // slice. The destructor waits until it is empty. Under the lock.
  std::vector<uint32_t> connectWaits_;
  // Changes when an attempt begins or is abandoned; a waiter compares it,
  // without the lock, with the number of its own attempt.
  std::atomic<uint32_t> connectAttempt_;
};

#endif  // TRANSPORT_TPTCPCLIENT_H
