#include "messages/vehicle/ChannelRightMessages.h"

using R = KGMGetChnRightRequest;
const CodecField R::kFields[] = {
    Field<&R::type>("type"),
    Field<&R::unitId>("unitId"),
    Field<&R::channelno>("channelno"),
    Field<&R::id>("id"),
    Field<&R::userId>("userId", kFieldLast),
};
// Cleared first, so encoding twice sends the same body.
const FormSpec R::kSpec = MakeFormSpec(R::kFields, 4224, 4224, true);

using A = KGMGetChnRightResponse;
const CodecField A::kWriteFields[] = {
    Field<&A::time>("time"),
    Field<&A::level>("level"),
    Field<&A::statusRight>("statusRight"),
    Field<&A::useless>("useless"),
};
const CodecField A::kReadFields[] = {
    Field<&A::statusRight>("statusRight", kFieldRequired),
    Field<&A::time>("time"),
    Field<&A::level>("level"),
    Field<&A::useless>("useless"),
};
const XmlSpec A::kWriteSpec = MakeXmlSpec(A::kWriteFields);
const XmlSpec A::kReadSpec = MakeXmlSpec(A::kReadFields);

using E = KGMCUGetEmapInfoResponse;
const CodecField E::kFields[] = {
    Field<&E::ip>("ip", kFieldRequired),
    Field<&E::port>("port", kFieldRequired),
};
const XmlSpec E::kSpec = MakeXmlSpec(E::kFields);
