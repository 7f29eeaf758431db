// IPdu: the reference-counted work item of the service core's handler
// chains, and IPoolBase, the pool an item returns to.
//
// A new item has count 0. The Release that brings the count to zero (or
// below, for an item never AddRef'ed) hands an item that came from a pool
// back to it (after Reset) and destroys any other item.
//
// Every item says what it holds in memory (Charge): the chains count it
// against their bound while the item waits.
#ifndef SDK_IPDU_H
#define SDK_IPDU_H

#include <cstddef>
#include <cstdint>

#include "QZ_API/QZ_IAddRefAble.h"

class IPdu;

// What the allocator keeps with each block it hands out, as the bounds on
// held memory count it.
constexpr size_t kAllocationOverhead = 16;

class IPoolBase {
 public:
  virtual ~IPoolBase() = default;
  // Takes an item back; returns 0.
  virtual int Put(IPdu* item) = 0;
};

class IPdu : public QZ_IAddRefAble {
 public:
  IPdu() = default;

  uint32_t Release() override {
    uint32_t now = refCount_.fetch_sub(1) - 1;
    if (static_cast<int32_t>(now) > 0) return now;
    refCount_.store(0);
    if (ownerPool != nullptr) {
      Reset();
      ownerPool->Put(this);
    } else {
      delete this;
    }
    return 0;
  }

  // The bytes the item holds while it waits in a chain: its own block
  // with what the allocator and its pool keep for it, and everything it
  // owns. Read once, when the item is posted: that is what the chain
  // gives back.
  virtual size_t Charge() const = 0;

  // Clears the item for reuse.
  virtual void Reset() {
    delay = 0;
    dueTime = 0;
  }

  IPoolBase* ownerPool = nullptr;  // the pool that made the item, or null
  int32_t delay = 0;               // ms a chain keeps the item before it is ready
  uint64_t dueTime = 0;            // set by the chain from the delay
};

#endif  // SDK_IPDU_H
