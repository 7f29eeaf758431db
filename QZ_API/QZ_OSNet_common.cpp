// The parts of QZ_OSNet.h that need no platform call of their own: the
// address lookup's order of work (numeric text first, then the test hosts'
// hook, then the resolver) and the socket sets with their select, built on
// SocketPoll.
#include "QZ_API/QZ_OSNet.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "QZ_API/QZ_OSTestHosts.h"

namespace qz {

namespace {

std::atomic<AddrLookupHook> gLookupHook{nullptr};
std::atomic<uint64_t> gNameLookups{0};

}  // namespace

void SetAddrLookupHook(AddrLookupHook hook) { gLookupHook.store(hook); }

uint64_t NameLookupCount() { return gNameLookups.load(); }

bool AddrListAppend(AddrList* list, const SockAddr& addr, int addrLen) {
  if (list == nullptr || list->count >= kAddrListMax || addrLen <= 0 ||
      addrLen > static_cast<int>(sizeof(SockAddr))) {
    return false;
  }
  // Compares the raw bytes over the given length, so the same host with two different ports counts
  // as two entries.
  for (int i = 0; i < list->count; ++i) {
    if (list->lens[i] == addrLen &&
        std::memcmp(list->addrs[i].bytes, addr.bytes, static_cast<size_t>(addrLen)) == 0) {
      return false;
    }
  }
  list->addrs[list->count] = addr;
  list->lens[list->count] = addrLen;
  ++list->count;
  return true;
}

int AddrLookupAll(const char* host, AddrList* list) {
  // Null arguments go straight to the backend for its failure result, so they are neither counted
  // as name lookups nor passed to the hook.
  if (list == nullptr || host == nullptr) return AddrLookupNative(host, true, list);
  // Numeric text never waits: no name server is asked for it.
  if (AddrLookupNative(host, true, list) == 0) return 0;
  gNameLookups.fetch_add(1);
  int result = -1;
  // Loaded once, so the null test and the call use the same pointer even if another thread
  // replaces the hook in between.
  AddrLookupHook hook = gLookupHook.load();
  // A hook that returns false has not answered; its result is ignored and the resolver is asked.
  if (hook != nullptr && hook(host, list, &result)) return result;
  return AddrLookupNative(host, false, list);
}

int AddrLookup(const char* host, SockAddr* addr, int* addrLen) {
  if (addr == nullptr || addrLen == nullptr) {
    SetLastSocketError(kErrFault);
    return -1;
  }
  // The lookup fills a local list, which keeps the caller's outputs unchanged on failure. Success
  // implies at least one entry, so index 0 is valid.
  AddrList list;
  if (AddrLookupAll(host, &list) != 0) return -1;
  *addr = list.addrs[0];
  *addrLen = list.lens[0];
  return 0;
}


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
  // Tested before the capacity check, so a socket already in a full set still reports true.
  if (SocketSetHas(set, s)) return true;
  if (set->count >= kSocketSetMax) return false;
  set->sockets[set->count++] = s;
  return true;
}

// Builds one poll list from both sets, read entries first, then write entries. A socket in both
// sets gets two items and can count twice in the total.
int SocketSelect(SocketSet* readSet, SocketSet* writeSet, int timeoutMs) {
  std::vector<PollItem> items;
  int nr = readSet != nullptr ? readSet->count : 0;
  int nw = writeSet != nullptr ? writeSet->count : 0;
  items.reserve(static_cast<size_t>(nr + nw));
  for (int i = 0; i < nr; ++i) items.push_back(PollItem{readSet->sockets[i], kPollRead, 0});
  for (int i = 0; i < nw; ++i) items.push_back(PollItem{writeSet->sockets[i], kPollWrite, 0});
  int rc = SocketPoll(items.data(), static_cast<int>(items.size()), timeoutMs);
  // Returns before either set is touched, so a failed wait leaves both as they were.
  if (rc < 0) return -1;
  int total = 0;
  if (readSet != nullptr) {
    // The set is rebuilt in place and ends up empty on a time-out, so callers must refill it
    // before waiting again.
    readSet->count = 0;
    for (int i = 0; i < nr; ++i) {
      if (items[i].ready != 0) readSet->sockets[readSet->count++] = items[i].socket;
    }
    total += readSet->count;
  }
  if (writeSet != nullptr) {
    writeSet->count = 0;
    for (int i = 0; i < nw; ++i) {
      // Write items start after the nr read items: with 2 read sockets and 1 write socket, the
      // write one is items[2]. Testing for any nonzero ready value also keeps sockets that report
      // only kPollError.
      if (items[nr + i].ready != 0) writeSet->sockets[writeSet->count++] = items[nr + i].socket;
    }
    total += writeSet->count;
  }
  return total;
}

}  // namespace qz
