#include "transport/DataRow.h"

uint32_t DataRow::Release() {
  // Never below zero: a second release of a free row must not look like the
  // last release of a live one.
  uint32_t cur = refCount_.load();
  while (cur != 0) {
    if (refCount_.compare_exchange_weak(cur, cur - 1)) {
      if (cur - 1 > 0) return cur - 1;
      break;
    }
  }
  if (pool == nullptr) {
    delete this;
    return 0;
  }
  inProgress = 0;
  pool->Put(this);
  return 0;
}

DataRowPool::~DataRowPool() {
  QZ_Guard<CThreadMutex> guard(lock_);
  for (DataRow* row : freeRows_) delete row;
  freeRows_.clear();
}

DataRow* DataRowPool::Get() {
  DataRow* row = nullptr;
  {
    QZ_Guard<CThreadMutex> guard(lock_);
    if (!freeRows_.empty()) {
      row = freeRows_.front();
      freeRows_.pop_front();
      row->inPool = false;
    }
  }
  if (row == nullptr) row = new DataRow(this);
  row->refCount_.store(0);
  row->inProgress = 0;
  row->pool = this;
  return row;
}

int DataRowPool::Put(DataRow* row) {
  if (row == nullptr) return 0;
  bool destroy = false;
  {
    QZ_Guard<CThreadMutex> guard(lock_);
    // A second release of a free row: it is in the pool already.
    if (row->inPool) return 0;
    if (static_cast<int>(freeRows_.size()) < maxFree_) {
      row->inPool = true;
      freeRows_.push_back(row);
    } else {
      destroy = true;
    }
  }
  if (destroy) delete row;
  return 0;
}

int DataRowPool::FreeCount() {
  QZ_Guard<CThreadMutex> guard(lock_);
  return static_cast<int>(freeRows_.size());
}

void DataRowPool::SetMaxFree(int maxFree) {
  QZ_Guard<CThreadMutex> guard(lock_);
  maxFree_ = maxFree < 0 ? 0 : maxFree;
}
