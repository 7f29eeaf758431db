#include "messages/cu/VideoMessages.h"

#include "messaging/SharedCodecs.h"

using Video = KGMCUVideoRequest;
const CodecField KGMCUVideoRequest::kFields[] = {
    Field<&Video::cameraid>("cameraid"),
    Field<&Video::type>("type"),
    Field<&Video::mobile>("mobile"),
    Field<&Video::planId>("planId"),
    Field<&Video::_trackID>("_trackID"),
    Field<&Video::streamtype>("streamtype", kFieldLast),
    Field<&Video::msg1>("msg1", kFieldOptionalPair),
};
const FormSpec KGMCUVideoRequest::kSpec = MakeFormSpec(Video::kFields, 192, 128, false);

// Written in this order; read in the order of kDecodeFields, every
// element but "trackID" required (an older peer sends no track number).
using VideoR = KGMCUVideoResponse;
const CodecField KGMCUVideoResponse::kFields[] = {
    Field<&VideoR::ip>("ip", kFieldRequired),
    Field<&VideoR::port>("port", kFieldRequired),
    Field<&VideoR::rate>("rate", kFieldRequired),
    Field<&VideoR::type>("type", kFieldRequired),
    Field<&VideoR::stum>("stum", kFieldRequired),
    Field<&VideoR::protocol>("protocol", kFieldRequired),
    Field<&VideoR::stumport>("stumport", kFieldRequired),
    Field<&VideoR::session>("session", kFieldRequired),
    Field<&VideoR::token>("token", kFieldRequired),
    Field<&VideoR::url>("url", kFieldRequired),
    Field<&VideoR::model>("model", kFieldRequired),
    Field<&VideoR::manufacturer>("manufacturer", kFieldRequired),
    Field<&VideoR::username>("username", kFieldRequired),
    Field<&VideoR::password>("password", kFieldRequired),
    Field<&VideoR::trackID>("trackID"),
};
const XmlSpec KGMCUVideoResponse::kSpec = MakeXmlSpec(VideoR::kFields, XmlComplete::Strict);
// A missing element stops the read there: the fields before it keep their
// new values, those behind it stay as they were.
const CodecField KGMCUVideoResponse::kDecodeFields[] = {
    Field<&VideoR::port>("port", kFieldRequired),
    Field<&VideoR::type>("type", kFieldRequired),
    Field<&VideoR::rate>("rate", kFieldRequired),
    Field<&VideoR::stum>("stum", kFieldRequired),
    Field<&VideoR::protocol>("protocol", kFieldRequired),
    Field<&VideoR::stumport>("stumport", kFieldRequired),
    Field<&VideoR::session>("session", kFieldRequired),
    Field<&VideoR::token>("token", kFieldRequired),
    Field<&VideoR::ip>("ip", kFieldRequired),
    Field<&VideoR::url>("url", kFieldRequired),
    Field<&VideoR::model>("model", kFieldRequired),
    Field<&VideoR::manufacturer>("manufacturer", kFieldRequired),
    Field<&VideoR::username>("username", kFieldRequired),
    Field<&VideoR::password>("password", kFieldRequired),
    Field<&VideoR::trackID>("trackID"),
};
const XmlSpec KGMCUVideoResponse::kDecodeSpec =
    MakeXmlSpec(VideoR::kDecodeFields, XmlComplete::Strict);

using Tracker = KGMCUConIntelliTraclerRequest;
const CodecField KGMCUConIntelliTraclerRequest::kFields[] = {
    Field<&Tracker::id>("id"),
    Field<&Tracker::channelno>("channelno"),
    Field<&Tracker::object>("object"),
    Field<&Tracker::left>("left"),
    Field<&Tracker::top>("top"),
    Field<&Tracker::right>("right"),
    Field<&Tracker::bottom>("bottom", kFieldLast),
};
const FormSpec KGMCUConIntelliTraclerRequest::kSpec = MakeFormSpec(Tracker::kFields, 4224, 4224, false);
