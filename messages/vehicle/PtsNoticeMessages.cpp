#include "messages/vehicle/PtsNoticeMessages.h"

#include "messaging/SharedCodecs.h"

// The two notices clear the body first and end in "&".
const CodecField KGMFUNPtsWorkNotifyRequest::kFields[] = {
    Field<&KGMFUNPtsWorkNotifyRequest::workNotify>("workNotify"),
};
const FormSpec KGMFUNPtsWorkNotifyRequest::kSpec =
    MakeFormSpec(KGMFUNPtsWorkNotifyRequest::kFields, 4224, 4224, true);

const CodecField KGMFUNRegDevCompleteRequest::kFields[] = {
    Field<&KGMFUNRegDevCompleteRequest::complete>("complete"),
};
const FormSpec KGMFUNRegDevCompleteRequest::kSpec =
    MakeFormSpec(KGMFUNRegDevCompleteRequest::kFields, 4224, 4224, true);

int KGMSaveDomainFileRequest::Encode() { return EncodeOperationUrl(*this); }
int KGMSaveDomainFileRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

// The relay and the way configuration append behind the body's text.
const CodecField CPtsRtpToPtsReq::kFields[] = {
    Field<&CPtsRtpToPtsReq::cameraid>("cameraid"),
    Field<&CPtsRtpToPtsReq::ip>("ip"),
    Field<&CPtsRtpToPtsReq::port>("port"),
    Field<&CPtsRtpToPtsReq::alias>("alias", kFieldLast),
};
const FormSpec CPtsRtpToPtsReq::kSpec = MakeFormSpec(CPtsRtpToPtsReq::kFields, 4224, 128, false);

const CodecField CPtsRtpToPtsRes::kFields[] = {
    Field<&CPtsRtpToPtsRes::result>("result", kFieldRequired),
    Field<&CPtsRtpToPtsRes::cameraid>("cameraid", kFieldRequired),
};
const XmlSpec CPtsRtpToPtsRes::kSpec = MakeXmlSpec(CPtsRtpToPtsRes::kFields);

const CodecField KGM_FUN_WayRequest::kFields[] = {
    Field<&KGM_FUN_WayRequest::id>("id"),
    Field<&KGM_FUN_WayRequest::channelno>("channelno"),
    Field<&KGM_FUN_WayRequest::way>("way", kFieldLast),
};
const FormSpec KGM_FUN_WayRequest::kSpec = MakeFormSpec(KGM_FUN_WayRequest::kFields, 8320, 8320, false);

int KGM_NotifyPoliceSurveryRequest::Encode() { return EncodeEmptyBody(*this); }
int KGM_NotifyPoliceSurveryRequest::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int KGM_NotifyPoliceSurveryResponse::Encode() { return EncodeFinishOnly(*this); }
int KGM_NotifyPoliceSurveryResponse::Decode(const char* text, uint32_t length) {
  return DecodeCheckLength(*this, text, length);
}

int KGMFUNPtsNoticeAnswer::Encode() { return EncodeXmlUselessResponse(*this); }
int KGMFUNPtsNoticeAnswer::Decode(const char* text, uint32_t length) {
  return DecodeXmlEmptyResponse(*this, text, length);
}
