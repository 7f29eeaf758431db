// DataRow and DataRowPool: the send queue's descriptors of byte ranges.
//
// A row points at bytes that the sender keeps alive and unchanged until the
// transport reports the row written or drops it; nothing is copied. Rows
// are reference-counted and recycled through the pool of their transport,
// which keeps at most 10000 free rows.
#ifndef TRANSPORT_DATAROW_H
#define TRANSPORT_DATAROW_H

#include <cstdint>
#include <deque>

#include "QZ_API/QZ_IAddRefAble.h"
#include "QZ_API/QZ_Mutex.h"

class DataRowPool;

class DataRow : public QZ_IAddRefAble {
 public:
  explicit DataRow(DataRowPool* owner)
      : remaining(0), connectionId(0), socket(-1), rowId(0), inProgress(0), data(nullptr),
        pool(owner), inPool(false) {}

  // Returns the count after the decrement; 0 when the row went back to its
  // pool or was destroyed. Releasing a row that is already free (count 0)
  // never puts it into its pool a second time.
  uint32_t Release() override;

  // Set and read by the transport under its lock; the count is atomic.
  int32_t remaining;      // bytes still to send
  uint32_t connectionId;  // as given to Send; handed back in onSendResult
  int32_t socket;         // the socket the row was queued for
  uint32_t rowId;         // the transport's id for the row
  int32_t inProgress;     // 1 once part of the row was written
  const char* data;       // next byte to send (not owned)
  DataRowPool* pool;      // where the row returns; null: deleted at last release

 private:
  friend class DataRowPool;
  bool inPool;  // guarded by the pool's lock
};

class DataRowPool {
 public:
  static const int kDefaultMaxFree = 10000;

  DataRowPool() : maxFree_(kDefaultMaxFree) {}
  ~DataRowPool();
  DataRowPool(const DataRowPool&) = delete;
  DataRowPool& operator=(const DataRowPool&) = delete;

  // A free row (the oldest one) or a new one, with count 0, inProgress 0
  // and this pool as its owner. Safe from any thread.
  DataRow* Get();
  // Takes a row back (destroys it when maxFree rows are free already). A row
  // that is already in the pool is ignored. Returns 0.
  int Put(DataRow* row);

  int FreeCount();
  void SetMaxFree(int maxFree);

 private:
  std::deque<DataRow*> freeRows_;
  CThreadMutex lock_;
  int maxFree_;
};

#endif  // TRANSPORT_DATAROW_H
