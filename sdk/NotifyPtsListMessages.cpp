#include "sdk/NotifyPtsListMessages.h"

#include <cstring>
#include <new>
#include <string>

#include "QZ_API/QZ_Text.h"
#include "messaging/FormCodec.h"
#include "messaging/SharedCodecs.h"

KGMNotifyPtsListRequest::~KGMNotifyPtsListRequest() { delete[] xml; }

int KGMNotifyPtsListRequest::Encode() { return EncodeOperationUrlBody(*this); }

int KGMNotifyPtsListRequest::Decode(const char* text, uint32_t length) {
  return DecodeRequireBody(*this, text, length);
}

namespace {

struct BodyValues {
  KGMNotifyPtsListRequest* request;
  size_t xmlRoom;  // characters the xml buffer holds besides its NUL
};

void StoreValue(const char* key, const char* value, void* context) {
  auto* values = static_cast<BodyValues*>(context);
  if (std::strcmp(key, "size") == 0) {
    values->request->size = QZ_StrToUL32(value);
  } else if (std::strcmp(key, "xml") == 0) {
    std::strncpy(values->request->xml, value, values->xmlRoom);
    values->request->xml[values->xmlRoom] = '\0';
  }
}

}  // namespace

int KGMNotifyPtsListRequest::ParseBody(const char* text, uint32_t length) {
  if (text == nullptr) return -1;
  delete[] xml;
  // One byte more than the body, so an empty body still has its NUL and
  // nothing is read or written past the text.
  xml = new char[static_cast<size_t>(length) + 1]();
  // The walk reads a terminated text: work on a bounded copy.
  const void* nul = std::memchr(text, 0, length);
  size_t used = nul != nullptr ? static_cast<size_t>(static_cast<const char*>(nul) - text) : length;
  std::string copy(text, used);
  BodyValues values{this, length};
  size = 0;
  FormWalk(copy.c_str(), static_cast<int>(length) + 1, &StoreValue, &values);
  return 0;
}

int KGMNotifyPtsListResponse::Encode() { return EncodeXmlResultResponse(*this, result); }

int KGMNotifyPtsListResponse::Decode(const char* text, uint32_t length) {
  return DecodeXmlResultResponse(*this, text, length, result);
}

KGMMessage* CreateNotifyPtsListRequest() {
  auto* m = new (std::nothrow) KGMNotifyPtsListRequest;
  if (m != nullptr) {
    m->operation = kOperationNotifyPtsList;
    m->method = METHOD_POST;
  }
  return m;
}

KGMMessage* CreateNotifyPtsListResponse() {
  auto* m = new (std::nothrow) KGMNotifyPtsListResponse;
  if (m != nullptr) m->operation = kOperationNotifyPtsList;
  return m;
}
