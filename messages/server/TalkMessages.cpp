#include "messages/server/TalkMessages.h"

namespace {
using Start = KGMStartTalkRequest;
using StartA = KGMStartTalkResponse;
using Stop = KGMStopTalkParamsRequest;
using StopA = KGMStopTalkResponse;
}  // namespace

const CodecField KGMStartTalkRequest::kFields[] = {
    Field<&Start::cameraid>("cameraid"),
    Field<&Start::devport>("devport"),
    Field<&Start::devip>("devip"),
    Field<&Start::username>("username"),
    Field<&Start::userpsw>("userpsw"),
    Field<&Start::autiotype>("autiotype"),
    Field<&Start::provider>("provider"),
    Field<&Start::devtype>("devtype"),
    Field<&Start::talkMode>("talkMode"),
    Field<&Start::type>("type"),
    Field<&Start::channelno>("channelno"),
    Field<&Start::url>("url"),
    Field<&Start::audiobit>("audiobit"),
    Field<&Start::auSampleRate>("auSampleRate"),
    Field<&Start::token>("token", kFieldLast),
};
const FormSpec KGMStartTalkRequest::kSpec = MakeFormSpec(Start::kFields, 2112, 2048, false);

const CodecField KGMStartTalkResponse::kFields[] = {
    Field<&StartA::token>("token", kFieldRequired),
    Field<&StartA::session>("session", kFieldRequired),
    Field<&StartA::autiotype>("autiotype", kFieldRequired),
    Field<&StartA::cameraid>("cameraid", kFieldRequired),
    Field<&StartA::url>("url", kFieldRequired),
    Field<&StartA::audiobit>("audiobit"),
    Field<&StartA::auSampleRate>("auSampleRate"),
    Field<&StartA::type>("type"),
    Field<&StartA::channelno>("channelno"),
    Field<&StartA::_registerAddr>("_registerAddr"),
    Field<&StartA::_md5Token>("_md5Token"),
};
const XmlSpec KGMStartTalkResponse::kSpec = MakeXmlSpec(StartA::kFields);

const CodecField KGMStopTalkParamsRequest::kFields[] = {
    Field<&Stop::cameraid>("cameraid"),
    Field<&Stop::session>("session"),
    Field<&Stop::type>("type"),
    Field<&Stop::channelno>("channelno", kFieldLast),
};
const FormSpec KGMStopTalkParamsRequest::kSpec = MakeFormSpec(Stop::kFields, 192, 128, false);

int EncodeStopTalkParams(KGMStopTalkParamsRequest& message) {
  return FormEncode(message, KGMStopTalkParamsRequest::kSpec);
}
int DecodeStopTalkParams(KGMStopTalkParamsRequest& message, const char* text, uint32_t length) {
  return FormDecode(message, KGMStopTalkParamsRequest::kSpec, text, length);
}
int KGMStopTalkParamsRequest::Encode() { return EncodeStopTalkParams(*this); }
int KGMStopTalkParamsRequest::Decode(const char* text, uint32_t length) {
  return DecodeStopTalkParams(*this, text, length);
}

const CodecField KGMStopTalkResponse::kFields[] = {
    Field<&StopA::cameraid>("cameraid", kFieldRequired),
    Field<&StopA::useless>("useless", kFieldRequired),
};
const XmlSpec KGMStopTalkResponse::kSpec = MakeXmlSpec(StopA::kFields);
