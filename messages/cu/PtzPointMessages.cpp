#include "messages/cu/PtzPointMessages.h"

// extend goes before stop on the wire, although stop is declared first.
const CodecField KGMCUPtzRequest::kFields[] = {
    Field<&KGMCUPtzRequest::direct>("direct"),
    Field<&KGMCUPtzRequest::stepX>("stepX"),
    Field<&KGMCUPtzRequest::stepY>("stepY"),
    Field<&KGMCUPtzRequest::clientid>("clientid"),
    Field<&KGMCUPtzRequest::channelno>("channelno"),
    Field<&KGMCUPtzRequest::id>("id"),
    Field<&KGMCUPtzRequest::extend>("extend"),
    Field<&KGMCUPtzRequest::stop>("stop"),
    Field<&KGMCUPtzRequest::sn>("sn", kFieldLast),
};
const FormSpec KGMCUPtzRequest::kSpec = MakeFormSpec(KGMCUPtzRequest::kFields, 128, 128, false);

const CodecField KGMCUPointRequest::kFields[] = {
    Field<&KGMCUPointRequest::channelno>("channelno"),
    Field<&KGMCUPointRequest::type>("type"),
    Field<&KGMCUPointRequest::point>("point"),
    Field<&KGMCUPointRequest::clientid>("clientid"),
    Field<&KGMCUPointRequest::devid>("devid"),
    Field<&KGMCUPointRequest::extend>("extend"),
    Field<&KGMCUPointRequest::filename>("filename"),
    Field<&KGMCUPointRequest::begintime>("begintime"),
    Field<&KGMCUPointRequest::endtime>("endtime"),
    Field<&KGMCUPointRequest::sn>("sn", kFieldLast),
};
const FormSpec KGMCUPointRequest::kSpec = MakeFormSpec(KGMCUPointRequest::kFields, 192, 192, false);

const CodecField KGMCUPtzArrangeRequest::kFields[] = {
    Field<&KGMCUPtzArrangeRequest::clientid>("clientid"),
    Field<&KGMCUPtzArrangeRequest::channelno>("channelno"),
    Field<&KGMCUPtzArrangeRequest::command>("command"),
    Field<&KGMCUPtzArrangeRequest::timelen>("timelen"),
    Field<&KGMCUPtzArrangeRequest::extend>("extend"),
    Field<&KGMCUPtzArrangeRequest::level>("level"),
    Field<&KGMCUPtzArrangeRequest::id>("id"),
    Field<&KGMCUPtzArrangeRequest::sn>("sn"),
    Field<&KGMCUPtzArrangeRequest::clientname>("clientname", kFieldLast),
};
const FormSpec KGMCUPtzArrangeRequest::kSpec =
    MakeFormSpec(KGMCUPtzArrangeRequest::kFields, 128, 128, false);

const CodecField KGMCUPtzArrangeResponse::kFields[] = {
    Field<&KGMCUPtzArrangeResponse::level>("level"),
    Field<&KGMCUPtzArrangeResponse::clientname>("clientname"),
};
const XmlSpec KGMCUPtzArrangeResponse::kSpec = MakeXmlSpec(KGMCUPtzArrangeResponse::kFields);

const CodecField KGMCUPtzNotifyRequest::kFields[] = {
    Field<&KGMCUPtzNotifyRequest::msgtype>("msgtype"),
    Field<&KGMCUPtzNotifyRequest::level>("level"),
    Field<&KGMCUPtzNotifyRequest::channelno>("channelno"),
    Field<&KGMCUPtzNotifyRequest::id>("id"),
    Field<&KGMCUPtzNotifyRequest::clientname>("clientname", kFieldLast),
};
const FormSpec KGMCUPtzNotifyRequest::kSpec =
    MakeFormSpec(KGMCUPtzNotifyRequest::kFields, 128, 128, false);
