// Test hosts: names that the OS layer's lookup (AddrLookupAll) answers
// itself instead of asking the resolver, so that tests on every platform
// can name a server with several addresses in a chosen order, or one whose
// lookup takes long or never succeeds, as a name server that does not
// answer. For test programs linked with the library's objects; the
// library never calls these and does not export them.
#ifndef QZ_API_QZ_OSTESTHOSTS_H
#define QZ_API_QZ_OSTESTHOSTS_H

#include <cstdint>
#include <string>
#include <vector>

#include "QZ_API/QZ_OSNet.h"

namespace qz {

// What AddrLookupAll asks before the resolver for text that is not numeric:
// true when it answered (with *result the lookup's result and the last
// socket error set as a lookup sets it). Installed by SetTestHost; the
// socket half of the OS layer keeps only this pointer, so that programs
// linking that half alone need nothing more.
typedef bool (*AddrLookupHook)(const char* host, AddrList* list, int* result);
void SetAddrLookupHook(AddrLookupHook hook);

// From now on a lookup of `name` (exact text) waits delayMs and then
// answers `numericAddrs` (numeric texts, in this order), or, when the list
// is empty or holds no valid address, fails with kErrTryAgain. Replaces an
// earlier answer for the name. Any thread.
void SetTestHost(const std::string& name, const std::vector<std::string>& numericAddrs,
                 int delayMs = 0);
// Forgets every test host (lookups already waiting still answer). Any
// thread.
void ClearTestHosts();
// Lookups of `name` begun since it was last set. Any thread.
int TestHostLookupsStarted(const std::string& name);
// Lookups of `name` that have ended (answered or failed) since it was last
// set. Any thread.
int TestHostLookupsEnded(const std::string& name);
// Lookups of text that was not numeric (those that would ask a name server),
// test hosts included, over the process's life. Any thread.
uint64_t NameLookupCount();

}  // namespace qz

#endif  // QZ_API_QZ_OSTESTHOSTS_H
