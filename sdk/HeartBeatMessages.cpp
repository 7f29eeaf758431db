#include "sdk/HeartBeatMessages.h"

#include <new>

const CodecField KGMHeartBeatRequest::kFields[] = {
    Field<&KGMHeartBeatRequest::expires>("expires"),
    Field<&KGMHeartBeatRequest::capability>("capability"),
    Field<&KGMHeartBeatRequest::session>("session"),
    Field<&KGMHeartBeatRequest::count>("count", kFieldLast),
};
const FormSpec KGMHeartBeatRequest::kSpec =
    MakeFormSpec(KGMHeartBeatRequest::kFields, 128, 128, true);

const CodecField KGMHeartBeatResponse::kFields[] = {
    Field<&KGMHeartBeatResponse::expires>("expires", kFieldRequired),
    Field<&KGMHeartBeatResponse::time>("time", kFieldRequired),
    Field<&KGMHeartBeatResponse::useless>("useless"),
};
const XmlSpec KGMHeartBeatResponse::kSpec = MakeXmlSpec(KGMHeartBeatResponse::kFields);

KGMMessage* CreateHeartBeatRequest() {
  auto* m = new (std::nothrow) KGMHeartBeatRequest;
  if (m != nullptr) {
    m->operation = kOperationHeartBeat;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateHeartBeatResponse() {
  auto* m = new (std::nothrow) KGMHeartBeatResponse;
  if (m != nullptr) m->operation = kOperationHeartBeat;
  return m;
}
