#include "messages/server/TimePlaybackMessages.h"

namespace {
using Play = KGMTimePlayRequest;
using PlayA = KGMTimePlayResponse;
}  // namespace

// "begintime" goes last although it is declared fourth.
const CodecField KGMTimePlayRequest::kFields[] = {
    Field<&Play::id>("id"),
    Field<&Play::source>("source"),
    Field<&Play::cameraid>("cameraid"),
    Field<&Play::endtime>("endtime"),
    Field<&Play::token>("token"),
    Field<&Play::streamid>("streamid"),
    Field<&Play::streamtype>("streamtype"),
    Field<&Play::begintime>("begintime", kFieldLast),
};
const FormSpec KGMTimePlayRequest::kSpec = MakeFormSpec(Play::kFields, 256, 256, false);

const CodecField KGMTimePlayResponse::kFields[] = {
    Field<&PlayA::session>("session"),
    Field<&PlayA::prot>("prot"),
    Field<&PlayA::url>("url"),
    Field<&PlayA::token>("token"),
    Field<&PlayA::registerAddr>("registerAddr"),
    Field<&PlayA::md5Token>("md5Token"),
};
const CodecField KGMTimePlayResponse::kDecodeFields[] = {
    Field<&PlayA::url>("url", kFieldRequired),         Field<&PlayA::prot>("prot", kFieldRequired),
    Field<&PlayA::session>("session", kFieldRequired), Field<&PlayA::token>("token"),
    Field<&PlayA::registerAddr>("registerAddr"),       Field<&PlayA::md5Token>("md5Token"),
};
const XmlSpec KGMTimePlayResponse::kSpec = MakeXmlSpec(PlayA::kFields);
const XmlSpec KGMTimePlayResponse::kDecodeSpec = MakeXmlSpec(PlayA::kDecodeFields);
