// TPTCPClient: one outgoing TCP connection on a non-blocking socket.
//
// Connect waits at most the wait time (SetWaitTime) for the connection and
// returns the socket or a negative code. A host given by name may have
// several addresses: they are tried in the lookup's order until one
// connects, within the one wait; each address gets an equal share of the
// time still left (a refusal ends its share at once, leaving the rest to
// the next ones). Numeric text is one address and never asks a name
// server. GetRemoteAddr names the address that connected.
//
// The lookup and the wait run without the transport's lock: while one
// thread looks a name up or waits in Connect, Poll on the receiver thread
// returns at once (1, nothing ready) and Send, Close and the timers go on
// working, so a slow name server or peer never stalls other transports or
// the callers of Close. Worst case a Connect blocks its own caller for the
// lookup (up to the resolver's own time-out) plus the wait time. A caller
// must not hold the transport's lock (Lock) around Connect or
// StartConnect: the lookup would then run under it.
//
// Callers that must not wait for the peer may instead call StartConnect
// and then FinishConnect(0) from their own loop (or leave the completion to
// Poll, which finishes a connect that no thread is waiting for with a zero
// wait, moving on to the next address as needed). StartConnect returns
// once the lookup is over.
//
// Abandoning a connect: Close from any thread ends the attempt under way,
// also while its lookup runs (the lookup's result is then not used). The
// thread waiting for it (in Connect, StartConnect or FinishConnect) returns
// -1 with kErrConnAborted as its last socket error: within about 10 ms from
// a connect wait, as soon as the lookup returns from a lookup; a caller that
// loops on FinishConnect while another thread is the waiter gets -1 from
// its next call. The transport is then without a socket and its queue
// empty, and a new Connect or StartConnect may begin at once. Destruction
// does the same and then waits until the waiter has left the object (for a
// lookup, until the lookup has returned). No other call may overlap
// destruction: a caller that loops on FinishConnect while another thread is
// the waiter is outside the object between its calls and must stop calling
// before the client is destroyed.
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

  // Connects to host:port, trying every address of a name in turn (see
  // above). Returns the socket, -1 when the lookup failed, every address
  // refused or let its share of the wait pass, Close abandoned the attempt
  // or another attempt is under way (kErrAlready), -10 when binding the
  // local address failed (also when no address is of its family), -103 when
  // non-blocking mode failed. The last socket error is that of the last
  // address tried. A socket still open is closed first (its queued rows are
  // dropped, no onClose). A failed connect leaves no socket and an empty
  // queue.
  int Connect(const char* remoteHost, int port) override;
  // Binds to localHost:localPort first when localPort is not 0 (localHost
  // null: "0.0.0.0" when the peer's first address is IPv4, "::" otherwise);
  // the local address stays set for later Connect calls, and only the
  // peer's addresses of its family are tried. Returns what Connect
  // returns, and -10 when the local address does not resolve.
  int ConnectFrom(const char* localHost, int localPort, const char* remoteHost,
                  int remotePort) override;

  // Looks the host up and begins a connect, without waiting for the peer:
  // the socket when connected already, kConnectPending while the attempt
  // goes on (its deadline is the end of the lookup plus the wait time), or
  // a negative code as Connect. -1 while another attempt is under way.
  int StartConnect(const char* remoteHost, int port);
  // The same with the attempt's wait given in ms (negative: 0) instead of
  // the wait time, which stays as it is for the polls.
  int StartConnect(const char* remoteHost, int port, int waitMs);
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
  // Begins an attempt, looks the host up with the lock released through
  // `guard` (held once), and starts the first address.
  int StartConnectLocked(TPLockGuard* guard, const char* remoteHost, int port, int waitMs);
  // Starts the attempt's next address that can be started: the socket when
  // connected at once, kConnectPending, or, when none is left, ends the
  // attempt as failed with `lastError` or a later address's error. Caller
  // holds the lock.
  int TryNextAddress(int lastError);
  // FinishConnect with the lock held once through `guard`; a wait above 0
  // releases it meanwhile.
  int WaitConnect(TPLockGuard* guard, int maxWaitMs);
  // Evaluates the address being tried after a wait; on failure tries the
  // next. Caller holds the lock.
  int CompleteConnect(short ready, bool timedOut);
  // Ends the attempt under way, if any; its waiter closes the socket. Caller
  // holds the lock.
  void AbandonConnect();
  // True when a thread waits on the attempt under way (its waiter). Caller
  // holds the lock.
  bool ConnectHasWaiter() const;
  void ReportQueueSize();

  int32_t maxQueuedRows_;
  // Connect attempt under way (from before its lookup): the socket of the
  // address being tried, the attempt's deadline and that address's, the
  // addresses and the next one to try. Under the lock.
  bool connecting_;
  qz::Socket connectSocket_;
  uint64_t connectDeadline_;
  uint64_t addressDeadline_;
  qz::AddrList connectAddrs_;
  int nextAddress_;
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
