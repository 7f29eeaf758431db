// ITPObject: base of the TCP transports (TPTCPClient, TPTCPServer).
//
// A transport does nothing by itself: its owner polls it (in this system
// the network receiver thread calls Poll on every transport in turn) and
// each Poll reads what arrived, writes what is queued and ends by firing
// the timers that fell due. Outgoing bytes are queued as DataRow
// descriptors and never copied. Events go to the ITPListener.
//
// Threads: every public operation may be called from any thread while
// another thread polls; socket, queue and timer work is serialised by the
// transport's lock (a CNewMutex; CThreadMutex is re-entrant, so listener
// callbacks made under the lock may call back in). With a CNullMutex the
// object must stay on one thread. Lock order: a caller's outer lock (the
// receiver lock), then this transport's lock, then the listener's own locks.
//
// Result codes: 0 or more is a socket, row id or timer id; -1 general
// failure; -10 binding the local address failed; -101 not supported by
// this kind of transport; -102 unknown connection id; -103 switching to
// non-blocking mode failed.
#ifndef TRANSPORT_ITPOBJECT_H
#define TRANSPORT_ITPOBJECT_H

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "QZ_API/QZ_Mutex.h"
#include "QZ_API/QZ_OSNet.h"
#include "transport/DataRow.h"
#include "transport/ITPListener.h"

const int kTPErrFailed = -1;
const int kTPErrBind = -10;
const int kTPErrNotSupported = -101;
const int kTPErrNoConnection = -102;
const int kTPErrNonBlocking = -103;

// Ids of rows and timers count 1, 2, ... and wrap to 1 at this value.
const int32_t kTPIdWrap = 0x7FFF0000;

// The largest piece handed to one send call, and the receive block size.
// A receive reads into a block on the reading thread's stack: the one
// receiver thread serves every connection, so no connection keeps a block
// of its own.
const int kTPChunkSize = 65536;

typedef std::deque<DataRow*> SendQueue;

// One accepted connection of a server.
struct TPConnection {
  qz::SockAddr peerAddr;
  int32_t peerAddrLen;
  int32_t valid;
  qz::Socket socket;
  uint32_t connectionId;
};

struct TransportTimer {
  int64_t firstDelay;  // ms before the first firing
  int64_t period;      // ms between firings
  uint32_t repeat;     // always 1: the timer runs until killed
  uint32_t param;      // handed back on firing
  uint64_t created;    // ms, TickMs clock
  uint64_t lastFired;  // ms; 0 while it has not fired
};

class ITPObject {
 public:
  explicit ITPObject(ITPListener* listener);
  virtual ~ITPObject();
  ITPObject(const ITPObject&) = delete;
  ITPObject& operator=(const ITPObject&) = delete;

  // ---- Operations of the transport kinds (the base refuses with -101) ----
  virtual int CloseConnection(uint32_t connectionId);
  virtual int Listen(const char* localHost, int port);
  virtual int ConnectFrom(const char* localHost, int localPort, const char* remoteHost,
                          int remotePort);
  virtual int Connect(const char* remoteHost, int port);
  // Queues `length` bytes at `data` (not copied) and returns the row id.
  virtual int Send(uint32_t connectionId, const char* data, int length) = 0;
  virtual int Close();
  // One round of work; 0 when something was served, 1 when nothing was
  // ready, -1 without a socket or when the readiness wait failed.
  virtual int Poll() = 0;
  // Poll for a caller whose own readiness wait over this object's
  // AddWaitItems has just found `ready` (the item's flags, 0 when nothing
  // showed): serves what that shows plus what no socket shows (timers, a
  // connect to finish, rows to write) without a readiness wait of its own.
  // The flags may be stale by now; acting on them must stay harmless (the
  // sockets are non-blocking). Same results as Poll. The base polls.
  virtual int Serve(short ready);
  // The send queue (of a connection, for a server). Only valid while the
  // caller holds the transport's lock (Lock/Unlock below).
  virtual SendQueue* GetSendQueue(uint32_t connectionId);
  // Drops queued rows that have not started; a row already partly written
  // stays, so no byte stream is cut inside a row. Returns 0.
  virtual int ClearSendQueue();
  // One send call without queueing; callers hold the lock.
  virtual int RawSend(uint32_t connectionId, const char* data, int length) = 0;
  // For callers that wait on many transports at once: adds this object's
  // sockets to both sets and raises *maxSocket. Takes no lock.
  virtual int FillFdSets(qz::Socket* maxSocket, qz::SocketSet* readSet, qz::SocketSet* writeSet);
  // Serves what a caller's SocketSelect over the sets of FillFdSets found
  // ready; lowers *readyCount for each of this object's ready sockets. Sets
  // *closed to 1 when a connection ended. Returns the events served. Fires
  // no timer.
  virtual int OnSelect(int* readyCount, qz::SocketSet* readSet, qz::SocketSet* writeSet,
                       int* closed);
  // For a caller that waits on many transports between polls (the network
  // receiver): appends the sockets a Poll would serve, each for reading,
  // for writing too while rows are queued for it. Taken under the lock, so
  // the items are a snapshot: once the lock is released a socket may be
  // closed (or its number reused), so a caller uses the result only to
  // decide when to poll again, never to act on a socket. The base adds its
  // socket for reading. Any thread.
  virtual void AddWaitItems(std::vector<qz::PollItem>* items);
  // Bytes handed to onData since construction; the receiver reads it
  // around a Poll to bound how much one transport is served in a row. Any
  // thread.
  uint64_t BytesReceived() const { return bytesReceived_.load(std::memory_order_relaxed); }

