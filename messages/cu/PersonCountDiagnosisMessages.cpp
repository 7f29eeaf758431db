#include "messages/cu/PersonCountDiagnosisMessages.h"

#include "messaging/SharedCodecs.h"

using DiagQ = KGMCUQueryDiagnosisInfoRequest;
const CodecField KGMCUQueryDiagnosisInfoRequest::kFields[] = {
    Field<&DiagQ::id>("id"),
    Field<&DiagQ::count>("count"),
    Field<&DiagQ::beginNum>("beginNum"),
    Field<&DiagQ::diagType>("diagType", kFieldLast),
};
const FormSpec KGMCUQueryDiagnosisInfoRequest::kSpec = MakeFormSpec(DiagQ::kFields, 1024, 1024, false);

using StartPc = KGMCUStartQueryPersonCountRequest;
const CodecField KGMCUStartQueryPersonCountRequest::kFields[] = {
    Field<&StartPc::id>("id"),
    Field<&StartPc::channelno>("channelno"),
    Field<&StartPc::startTime>("startTime"),
    Field<&StartPc::endtime>("endtime"),
    Field<&StartPc::granularity>("granularity", kFieldLast),
};
const FormSpec KGMCUStartQueryPersonCountRequest::kSpec =
    MakeFormSpec(StartPc::kFields, 128, 128, false);

const CodecField KGMCUStartQueryPersonCountResponse::kFields[] = {
    Field<&KGMCUStartQueryPersonCountResponse::count>("count", kFieldRequired),
    Field<&KGMCUStartQueryPersonCountResponse::querySession>("querySession", kFieldRequired),
};
const XmlSpec KGMCUStartQueryPersonCountResponse::kSpec =
    MakeXmlSpec(KGMCUStartQueryPersonCountResponse::kFields, XmlComplete::Strict);

using Pc = KGMCUQueryPersonCountRequest;
const CodecField KGMCUQueryPersonCountRequest::kFields[] = {
    Field<&Pc::id>("id"),
    Field<&Pc::querySession>("querySession"),
    Field<&Pc::beginNum>("beginNum"),
    Field<&Pc::count>("count", kFieldLast),
};
const FormSpec KGMCUQueryPersonCountRequest::kSpec = MakeFormSpec(Pc::kFields, 128, 128, false);

using StopPc = KGMCUStopQueryPersonCountRequest;
const CodecField KGMCUStopQueryPersonCountRequest::kFields[] = {
    Field<&StopPc::id>("id"),
    Field<&StopPc::querySession>("querySession", kFieldLast),
};
const FormSpec KGMCUStopQueryPersonCountRequest::kSpec =
    MakeFormSpec(StopPc::kFields, 128, 128, false);

using Persons = KGMCUQueryPersonsRequest;
const CodecField KGMCUQueryPersonsRequest::kFields[] = {
    Field<&Persons::channelno>("channelno"),
    Field<&Persons::devid>("devid", kFieldLast),
};
const FormSpec KGMCUQueryPersonsRequest::kSpec = MakeFormSpec(Persons::kFields, 256, 512, false);

using PersonsR = KGMCUQueryPersonsResponse;
const CodecField KGMCUQueryPersonsResponse::kFields[] = {
    Field<&PersonsR::devid>("devid", kFieldRequired),
    Field<&PersonsR::channelno>("channelno", kFieldRequired),
    Field<&PersonsR::duenum>("duenum", kFieldRequired),
    Field<&PersonsR::currentnum>("currentnum", kFieldRequired),
};
const XmlSpec KGMCUQueryPersonsResponse::kSpec =
    MakeXmlSpec(PersonsR::kFields, XmlComplete::Lenient);

const CodecField KGMCUQueryDoorCameraRequest::kFields[] = {
    Field<&KGMCUQueryDoorCameraRequest::cameraid>("cameraid", kFieldLast),
};
const FormSpec KGMCUQueryDoorCameraRequest::kSpec =
    MakeFormSpec(KGMCUQueryDoorCameraRequest::kFields, 192, 512, false);

const CodecField KGMCUQueryDoorCameraResponse::kFields[] = {
    Field<&KGMCUQueryDoorCameraResponse::cameraid>("cameraid", kFieldRequired),
};
const XmlSpec KGMCUQueryDoorCameraResponse::kSpec =
    MakeXmlSpec(KGMCUQueryDoorCameraResponse::kFields, XmlComplete::Lenient);
