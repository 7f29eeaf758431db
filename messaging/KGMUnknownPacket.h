// What a message of an operation missing from the operation table (or with
// no readable operation) becomes: it keeps its head, its KGM_Asynch values
// and its inline body bytes, and reads no body field.
#ifndef MESSAGING_KGMUNKNOWNPACKET_H
#define MESSAGING_KGMUNKNOWNPACKET_H

#include "messaging/KGMMessage.h"

class KGMUnknownPacketRequest : public KGMMessageRequest {
 public:
  KGMUnknownPacketRequest();  // method POST, operation 0
  int Encode() override;      // URL from host, port and operation name; body as it stands
  int Decode(const char* text, uint32_t length) override;  // DecodeUnknownPacket
};

class KGMUnknownPacketResponse : public KGMMessageResponse {
 public:
  int Encode() override;  // the HTTP text from the fields as they stand
  int Decode(const char* text, uint32_t length) override;  // DecodeUnknownPacket
};

// The creators of operation-table entry 0.
KGMMessage* CreateUnknownPacketRequest();
KGMMessage* CreateUnknownPacketResponse();

#endif  // MESSAGING_KGMUNKNOWNPACKET_H
