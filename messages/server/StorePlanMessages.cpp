#include "messages/server/StorePlanMessages.h"

#include "messaging/SharedCodecs.h"

KGMGetDevMdsCfgResponse::~KGMGetDevMdsCfgResponse() { FreeServerBodyBytes(buffer, bufferLength); }
KGMDevDMSCFGNotifyRequest::~KGMDevDMSCFGNotifyRequest() {
  FreeServerBodyBytes(buffer, bufferLength);
}
KGMGetIscsiStorePlanResponse::~KGMGetIscsiStorePlanResponse() {
  FreeServerBodyBytes(buffer, bufferLength);
}
KGMIscsiStorePlanNotifyRequest::~KGMIscsiStorePlanNotifyRequest() {
  FreeServerBodyBytes(buffer, bufferLength);
}

// The question requests print the one-element "useless" document that the
// bare answers print; like them they build no URL.
int KGMGetDevMdsCfgRequest::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMGetDevMdsCfgRequest::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
int KGMGetDevMdsCfgResponse::Encode() { return EncodeXmlBody(*this); }
int KGMGetDevMdsCfgResponse::Decode(const char* t, uint32_t n) {
  return DecodeCheckLength(*this, t, n);
}
int KGMDevDMSCFGNotifyRequest::Encode() { return EncodeXmlOperationUrl(*this); }
int KGMDevDMSCFGNotifyRequest::Decode(const char* t, uint32_t n) {
  return DecodeCheckLength(*this, t, n);
}
int KGMDevDMSCFGNotifyResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMDevDMSCFGNotifyResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
int KGMGetIscsiStorePlanRequest::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMGetIscsiStorePlanRequest::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
int KGMGetIscsiStorePlanResponse::Encode() { return EncodeXmlBody(*this); }
int KGMGetIscsiStorePlanResponse::Decode(const char* t, uint32_t n) {
  return DecodeCheckLength(*this, t, n);
}
int KGMIscsiStorePlanNotifyRequest::Encode() { return EncodeXmlOperationUrl(*this); }
int KGMIscsiStorePlanNotifyRequest::Decode(const char* t, uint32_t n) {
  return DecodeCheckLength(*this, t, n);
}
int KGMIscsiStorePlanNotifyResponse::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMIscsiStorePlanNotifyResponse::Decode(const char* t, uint32_t n) {
  return DecodeXmlEmptyResponse(*this, t, n);
}