  // ---- Timers -------------------------------------------------------------
  // Starts a timer that first falls due at the first poll at least
  // firstDelayMs after this call, then at the first poll at least periodMs
  // after each firing (lateness is not made up). Returns the timer id (ids
  // still in use are skipped when the counter wraps), or -1 when a time is
  // negative.
  int SetTimer(int periodMs, int firstDelayMs, uint32_t param);
  // 0 removed, -1 no such timer.
  int KillTimer(int timerId);
  // Fires due timers through onTimer, outside the lock. Without a listener
  // timers neither fire nor advance. Returns 0.
  int ProcessTimers();
  // Milliseconds from now until the next timer falls due (0 when one is
  // due already), or -1 when none will fire (no timer, or no listener).
  // Any thread.
  int NextTimerDueMs();

  // Looks host up and stores its first address with `port` in
  // *addr/*addrLen. 0, or -1 (outputs untouched; the lookup's code is the
  // thread's last socket error). Numeric text never waits; a name may wait
  // up to the resolver's own time-out, so callers hold no lock meanwhile.
  static int ResolveAddress(const char* host, int port, qz::SockAddr* addr, int* addrLen);
  // The same for every address of host, in the lookup's order, each with
  // `port`. 0, or -1 (list->count 0).
  static int ResolveAddresses(const char* host, int port, qz::AddrList* list);

  // ---- Settings (each taken under the lock) --------------------------------
  // Time-out of the connect wait and of each poll's readiness wait. Negative
  // parts are ignored.
  void SetWaitTime(int seconds, int microseconds);
  void GetWaitTime(int* seconds, int* microseconds);
  void SetTransportId(int id);
  void SetNoDelay(int on);
  void SetBufferSizes(int recvBufSize, int sendBufSize);
  // Bytes asked of one recv; kept within 1..65536.
  void SetRecvChunkSize(int bytes);
  // 0 turns queue-size reports off.
  void SetQueueNotifyStep(int step);

  // The transport's lock, for callers that must hold it across calls (for
  // instance to read GetSendQueue). Re-entrant with CThreadMutex.
  void Lock();
  void Unlock();

  // The socket (client: connected socket; server: listening socket), or -1.
  qz::Socket GetSocket();
  // Numeric text of remoteAddr (client: the address a connect tried last,
  // so the connected one once connected; server: the listening address)
  // into buf/size. 0, or -1 with buf "" when none is set or it does not fit.
  int GetRemoteAddrText(char* buf, size_t size);

 protected:
  // Waits on one socket for the current wait time; fills `ready`.
  int WaitTimeMs() const;
  // False, with kErrFault as the last socket error, for a row Send must
  // refuse: a negative length, or no data for a positive one.
  static bool RowArgumentsValid(const char* data, int length);
  // Takes a row from the pool and fills it; caller holds the lock.
  DataRow* NewRow(uint32_t connectionId, const char* data, int length, qz::Socket sock);
  int32_t NextRowId();
  static void ReleaseRows(SendQueue* queue);
  // Keeps partly written rows, releases the others.
  static void ClearQueueKeepingStarted(SendQueue* queue);

  qz::Socket socket_;
  qz::SockAddr remoteAddr_;
  int32_t remoteAddrLen_;
  int32_t timerIdCounter_;
  int32_t rowIdCounter_;
  qz::SockAddr localAddr_;
  int32_t localAddrLen_;
  ITPListener* listener_;
  CNewMutex* lock_;
  SendQueue sendQueue_;
  int32_t transportId_;
  int32_t noDelay_;
  int32_t recvBufSize_;
  int32_t sendBufSize_;
  int32_t recvChunkSize_;
  int32_t waitSeconds_;
  int32_t waitMicroseconds_;
  DataRowPool rowPool_;
  int32_t queueNotifyStep_;
  int32_t lastNotifiedQueueSize_;
  std::map<int32_t, TransportTimer*> timers_;
  // Raised by the subclasses' reads (see BytesReceived).
  std::atomic<uint64_t> bytesReceived_{0};
};

// Scoped hold of a transport's CNewMutex.
class TPLockGuard {
 public:
  explicit TPLockGuard(CNewMutex* m) : m_(m), held_(true) { m_->Lock(); }
  ~TPLockGuard() { Unlock(); }
  TPLockGuard(const TPLockGuard&) = delete;
  TPLockGuard& operator=(const TPLockGuard&) = delete;
  void Unlock() {
    if (held_) {
      held_ = false;
      m_->Unlock();
    }
  }
  void Relock() {
    if (!held_) {
      m_->Lock();
      held_ = true;
    }
  }

 private:
  CNewMutex* m_;
  bool held_;
};

#endif  // TRANSPORT_ITPOBJECT_H
