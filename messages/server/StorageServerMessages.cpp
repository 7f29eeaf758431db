#include "messages/server/StorageServerMessages.h"

#include "messages/server/StorePlanMessages.h"
#include "messaging/SharedCodecs.h"

using E = KGMEssInfoNotifyRequest;
const CodecField KGMEssInfoNotifyRequest::kFields[] = {
    Field<&E::essOperation>("operation"),
    Field<&E::id>("id"),
    Field<&E::ip>("ip"),
    Field<&E::port>("port"),
    Field<&E::username>("username"),
    Field<&E::password>("password", kFieldLast),
};
const FormSpec KGMEssInfoNotifyRequest::kSpec = MakeFormSpec(E::kFields, 256, 256, false);

const CodecField KGMGetBlockInfoRequest::kFields[] = {
    Field<&KGMGetBlockInfoRequest::streamid>("streamid"),
    Field<&KGMGetBlockInfoRequest::begintime>("begintime"),
    Field<&KGMGetBlockInfoRequest::endtime>("endtime"),
    Field<&KGMGetBlockInfoRequest::diskid>("diskid", kFieldLast),
};
const FormSpec KGMGetBlockInfoRequest::kSpec =
    MakeFormSpec(KGMGetBlockInfoRequest::kFields, 128, 128, false);

const CodecField KGMGetMdsInfoRequest::kFields[] = {
    Field<&KGMGetMdsInfoRequest::id>("id", kFieldLast),
};
const FormSpec KGMGetMdsInfoRequest::kSpec =
    MakeFormSpec(KGMGetMdsInfoRequest::kFields, 256, 320, false);

const CodecField KGMGetMdsInfoResponse::kFields[] = {
    Field<&KGMGetMdsInfoResponse::clientname>("clientname"),
    Field<&KGMGetMdsInfoResponse::password>("password"),
    Field<&KGMGetMdsInfoResponse::useless>("useless", kFieldRequired),
};
const XmlSpec KGMGetMdsInfoResponse::kSpec = MakeXmlSpec(KGMGetMdsInfoResponse::kFields);

KGMGetEssInfoResponse::~KGMGetEssInfoResponse() { FreeServerBodyBytes(buffer, bufferLength); }
KGMGetBlockInfoResponse::~KGMGetBlockInfoResponse() { FreeServerBodyBytes(buffer, bufferLength); }
KGMGetDevStreamInfoResponse::~KGMGetDevStreamInfoResponse() {
  FreeServerBodyBytes(buffer, bufferLength);
}
KGMDevStreamInfoNotifyRequest::~KGMDevStreamInfoNotifyRequest() {
  FreeServerBodyBytes(buffer, bufferLength);
}
