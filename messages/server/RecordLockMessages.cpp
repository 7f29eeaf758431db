#include "messages/server/RecordLockMessages.h"

#include "messaging/SharedCodecs.h"

using L = KGMLockRecordRequest;
const CodecField KGMLockRecordRequest::kFields[] = {
    Field<&L::userId>("userId"),     Field<&L::cameraid>("cameraid"),
    Field<&L::filename>("filename"), Field<&L::source>("source"),
    Field<&L::ssId>("ssId"),         Field<&L::diskid>("diskid"),
    Field<&L::handle>("handle"),     Field<&L::reserved>("reserved", kFieldLast),
};
const FormSpec KGMLockRecordRequest::kSpec = MakeFormSpec(L::kFields, 256, 128, false);
