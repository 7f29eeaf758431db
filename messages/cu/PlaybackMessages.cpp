#include "messages/cu/PlaybackMessages.h"

#include "messaging/SharedCodecs.h"

using PlayBack = KGMCUStartPlayBackRequest;
const CodecField KGMCUStartPlayBackRequest::kFields[] = {
    Field<&PlayBack::id>("id"),
    Field<&PlayBack::source>("source"),
    Field<&PlayBack::ssId>("ssId"),
    Field<&PlayBack::handle>("handle"),
    Field<&PlayBack::diskid>("diskid"),
    Field<&PlayBack::cameraid>("cameraid"),
    Field<&PlayBack::filename>("filename"),
    Field<&PlayBack::playbackMode>("playbackMode"),
};
const FormSpec KGMCUStartPlayBackRequest::kSpec = MakeUrlHelperFormSpec(PlayBack::kFields);

int KGMCUStartPlayBackResponse::Encode() {
  return EncodeXmlPlaybackResponse(*this, url, session, prot, token);
}
int KGMCUStartPlayBackResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlPlaybackResponse(*this, text, length, url, session, prot, token);
}

const CodecField KGMCUStopVideoRequest::kFields[] = {
    Field<&KGMCUStopVideoRequest::planId>("planId"),
    Field<&KGMCUStopVideoRequest::session>("session", kFieldLast),
};
const FormSpec KGMCUStopVideoRequest::kSpec =
    MakeFormSpec(KGMCUStopVideoRequest::kFields, 128, 128, false);

using TimePlay = KGMCUTimePlayRequest;
const CodecField KGMCUTimePlayRequest::kFields[] = {
    Field<&TimePlay::id>("id"),
    Field<&TimePlay::source>("source"),
    Field<&TimePlay::cameraid>("cameraid"),
    Field<&TimePlay::endtime>("endtime"),
    Field<&TimePlay::streamtype>("streamtype"),
    Field<&TimePlay::recordType>("recordType"),
    Field<&TimePlay::begintime>("begintime", kFieldLast),
};
const FormSpec KGMCUTimePlayRequest::kSpec = MakeFormSpec(TimePlay::kFields, 256, 256, false);

using IscsiPlay = KGMCUIscsiPlaybackByTimeRequest;
const CodecField KGMCUIscsiPlaybackByTimeRequest::kFields[] = {
    Field<&IscsiPlay::id>("id"),
    Field<&IscsiPlay::cameraid>("cameraid"),
    Field<&IscsiPlay::begintime>("begintime"),
    Field<&IscsiPlay::endtime>("endtime"),
    Field<&IscsiPlay::streamtype>("streamtype"),
    Field<&IscsiPlay::size>("size"),
    Field<&IscsiPlay::diskid>("diskid", kFieldLast),
};
const FormSpec KGMCUIscsiPlaybackByTimeRequest::kSpec =
    MakeFormSpec(IscsiPlay::kFields, 256, 256, false);
