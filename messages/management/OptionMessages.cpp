#include "messages/management/OptionMessages.h"

#include "messaging/DecodeGuard.h"
#include "messaging/FormCodec.h"
#include "messaging/SharedCodecs.h"
#include "messaging/XmlHelper.h"

int KGMOptionRequest::Encode() {
  if (attachedBody == nullptr) return EncodeKeyValueXmlBody(*this, options);
  // An attached body travels untouched.
  if (!BuildOperationUrl(*this)) return -1;
  return HTTPCommon::Encode();
}

int KGMOptionRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMOptionRequest", [&]() -> int {
    int r = DecodeCheckLengthStrict(*this, text, length);
    if (r < 0) return r;
    if (attachedBody == nullptr) options.Parse(body);
    return r;
  });
}

int KGMOptionResponse::Encode() {
  // A decoded answer sent on, and an attached body, keep their body.
  if (contentLength == 0 && attachedBody == nullptr) {
    return EncodeKeyValueXmlResponse(*this, options);
  }
  contentType = CONTENT_TYPE_XML;
  return HTTPCommon::Encode();
}

int KGMOptionResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMOptionResponse", [&]() -> int {
    int r = DecodeCheckLength(*this, text, length);
    if (r < 0) return r;
    if (attachedBody == nullptr) options.Parse(body);
    return r;
  });
}

// Plan and extension go as signed 64-bit decimals and are read back so.
using Extend = KGMAlarmRecordExtendRequest;
const CodecField KGMAlarmRecordExtendRequest::kFields[] = {
    Field<&Extend::planid>("planid", kFieldSigned),
    Field<&Extend::extendtime>("extendtime", kFieldSigned),
    Field<&Extend::cameraId>("cameraId"),
    Field<&Extend::alarmCode>("alarmCode"),
};
const FormSpec KGMAlarmRecordExtendRequest::kSpec = MakeUrlHelperFormSpec(Extend::kFields);

int KGMAlarmRecordExtendResponse::Encode() {
  XmlHelper helper;
  helper.SetInt64("planid", static_cast<int64_t>(planid));
  helper.SetInt64("extendtime", static_cast<int64_t>(extendtime));
  helper.SetString("cameraId", cameraId);
  helper.SetString("alarmCode", alarmCode);
  return EncodeXmlHelperAnswer(*this, helper);
}

int KGMAlarmRecordExtendResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMAlarmRecordExtendResponse", [&]() -> int {
    int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    XmlHelper helper;
    helper.Parse(body);  // not XML: empty texts and zeros
    helper.GetString("cameraId", cameraId, sizeof(cameraId));
    helper.GetString("alarmCode", alarmCode, sizeof(alarmCode));
    planid = static_cast<uint64_t>(helper.GetInt64("planid"));
    extendtime = static_cast<uint64_t>(helper.GetInt64("extendtime"));
    return r;
  });
}

using Load = KGMLoadMCaliInfoRequest;
const CodecField KGMLoadMCaliInfoRequest::kFields[] = {
    Field<&Load::filename>("filename", kFieldLast),
};
const FormSpec KGMLoadMCaliInfoRequest::kSpec = MakeFormSpec(Load::kFields, 384, 512, false);

using Notify = KGMMCaliInfoNotifyRequest;
const CodecField KGMMCaliInfoNotifyRequest::kFields[] = {
    Field<&Notify::_filename>("_filename"),
};
const FormSpec KGMMCaliInfoNotifyRequest::kSpec = MakeUrlHelperFormSpec(Notify::kFields);
