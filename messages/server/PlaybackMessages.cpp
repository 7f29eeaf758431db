#include "messages/server/PlaybackMessages.h"

namespace {
using Start = KGMStartPlaybackRequest;
using StartA = KGMStartPlaybackResponse;
}  // namespace

const CodecField KGMStartPlaybackRequest::kFields[] = {
    Field<&Start::token>("token"),
    Field<&Start::id>("id"),
    Field<&Start::ssId>("ssId"),
    Field<&Start::handle>("handle"),
    Field<&Start::source>("source"),
    Field<&Start::diskid>("diskid"),
    Field<&Start::cameraid>("cameraid"),
    Field<&Start::filename>("filename"),
    Field<&Start::playbackMode>("playbackMode", kFieldLast),
};
const FormSpec KGMStartPlaybackRequest::kSpec = MakeFormSpec(Start::kFields, 256, 192, false);

// "url" first although "session" is the first field; "token" may be absent.
const CodecField KGMStartPlaybackResponse::kFields[] = {
    Field<&StartA::url>("url", kFieldRequired),
    Field<&StartA::prot>("prot", kFieldRequired),
    Field<&StartA::session>("session", kFieldRequired),
    Field<&StartA::token>("token"),
};
const XmlSpec KGMStartPlaybackResponse::kSpec = MakeXmlSpec(StartA::kFields);
