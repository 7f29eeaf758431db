// Intrusive reference count carried by every shared object of the system
// (protocol messages, PDUs, picture records, send rows, transport locks).
//
// A new object starts at count 0: its first holder calls AddRef, and each
// holder calls Release once when it lets go. The Release that brings the
// count to zero (or below, for an object never AddRef'ed) destroys it.
#ifndef QZ_API_QZ_IADDREFABLE_H
#define QZ_API_QZ_IADDREFABLE_H

#include <atomic>
#include <cstdint>

class QZ_IAddRefAble {
 public:
  QZ_IAddRefAble() : refCount_(0) {}
  QZ_IAddRefAble(const QZ_IAddRefAble&) = delete;
  QZ_IAddRefAble& operator=(const QZ_IAddRefAble&) = delete;
  virtual ~QZ_IAddRefAble() = default;

  // Returns the count after the increment. Safe from any thread.
  virtual uint32_t AddRef() { return refCount_.fetch_add(1) + 1; }

  // Returns the count after the decrement, or 0 when the object was
  // destroyed. Pooled classes override this to return to their pool.
  virtual uint32_t Release() {
    uint32_t now = refCount_.fetch_sub(1) - 1;
    if (static_cast<int32_t>(now) > 0) return now;
    delete this;
    return 0;
  }

  uint32_t RefCount() const { return refCount_.load(); }

 protected:
  std::atomic<uint32_t> refCount_;
};

#endif  // QZ_API_QZ_IADDREFABLE_H
