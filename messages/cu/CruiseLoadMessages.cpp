#include "messages/cu/CruiseLoadMessages.h"

#include <cstring>

// The numbers go first, unlike the declaration order.
const CodecField KGMCULoadCruiseRequest::kFields[] = {
    Field<&KGMCULoadCruiseRequest::clientid>("clientid"),
    Field<&KGMCULoadCruiseRequest::channelno>("channelno"),
    Field<&KGMCULoadCruiseRequest::devid>("devid"),
    Field<&KGMCULoadCruiseRequest::cameraid>("cameraid", kFieldLast),
};
const FormSpec KGMCULoadCruiseRequest::kSpec =
    MakeFormSpec(KGMCULoadCruiseRequest::kFields, 256, 512, false);

const CodecField KGMCULoadCruiseResponse::kFields[] = {
    Field<&KGMCULoadCruiseResponse::xml>("xml", kFieldLast),
};
const FormSpec KGMCULoadCruiseResponse::kSpec =
    MakeFormSpec(KGMCULoadCruiseResponse::kFields, 7296, 7296, false);

int KGMCULoadCruiseResponse::Encode() {
  if (!FormEncodeBody(*this, kSpec)) return -1;  // an xml text holding "&"
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

const CodecField KGMCULoadDataRequest::kFields[] = {
    Field<&KGMCULoadDataRequest::clientid>("clientid"),
    Field<&KGMCULoadDataRequest::filename>("filename", kFieldLast),
};
const FormSpec KGMCULoadDataRequest::kSpec =
    MakeFormSpec(KGMCULoadDataRequest::kFields, 384, 512, false);
