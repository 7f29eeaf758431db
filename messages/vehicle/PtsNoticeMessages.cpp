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
