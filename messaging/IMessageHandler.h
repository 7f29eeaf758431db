// IMessageHandler: what a message layer reports to. Its owner (a
// connection handler of the service core) implements it; the layer never
// owns or deletes its handler.
//
// Threads: every call runs on the network receiver thread, inside the poll
// of the layer's transport (see CNetReceiver.h). A handler that blocks
// stalls every connection of the process. From inside a call a handler may
// use its layer (SendMessage, SetTimer, KillTimer, Connect) and may even
// delete it: the layer's transport and buffers are then freed after the
// poll that made the call has finished. The results are ignored; the
// defaults do nothing and return 0.
#ifndef MESSAGING_IMESSAGEHANDLER_H
#define MESSAGING_IMESSAGEHANDLER_H

#include <cstdint>

class CMessageLayer;
class KGMMessage;

// A connection accepted by a listening transport. Message layers only
// connect out, so no layer reports one.
struct ConnectionInfo {
  uint64_t connectionId;
  const char* peerAddress;
  int32_t peerPort;
};

class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;

  // Never called by a message layer (it never accepts connections).
  virtual int OnConnect(CMessageLayer* layer, const ConnectionInfo* info) {
    (void)layer;
    (void)info;
    return 0;
  }

  // The connection was closed by the peer or broke. Called once per loss;
  // not called when the layer itself is closed or destroyed. The layer does
  // not reconnect by itself.
  virtual int OnDisconnect(CMessageLayer* layer) {
    (void)layer;
    return 0;
  }

  // A complete message arrived. The layer releases it after the call: keep
  // it by AddRef. `largeBody` is null for a body below 8192 bytes (it is
  // then the message's inline body); otherwise it holds the whole body (the
  // message's Content-Length bytes and a NUL), valid only during the call.
  virtual int OnMessage(CMessageLayer* layer, KGMMessage* message, const char* largeBody) {
    (void)layer;
    (void)message;
    (void)largeBody;
    return 0;
  }

  // A timer started with CMessageLayer::SetTimer fell due.
  virtual int OnTimer(CMessageLayer* layer, int timerId, uint32_t param) {
    (void)layer;
    (void)timerId;
    (void)param;
    return 0;
  }

  // An event posted for the layer with PostLayerEvent (CNetReceiver.h).
  virtual int OnEvent(CMessageLayer* layer, uint64_t param) {
    (void)layer;
    (void)param;
    return 0;
  }
};

#endif  // MESSAGING_IMESSAGEHANDLER_H
