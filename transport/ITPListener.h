// ITPListener: what a transport reports to.
//
// Every call runs on the thread that polls the transport (the network
// receiver thread in this system). The comments say whether the
// transport's lock is held during the call: a listener called with the lock
// held may call back into the same transport (the lock is re-entrant) but
// must not block or take a lock that another thread holds while calling
// into the transport.
#ifndef TRANSPORT_ITPLISTENER_H
#define TRANSPORT_ITPLISTENER_H

#include <cstdint>

class ITPListener {
 public:
  virtual ~ITPListener() = default;

  // Bytes arrived. connectionId is the client's socket or the server's
  // connection id. `data` is the transport's receive block, valid only
  // during the call. Called with the lock held; the result is ignored.
  virtual int onData(int transportId, uint32_t connectionId, const char* data, int length) = 0;

  // The peer closed or the connection broke; reported once per connection.
  // The client has already dropped its socket when this runs, so the
  // listener may call Connect again from here. Called without the lock.
  virtual int onClose(int transportId, uint32_t connectionId) = 0;

  // A server accepted a connection. Return 0 to keep it, anything else to
  // refuse (it is closed at once and never named again). Called without the
  // lock. Clients never call it.
  virtual int onConnect(int transportId, uint32_t connectionId, const char* peerAddr,
                        int peerPort) = 0;

  // Write progress of a queued row: bytes 0 means the row was written
  // completely; bytes above 0 reports a partial write of that many bytes.
  // After a partial write, return 1 to drop the connection's whole queue;
  // any other answer lets the row go on from where it stopped. Called with
  // the lock held.
  virtual int onSendResult(int transportId, uint32_t connectionId, int rowId, int bytes) = 0;

  // The number of queued rows moved by more than the transport's notify
  // step since the last report. Called with the lock held.
  virtual int onQueueChanged(int transportId, int reserved1, int reserved2, int queuedRows) = 0;

  // A timer fell due. Return 1 to kill it. Called after the poll released
  // the lock.
  virtual int onTimer(int timerId, uint32_t param) = 0;
};

#endif  // TRANSPORT_ITPLISTENER_H
