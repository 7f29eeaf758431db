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
