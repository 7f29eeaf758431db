#include "messaging/DataBlock.h"

#include <cstring>
#include <new>

namespace {

bool Replace(uint8_t** array, uint32_t* length, const void* data, uint32_t size) {
  delete[] *array;
  *array = nullptr;
  *length = 0;
  if (!data || size == 0) return true;
  *array = new (std::nothrow) uint8_t[size];
  if (!*array) return false;
  std::memcpy(*array, data, size);
  *length = size;
  return true;
}

}  // namespace

bool DataBlock::SetBody(const void* data, uint32_t length) {
  return Replace(&bodyData, &bodyLength, data, length);
}

bool DataBlock::SetText(const void* data, uint32_t length) {
  return Replace(&textData, &textLength, data, length);
}
