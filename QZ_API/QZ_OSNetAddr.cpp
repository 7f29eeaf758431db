// Socket-address calls of QZ_OSNet.h: the BSD socket structures are the
// same under Winsock and POSIX, so both backends share these.
#include "QZ_API/QZ_OSNet.h"

#include <cstdint>

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace qz {

int AddrFamily(const SockAddr* addr) {
  if (addr == nullptr) return kFamilyUnspec;
  // The platform's own family number is translated here, so the port functions below can branch on
  // the neutral constants.
  int f = reinterpret_cast<const sockaddr*>(addr->bytes)->sa_family;
  if (f == AF_INET) return kFamilyIPv4;
  if (f == AF_INET6) return kFamilyIPv6;
  return kFamilyUnspec;
}

int AddrSetPort(SockAddr* addr, int port) {
  // A null address comes back as kFamilyUnspec, so it ends at the -1 below without being
  // dereferenced.
  int f = AddrFamily(addr);
  // The cast keeps the low 16 bits: 65537 would be stored as port 1.
  uint16_t p = htons(static_cast<uint16_t>(port));
  if (f == kFamilyIPv4) {
    reinterpret_cast<sockaddr_in*>(addr->bytes)->sin_port = p;
    return 0;
  }
  if (f == kFamilyIPv6) {
    reinterpret_cast<sockaddr_in6*>(addr->bytes)->sin6_port = p;
    return 0;
  }
  return -1;
}

int AddrPort(const SockAddr* addr) {
  int f = AddrFamily(addr);
  if (f == kFamilyIPv4) return ntohs(reinterpret_cast<const sockaddr_in*>(addr->bytes)->sin_port);
  if (f == kFamilyIPv6) return ntohs(reinterpret_cast<const sockaddr_in6*>(addr->bytes)->sin6_port);
  return 0;
}

int SocketLocalPort(Socket s) {
  SockAddr a;
  if (SocketLocalAddr(s, &a, nullptr) != 0) return -1;
  // A bound address that is neither IPv4 nor IPv6 gives 0 here; -1 is returned only when the
  // address query fails.
  return AddrPort(&a);
}

}  // namespace qz
