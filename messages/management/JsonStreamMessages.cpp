#include "messages/management/JsonStreamMessages.h"

using Stream = KGMTransportJsonStreamRequest;
const CodecField Stream::kFields[] = {
    Field<&Stream::clientId>("clientId"), Field<&Stream::channelId>("channelId"),
    Field<&Stream::deviceId>("deviceId"), Field<&Stream::cameraId>("cameraId"),
    Field<&Stream::content>("content"),
};
const FormSpec Stream::kSpec = MakeUrlHelperFormSpec(Stream::kFields);

using StreamAnswer = KGMTransportJsonStreamResponse;
const CodecField StreamAnswer::kFields[] = {
    Field<&StreamAnswer::content>("content"),
};
const FormSpec StreamAnswer::kSpec = MakeUrlHelperFormSpec(StreamAnswer::kFields);
