#include "messages/cu/TalkMessages.h"

using Talk = KGMCUStartTalkRequest;
const CodecField KGMCUStartTalkRequest::kFields[] = {
    Field<&Talk::cameraid>("cameraid"),
    Field<&Talk::autiotype>("autiotype"),
    Field<&Talk::talkMode>("talkMode"),
    Field<&Talk::type>("type"),
    Field<&Talk::audiobit>("audiobit"),
    Field<&Talk::auSampleRate>("auSampleRate"),
    Field<&Talk::channelno>("channelno", kFieldLast),
};
const FormSpec KGMCUStartTalkRequest::kSpec = MakeFormSpec(Talk::kFields, 192, 128, false);

// "token", "autiotype", "session" and "url" must be there; an answer of an
// older peer may lack the audio format.
using TalkR = KGMCUStartTalkResponse;
const CodecField KGMCUStartTalkResponse::kFields[] = {
    Field<&TalkR::token>("token", kFieldRequired),
    Field<&TalkR::autiotype>("autiotype", kFieldRequired),
    Field<&TalkR::session>("session", kFieldRequired),
    Field<&TalkR::url>("url", kFieldRequired),
    Field<&TalkR::audiobit>("audiobit"),
    Field<&TalkR::auSampleRate>("auSampleRate"),
};
const XmlSpec KGMCUStartTalkResponse::kSpec = MakeXmlSpec(TalkR::kFields, XmlComplete::Strict);
