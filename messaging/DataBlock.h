// A body block kept outside a message's inline body: two owned byte arrays
// with their lengths. Held by the large-message bases and by many message
// classes of the catalogue. Owns its arrays (released with array delete);
// not copyable.
#ifndef MESSAGING_DATABLOCK_H
#define MESSAGING_DATABLOCK_H

#include <cstdint>

struct DataBlock {
  DataBlock() = default;
  DataBlock(const DataBlock&) = delete;
  DataBlock& operator=(const DataBlock&) = delete;
  ~DataBlock() { Clear(); }

  // Releases both arrays and zeroes both lengths.
  void Clear() {
    delete[] textData;
    textData = nullptr;
    textLength = 0;
    delete[] bodyData;
    bodyData = nullptr;
    bodyLength = 0;
  }

  // Replaces the body array by a copy of `data` (null or 0 clears it).
  // False when memory ran out; the body array is then empty.
  bool SetBody(const void* data, uint32_t length);
  // The same for the text array.
  bool SetText(const void* data, uint32_t length);

  uint32_t textLength = 0;
  uint8_t* textData = nullptr;
  uint8_t* bodyData = nullptr;
  uint32_t bodyLength = 0;  // the Content-Length a large request sends
};

#endif  // MESSAGING_DATABLOCK_H
