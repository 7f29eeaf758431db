#include "messages/management/RecordStatusMessages.h"

#include "messaging/SharedCodecs.h"

int RecordStatusPlusRequest::Encode() { return EncodeXmlBody(*this); }
int RecordStatusPlusRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int RecordStatusPlusResponse::Encode() { return EncodeXmlDayResponse(*this, day); }
int RecordStatusPlusResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlDayResponse(*this, text, length, day);
}
