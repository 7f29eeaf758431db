#include "sdk/EASHeartBeatMessages.h"

#include <new>

const CodecField KGMEASHeartBeatRequest::kFields[] = {
    Field<&KGMEASHeartBeatRequest::easId>("easId"),
    Field<&KGMEASHeartBeatRequest::sessionkey>("sessionkey"),
    Field<&KGMEASHeartBeatRequest::expires>("expires", kFieldLast),
};
const FormSpec KGMEASHeartBeatRequest::kSpec =
    MakeFormSpec(KGMEASHeartBeatRequest::kFields, 192, 256, true);

const CodecField KGMEASHeartBeatResponse::kFields[] = {
    Field<&KGMEASHeartBeatResponse::easId>("easId", kFieldRequired),
    Field<&KGMEASHeartBeatResponse::sessionkey>("sessionkey", kFieldRequired),
    Field<&KGMEASHeartBeatResponse::time>("time", kFieldRequired),
    Field<&KGMEASHeartBeatResponse::expires>("expires", kFieldRequired),
};
const XmlSpec KGMEASHeartBeatResponse::kSpec = MakeXmlSpec(KGMEASHeartBeatResponse::kFields);

KGMMessage* CreateEASHeartBeatRequest() {
  auto* m = new (std::nothrow) KGMEASHeartBeatRequest;
  if (m != nullptr) {
    m->operation = kOperationEASHeartBeat;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateEASHeartBeatResponse() {
  auto* m = new (std::nothrow) KGMEASHeartBeatResponse;
  if (m != nullptr) m->operation = kOperationEASHeartBeat;
  return m;
}
