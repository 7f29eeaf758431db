#include "messages/server/PtzMessages.h"

namespace {
using Ptz = KGMPtzRequest;
using Point = KGMPointRequest;
}  // namespace

// The camera comes last although it is declared first.
const CodecField KGMPtzRequest::kFields[] = {
    Field<&Ptz::direct>("direct"),
    Field<&Ptz::step>("step"),
    Field<&Ptz::id>("id", kFieldLast),
};
const FormSpec KGMPtzRequest::kSpec = MakeFormSpec(Ptz::kFields, 128, 128, false);

// Numbers first, then texts.
const CodecField KGMPointRequest::kFields[] = {
    Field<&Point::channelno>("channelno"), Field<&Point::type>("type"),
    Field<&Point::point>("point"),         Field<&Point::clientid>("clientid"),
    Field<&Point::devid>("devid"),         Field<&Point::filename>("filename"),
    Field<&Point::begintime>("begintime"), Field<&Point::endtime>("endtime", kFieldLast),
};
const FormSpec KGMPointRequest::kSpec = MakeFormSpec(Point::kFields, 192, 192, false);
