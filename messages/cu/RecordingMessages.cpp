#include "messages/cu/RecordingMessages.h"

const CodecField KGMCUStartRecordRequest::kFields[] = {
    Field<&KGMCUStartRecordRequest::channelno>("channelno"),
    Field<&KGMCUStartRecordRequest::devid>("devid"),
    Field<&KGMCUStartRecordRequest::streamtype>("streamtype", kFieldLast),
};
const FormSpec KGMCUStartRecordRequest::kSpec =
    MakeFormSpec(KGMCUStartRecordRequest::kFields, 1280, 1152, false);

const CodecField KGMCUStopRecordRequest::kFields[] = {
    Field<&KGMCUStopRecordRequest::channelno>("channelno"),
    Field<&KGMCUStopRecordRequest::devid>("devid", kFieldLast),
};
const FormSpec KGMCUStopRecordRequest::kSpec =
    MakeFormSpec(KGMCUStopRecordRequest::kFields, 1280, 1152, false);

const CodecField KGMCUStartRecordResponse::kFields[] = {
    Field<&KGMCUStartRecordResponse::id>("id", kFieldRequired),
};
const XmlSpec KGMCUStartRecordResponse::kSpec =
    MakeXmlSpec(KGMCUStartRecordResponse::kFields, XmlComplete::Strict);
