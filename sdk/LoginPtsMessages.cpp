#include "sdk/LoginPtsMessages.h"

#include <new>

const CodecField KGMLoginPtsRequest::kFields[] = {
    Field<&KGMLoginPtsRequest::username>("username"),
    Field<&KGMLoginPtsRequest::password>("password", kFieldLast),
};
const FormSpec KGMLoginPtsRequest::kSpec = MakeFormSpec(KGMLoginPtsRequest::kFields, 256, 512, true);

const CodecField KGMLoginPtsResponse::kFields[] = {
    Field<&KGMLoginPtsResponse::sessionkey>("sessionkey", kFieldRequired),
    Field<&KGMLoginPtsResponse::heartbeat>("heartbeat", kFieldRequired),
    Field<&KGMLoginPtsResponse::useless>("useless", kFieldRequired),
};
const XmlSpec KGMLoginPtsResponse::kSpec = MakeXmlSpec(KGMLoginPtsResponse::kFields);

KGMMessage* CreateLoginPtsRequest() {
  auto* m = new (std::nothrow) KGMLoginPtsRequest;
  if (m != nullptr) {
    m->operation = kOperationLoginPts;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateLoginPtsResponse() {
  auto* m = new (std::nothrow) KGMLoginPtsResponse;
  if (m != nullptr) m->operation = kOperationLoginPts;
  return m;
}
