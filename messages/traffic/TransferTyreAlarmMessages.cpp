#include "messages/traffic/TransferTyreAlarmMessages.h"

KGMTransferAlarmRequest::KGMTransferAlarmRequest() {
  operation = 2221;
  method = METHOD_POST;
}

using A = KGMTransferAlarmResponse;
const CodecField A::kFields[] = {
    Field<&A::AlarmID>("AlarmID", kFieldRequired),
};
const XmlSpec A::kSpec = MakeXmlSpec(A::kFields, XmlComplete::Lenient);
