#include "messages/management/FiveUnionMessages.h"

#include <new>

#include "messaging/DecodeGuard.h"
#include "messaging/XmlHelper.h"

namespace {
// The id of "FiveUnionListIn", stored by its request's constructor.
constexpr uint32_t kFiveUnionListIn = 2112;
}  // namespace

using Abandon = KGMFiveUnionListAbandonRequest;
const CodecField Abandon::kFields[] = {
    Field<&Abandon::Id>("Id", kFieldKeepAbsent),
    Field<&Abandon::domianInfo>("domianInfo", kFieldKeepAbsent),
};
const FormSpec Abandon::kSpec = MakeUrlHelperFormSpec(Abandon::kFields);

using AbandonAnswer = KGMFiveUnionListAbandonResponse;
const CodecField AbandonAnswer::kFields[] = {
    Field<&AbandonAnswer::result>("result"),
};
const FormSpec AbandonAnswer::kSpec = MakeUrlHelperFormSpec(AbandonAnswer::kFields);

KGMFiveUnionListInRequest::KGMFiveUnionListInRequest()
    : keyValueDocument(new (std::nothrow) KeyValueXml) {
  operation = kFiveUnionListIn;
  method = METHOD_POST;
}

int KGMFiveUnionListInRequest::Encode() {
  if (!keyValueDocument) return -1;
  return EncodeKeyValueXmlRequest(*this, *keyValueDocument);
}

int KGMFiveUnionListInRequest::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMFiveUnionListInRequest", [&]() -> int {
    if (!keyValueDocument) return -1;
    return DecodeKeyValueXmlBody(*this, text, length, *keyValueDocument);
  });
}

int KGMFiveUnionListInResponse::Encode() {
  XmlHelper helper;
  helper.SetInt("status", status);
  return EncodeXmlHelperAnswer(*this, helper);
}

int KGMFiveUnionListInResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMFiveUnionListInResponse", [&]() -> int {
    const int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    XmlHelper helper;
    helper.Parse(body);  // not XML: no root, so status reads 0
    status = helper.GetInt("status");
    return r;
  });
}

using Waste = KGMGetWasteLabelRequest;
const CodecField Waste::kFields[] = {
    Field<&Waste::code>("code"),
    Field<&Waste::beginTime>("beginTime"),
    Field<&Waste::endTime>("endTime"),
    Field<&Waste::scannerId>("scannerId", kFieldKeepAbsent),
    Field<&Waste::formCode>("formCode", kFieldKeepAbsent),
};
const FormSpec Waste::kSpec = MakeUrlHelperFormSpec(Waste::kFields);

using Info = KGMGetFiveUnionInfoRequest;
const CodecField Info::kFields[] = {
    Field<&Info::code>("code"),
    Field<&Info::beginTime>("beginTime"),
    Field<&Info::endTime>("endTime"),
    Field<&Info::formCode>("formCode", kFieldKeepAbsent),
};
const FormSpec Info::kSpec = MakeUrlHelperFormSpec(Info::kFields);
