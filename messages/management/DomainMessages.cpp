#include "messages/management/DomainMessages.h"

#include <cstring>

#include "messaging/DecodeGuard.h"
#include "messaging/SharedCodecs.h"

using Upload = KGMUploadPictureRequest;
const CodecField KGMUploadPictureRequest::kFields[] = {
    Field<&Upload::deviceId>("deviceId"),
    Field<&Upload::deviceName>("deviceName"),
    Field<&Upload::unit_seq>("unit_seq"),
    Field<&Upload::chn_seq>("chn_seq"),
    Field<&Upload::chnName>("chnName"),
    Field<&Upload::operateTime>("operateTime"),
    Field<&Upload::opratorId>("opratorId"),
    Field<&Upload::opratorName>("opratorName"),
    Field<&Upload::operateReason>("operateReason"),
    Field<&Upload::alarmCode>("alarmCode"),
    Field<&Upload::remark>("remark"),
    Field<&Upload::picUrl>("picUrl"),
};
const FormSpec KGMUploadPictureRequest::kSpec = MakeUrlHelperFormSpec(Upload::kFields);

const CodecField KGMUploadPictureResponse::kFields[] = {
    Field<&KGMUploadPictureResponse::dbId>("dbId"),
};
const FormSpec KGMUploadPictureResponse::kSpec =
    MakeUrlHelperFormSpec(KGMUploadPictureResponse::kFields);

using Oil = KGMOilFieldInfoRequest;
const CodecField KGMOilFieldInfoRequest::kFields[] = {
    Field<&Oil::_oilCode>("_oilCode"),
    Field<&Oil::_ip>("_ip"),
};
const FormSpec KGMOilFieldInfoRequest::kSpec = MakeUrlHelperFormSpec(Oil::kFields);

int KGMCUGetAllDomainInfoResponse::Encode() {
  size_t n = strnlen(domainInfo, sizeof(domainInfo) - 1);
  std::memcpy(body, domainInfo, n);
  body[n] = '\0';
  contentLength = static_cast<int32_t>(n);
  contentType = CONTENT_TYPE_XML;
  return HTTPCommon::Encode();
}

int KGMCUGetAllDomainInfoResponse::Decode(const char* text, uint32_t length) {
  return GuardedDecode("KGMCUGetAllDomainInfoResponse", [&]() -> int {
    int r = DecodeRequireBody(*this, text, length);
    if (r < 0) return r;
    // The text ends at the body's first NUL byte.
    size_t n = strnlen(body, sizeof(domainInfo) - 1);
    std::memcpy(domainInfo, body, n);
    domainInfo[n] = '\0';
    return r;
  });
}

using DomainStatus = KGMCU_NotifyDomainStatusRequest;
const CodecField KGMCU_NotifyDomainStatusRequest::kFields[] = {
    Field<&DomainStatus::_domainID>("_domainID"),
    Field<&DomainStatus::_status>("_status"),
};
const FormSpec KGMCU_NotifyDomainStatusRequest::kSpec = MakeUrlHelperFormSpec(DomainStatus::kFields);
