#include "messages/management/FieldlessManagementMessages.h"

#include "messaging/SharedCodecs.h"

int FieldlessManagementRequest::Encode() { return EncodeOperationUrlBody(*this); }
int FieldlessManagementRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int FieldlessManagementResponse::Encode() { return EncodeFinishOnly(*this); }
int FieldlessManagementResponse::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}
