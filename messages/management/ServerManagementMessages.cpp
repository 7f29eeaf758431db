#include "messages/management/ServerManagementMessages.h"

#include <cstring>

#include "messaging/DecodeGuard.h"
#include "messaging/SharedCodecs.h"
#include "messaging/UrlHelper.h"

using ResetRequest = KGMCUResetDeviceRequest;

const CodecField KGMCUResetDeviceRequest::kFields[] = {
    Field<&ResetRequest::id>("id"),
    Field<&ResetRequest::channelno>("channelno"),
    Field<&ResetRequest::command>("command", kFieldLast),
};
const FormSpec KGMCUResetDeviceRequest::kSpec = MakeFormSpec(ResetRequest::kFields, 128, 128, false);

namespace {

// URL, the UrlHelper text over the body, content type 5, the HTTP text.
// -1, with the message untouched, when the helper refused a value (a
// domainID holding "&" or "=").
int FinishServerForm(KGMMessageRequest& message, UrlHelper& helper) {
  if (!UrlPartIsSafe("host", message.host) || !PlaceUrlHelperForm(message, helper)) return -1;
  BuildOperationUrl(message);
  message.contentLength = static_cast<int32_t>(std::strlen(message.body));
  message.contentType = CONTENT_TYPE_OCTET_STREAM;
  return message.HTTPCommon::Encode();
}

}  // namespace

int ServerCodeRequest::Encode() {
  UrlHelper helper;
  helper.SetInt("serverCode", static_cast<int32_t>(serverCode));
  helper.SetInt("serverType", static_cast<int32_t>(serverType));
  helper.SetString("domainID", domainID.CStr());
  return FinishServerForm(*this, helper);
}

int ServerCodeRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("ServerCodeRequest", [&]() -> int {
    int r = DecodeCheckLength(*this, text, length);
    if (r < 0) return r;
    UrlHelper helper;
    helper.Parse(body);
    serverType = helper.GetUInt("serverType");
    serverCode = helper.GetUInt("serverCode");
    domainID = helper.GetString("domainID").c_str();
    return r;
  });
}

int KGMGetServersStatusRequest::Encode() {
  UrlHelper helper;
  helper.SetInt("level", static_cast<int32_t>(level));
  helper.SetString("domainID", domainID.CStr());
  return FinishServerForm(*this, helper);
}

int KGMGetServersStatusRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMGetServersStatusRequest", [&]() -> int {
    int r = DecodeCheckLength(*this, text, length);
    if (r < 0) return r;
    UrlHelper helper;
    helper.Parse(body);
    level = helper.GetUInt("level");
    domainID = helper.GetString("domainID").c_str();
    return r;
  });
}

int KGMFunGetServerListRequest::Encode() { return EncodeServerListTypeParam(*this, type); }
int KGMFunGetServerListRequest::Decode(const char* text, uint32_t length) {
  return DecodeServerListTypeParam(*this, text, length, type);
}
