#include "messages/traffic/JsonTransportMessages.h"

#include <cstring>
#include <new>

KGMGeneralJsonTransportRequest::KGMGeneralJsonTransportRequest() {
  operation = 2215;
  method = METHOD_POST;
}

int KGMGeneralJsonTransportRequest::Encode() {
  contentType = CONTENT_TYPE_JSON;
  return EncodeOperationUrlOnly(*this);
}

KGMGeneralJsonTransportResponse::KGMGeneralJsonTransportResponse() { operation = 2215; }

JsonBinaryPart::JsonBinaryPart(JsonBinaryPart&& other) noexcept { *this = std::move(other); }

JsonBinaryPart& JsonBinaryPart::operator=(JsonBinaryPart&& other) noexcept {
  if (this != &other) {
    Release();
    std::memcpy(name, other.name, sizeof(name));
    std::memcpy(contentType, other.contentType, sizeof(contentType));
    length = other.length;
    buffer = other.buffer;
    other.buffer = nullptr;
    other.length = 0;
  }
  return *this;
}

bool JsonBinaryPart::Assign(const void* data, uint32_t size) {
  Release();
  if (data == nullptr || size == 0) return true;
  buffer = new (std::nothrow) uint8_t[size];
  if (buffer == nullptr) return false;
  std::memcpy(buffer, data, size);
  length = size;
  return true;
}

void JsonBinaryPart::Release() {
  delete[] buffer;
  buffer = nullptr;
  length = 0;
}

KGMDMSDevSelfCheckNotifyRequest::KGMDMSDevSelfCheckNotifyRequest() {
  operation = 2260;
  method = METHOD_POST;
  text = "";
}
