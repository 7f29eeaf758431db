#include "messages/cu/SitSnapMessages.h"

#include "messaging/SharedCodecs.h"

using Sit = KGMCUSitRequest;
const CodecField KGMCUSitRequest::kFields[] = {
    Field<&Sit::clientid>("clientid"),
    Field<&Sit::pointX>("pointX"),
    Field<&Sit::pointY>("pointY"),
    Field<&Sit::pointZ>("pointZ"),
    Field<&Sit::channelno>("channelno"),
    Field<&Sit::devid>("devid"),
    Field<&Sit::extend>("extend"),
    Field<&Sit::stepX>("stepX"),
    Field<&Sit::stepY>("stepY"),
    Field<&Sit::cameraid>("cameraid"),
    Field<&Sit::sn>("sn", kFieldLast),
};
const FormSpec KGMCUSitRequest::kSpec = MakeFormSpec(Sit::kFields, 384, 512, false);

using Snap = KGMCUSnapRequest;
const CodecField KGMCUSnapRequest::kFields[] = {
    Field<&Snap::id>("id"),
    Field<&Snap::channelno>("channelno"),
    Literal("fileName"),
    Literal("="),
    Field<&Snap::fileName>("fileName", kFieldDirect),
};
const FormSpec KGMCUSnapRequest::kSpec = MakeFormSpec(Snap::kFields, 128, 1152, false);

