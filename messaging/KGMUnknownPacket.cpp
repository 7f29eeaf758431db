#include "messaging/KGMUnknownPacket.h"

#include <new>

#include "messaging/OperationTable.h"
#include "messaging/SharedCodecs.h"

KGMUnknownPacketRequest::KGMUnknownPacketRequest() { method = METHOD_POST; }

int KGMUnknownPacketRequest::Encode() { return EncodeOperationUrlOnly(*this); }

int KGMUnknownPacketRequest::Decode(const char* text, uint32_t length) {
  return DecodeUnknownPacket(*this, text, length);
}

int KGMUnknownPacketResponse::Encode() { return EncodeFinishOnly(*this); }

int KGMUnknownPacketResponse::Decode(const char* text, uint32_t length) {
  return DecodeUnknownPacket(*this, text, length);
}

KGMMessage* CreateUnknownPacketRequest() { return new (std::nothrow) KGMUnknownPacketRequest; }

KGMMessage* CreateUnknownPacketResponse() { return new (std::nothrow) KGMUnknownPacketResponse; }

namespace {
const OperationCreators kUnknownPacketRows[] = {
    {0, &CreateUnknownPacketRequest, &CreateUnknownPacketResponse},
};
}  // namespace
EAS_REGISTER_OPERATIONS(kUnknownPacketRows);
