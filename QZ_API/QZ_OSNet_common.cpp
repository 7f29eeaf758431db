// The parts of QZ_OSNet.h that need no platform call of their own: the
// socket sets and their select, built on SocketPoll.
#include "QZ_API/QZ_OSNet.h"

#include <vector>

namespace qz {

void SocketSetClear(SocketSet* set) { set->count = 0; }

bool SocketSetHas(const SocketSet* set, Socket s) {
  if (set == nullptr) return false;
  for (int i = 0; i < set->count; ++i) {
    if (set->sockets[i] == s) return true;
  }
  return false;
}

bool SocketSetAdd(SocketSet* set, Socket s) {
  if (set == nullptr || s < 0) return false;
  if (SocketSetHas(set, s)) return true;
  if (set->count >= kSocketSetMax) return false;
  set->sockets[set->count++] = s;
  return true;
}

int SocketSelect(SocketSet* readSet, SocketSet* writeSet, int timeoutMs) {
  std::vector<PollItem> items;
  int nr = readSet != nullptr ? readSet->count : 0;
  int nw = writeSet != nullptr ? writeSet->count : 0;
  items.reserve(static_cast<size_t>(nr + nw));
  for (int i = 0; i < nr; ++i) items.push_back(PollItem{readSet->sockets[i], kPollRead, 0});
  for (int i = 0; i < nw; ++i) items.push_back(PollItem{writeSet->sockets[i], kPollWrite, 0});
  int rc = SocketPoll(items.data(), static_cast<int>(items.size()), timeoutMs);
  if (rc < 0) return -1;
  int total = 0;
  if (readSet != nullptr) {
    readSet->count = 0;
    for (int i = 0; i < nr; ++i) {
      if (items[i].ready != 0) readSet->sockets[readSet->count++] = items[i].socket;
    }
    total += readSet->count;
  }
  if (writeSet != nullptr) {
    writeSet->count = 0;
    for (int i = 0; i < nw; ++i) {
      if (items[nr + i].ready != 0) writeSet->sockets[writeSet->count++] = items[nr + i].socket;
    }
    total += writeSet->count;
  }
  return total;
}

}  // namespace qz
