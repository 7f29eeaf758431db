#include "sdk/RegisterToBlsMessages.h"

#include <cstring>
#include <new>

namespace {

constexpr int kPairBuffer = 1152;
constexpr int kTokenBuffer = 2048;

// The pairs that are always written, each with its trailing "&".
const CodecField kAlwaysFields[] = {
    Field<&KGMRegisterToBlsRequest::type>("type"),
    Field<&KGMRegisterToBlsRequest::id>("id"),
    Field<&KGMRegisterToBlsRequest::capability>("capability"),
    Field<&KGMRegisterToBlsRequest::session>("session"),
    Field<&KGMRegisterToBlsRequest::path>("path"),
    Field<&KGMRegisterToBlsRequest::sn>("sn"),
};
const FormSpec kAlwaysSpec = MakeFormSpec(kAlwaysFields, kPairBuffer, kTokenBuffer, true);

}  // namespace

const CodecField KGMRegisterToBlsRequest::kFields[] = {
    Field<&KGMRegisterToBlsRequest::type>("type"),
    Field<&KGMRegisterToBlsRequest::id>("id"),
    Field<&KGMRegisterToBlsRequest::capability>("capability"),
    Field<&KGMRegisterToBlsRequest::session>("session"),
    Field<&KGMRegisterToBlsRequest::path>("path"),
    Field<&KGMRegisterToBlsRequest::sn>("sn"),
    Field<&KGMRegisterToBlsRequest::proxyPort>("proxyPort"),
    Field<&KGMRegisterToBlsRequest::marryip>("marryip"),
    Field<&KGMRegisterToBlsRequest::tcpAddr>("tcpAddr", kFieldLast),
};
const FormSpec KGMRegisterToBlsRequest::kSpec =
    MakeFormSpec(KGMRegisterToBlsRequest::kFields, kPairBuffer, kTokenBuffer, true);

int KGMRegisterToBlsRequest::Encode() {
  if (!BuildOperationUrl(*this)) return -1;
  if (!FormEncodeBody(*this, kAlwaysSpec)) return -1;
  if (static_cast<int32_t>(proxyPort) > 0) {
    FormAppendPair(body, kPairBuffer, "%s=%u&", "proxyPort", proxyPort);
  }
  if (marryip[0] != '\0') FormAppendPair(body, kPairBuffer, "%s=%s&", "marryip", marryip);
  if (tcpAddr[0] != '\0') FormAppendPair(body, kPairBuffer, "%s=%s", "tcpAddr", tcpAddr);
  contentType = CONTENT_TYPE_OCTET_STREAM;
  contentLength = static_cast<int32_t>(std::strlen(body));
  return HTTPCommon::Encode();
}

int KGMRegisterToBlsRequest::Decode(const char* text, uint32_t length) {
  return FormDecode(*this, kSpec, text, length);
}

const CodecField KGMRegisterToBlsResponse::kFields[] = {
    Field<&KGMRegisterToBlsResponse::expires>("expires", kFieldRequired),
    Field<&KGMRegisterToBlsResponse::time>("time", kFieldRequired),
    Field<&KGMRegisterToBlsResponse::id>("id"),
};
const XmlSpec KGMRegisterToBlsResponse::kSpec = MakeXmlSpec(KGMRegisterToBlsResponse::kFields);

KGMMessage* CreateRegisterToBlsRequest() {
  auto* m = new (std::nothrow) KGMRegisterToBlsRequest;
  if (m != nullptr) {
    m->operation = kOperationRegister;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateRegisterToBlsResponse() {
  auto* m = new (std::nothrow) KGMRegisterToBlsResponse;
  if (m != nullptr) m->operation = kOperationRegister;
  return m;
}
