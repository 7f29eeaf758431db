// Winsock 2 backend of QZ_OSNet.h. The kErr* codes are Winsock's own, so
// WSAGetLastError is passed through unchanged.

#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>

#include <limits.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "QZ_API/QZ_OSNet.h"

namespace qz {

static_assert(sizeof(sockaddr_storage) <= sizeof(SockAddr), "socket address must fit SockAddr");
static_assert(AF_INET == kFamilyIPv4 && AF_INET6 == kFamilyIPv6, "address family values");
static_assert(WSAEWOULDBLOCK == kErrWouldBlock && WSAECONNRESET == kErrConnReset &&
                  WSAHOST_NOT_FOUND == kErrHostNotFound && WSANO_DATA == kErrNoData,
              "Winsock error codes");

namespace {

// Socket handles are kernel handles, which 64-bit Windows keeps within 32
// bits so that they can be shared with 32-bit processes; an int holds them.
SOCKET Native(Socket s) {
  return s < 0 ? INVALID_SOCKET : static_cast<SOCKET>(static_cast<unsigned>(s));
}

Socket FromNative(SOCKET s) {
  if (s == INVALID_SOCKET) return kInvalidSocket;
  if (s > static_cast<SOCKET>(INT_MAX)) {
    closesocket(s);
    WSASetLastError(WSAEMFILE);
    return kInvalidSocket;
  }
  // Not handed down to child processes, like close-on-exec on POSIX.
  SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
  return static_cast<Socket>(s);
}

int Fail(int code) {
  WSASetLastError(code);
  return -1;
}

// getaddrinfo and getnameinfo return Winsock codes, except for memory.
int LookupError(int rc) { return rc == EAI_MEMORY ? kErrNoBuffers : rc; }

const sockaddr* AsSa(const SockAddr* a) { return reinterpret_cast<const sockaddr*>(a->bytes); }

int SetIntOpt(Socket s, int level, int name, int value) {
  if (setsockopt(Native(s), level, name, reinterpret_cast<const char*>(&value), sizeof(value)) != 0)
    return -1;
  return 0;
}

// An fd_set sized for the sockets at hand: select() reads fd_count and that
// many entries, so the fixed FD_SETSIZE (64) array of the header is no limit.
// Small waits stay on the stack. (No thread_local here: in this toolchain it
// goes through winpthreads, whose per-thread bookkeeping then races the exit
// of the library's _beginthreadex threads against other threads' exits.)
class SocketFdSet {
 public:
  explicit SocketFdSet(int capacity) {
    if (capacity > kInline) {
      heap_.resize(offsetof(fd_set, fd_array) + sizeof(SOCKET) * static_cast<size_t>(capacity));
      set_ = reinterpret_cast<fd_set*>(heap_.data());
    } else {
      set_ = reinterpret_cast<fd_set*>(inline_);
    }
    set_->fd_count = 0;
  }
  SocketFdSet(const SocketFdSet&) = delete;
  SocketFdSet& operator=(const SocketFdSet&) = delete;

  // Capacity is the number of items, so an add never overflows.
  void Add(SOCKET s) {
    for (u_int i = 0; i < set_->fd_count; ++i) {
      if (set_->fd_array[i] == s) return;
    }
    set_->fd_array[set_->fd_count++] = s;
  }
  bool Has(SOCKET s) const {
    for (u_int i = 0; i < set_->fd_count; ++i) {
      if (set_->fd_array[i] == s) return true;
    }
    return false;
  }
  u_int Count() const { return set_->fd_count; }
  fd_set* Get() { return set_; }

 private:
  static const int kInline = 64;
  alignas(SOCKET) unsigned char inline_[offsetof(fd_set, fd_array) + sizeof(SOCKET) * kInline];
  std::vector<unsigned char> heap_;
  fd_set* set_;
};

bool IsSocket(Socket s) {
  int type = 0;
  int len = sizeof(type);
  return getsockopt(Native(s), SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &len) == 0;
}

}  // namespace

int LastSocketError() { return WSAGetLastError(); }
void SetLastSocketError(int code) { WSASetLastError(code); }
bool IsTransientSocketError(int code) {
  return code == kErrWouldBlock || code == kErrInProgress || code == kErrInterrupted;
}

int NetStart() {
  WSADATA data;
  return WSAStartup(MAKEWORD(2, 2), &data);
}
void NetStop() { WSACleanup(); }

int AddrLookupNative(const char* host, bool numericOnly, AddrList* list) {
  if (list == nullptr) return Fail(kErrFault);
  list->count = 0;
  if (host == nullptr) return Fail(kErrFault);
  addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_flags = numericOnly ? AI_NUMERICHOST : 0;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* res = nullptr;
  int rc = getaddrinfo(host, nullptr, &hints, &res);
  if (rc != 0) return Fail(LookupError(rc));
  for (addrinfo* r = res; r != nullptr && list->count < kAddrListMax; r = r->ai_next) {
    if (r->ai_addr == nullptr || r->ai_addrlen == 0 || r->ai_addrlen > sizeof(SockAddr)) continue;
    if (r->ai_family != AF_INET && r->ai_family != AF_INET6) continue;
    SockAddr a;
    std::memset(a.bytes, 0, sizeof(a.bytes));
    std::memcpy(a.bytes, r->ai_addr, r->ai_addrlen);
    AddrListAppend(list, a, static_cast<int>(r->ai_addrlen));
  }
  freeaddrinfo(res);
  if (list->count == 0) return Fail(kErrNoData);
  WSASetLastError(0);
  return 0;
}

int AddrToNumericHost(const SockAddr* addr, int addrLen, char* buf, size_t size) {
  if (buf == nullptr || size == 0) return -1;
  buf[0] = '\0';
  if (addr == nullptr || addrLen <= 0 || addrLen > static_cast<int>(sizeof(SockAddr))) return -1;
  DWORD room = size > 0xFFFFu ? 0xFFFFu : static_cast<DWORD>(size);
  int rc = getnameinfo(AsSa(addr), addrLen, buf, room, nullptr, 0, NI_NUMERICHOST);
  if (rc != 0) {
    buf[0] = '\0';
    WSASetLastError(LookupError(rc));
    return -1;
  }
  return 0;
}

Socket SocketCreateTcp(int family) {
  int af = family == kFamilyIPv4 ? AF_INET : family == kFamilyIPv6 ? AF_INET6 : AF_UNSPEC;
  return FromNative(socket(af, SOCK_STREAM, IPPROTO_TCP));
}

int SocketClose(Socket s) {
  if (s < 0) return Fail(kErrBadSocket);
  return closesocket(Native(s)) == 0 ? 0 : -1;
}

int SocketSetNonBlocking(Socket s, bool on) {
  u_long mode = on ? 1 : 0;
  return ioctlsocket(Native(s), FIONBIO, &mode) == 0 ? 0 : -1;
}

int SocketSetReuseAddr(Socket s, bool on) { return SetIntOpt(s, SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0); }
int SocketSetNoDelay(Socket s, bool on) { return SetIntOpt(s, IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0); }
int SocketSetSendBuffer(Socket s, int bytes) { return SetIntOpt(s, SOL_SOCKET, SO_SNDBUF, bytes); }
int SocketSetRecvBuffer(Socket s, int bytes) { return SetIntOpt(s, SOL_SOCKET, SO_RCVBUF, bytes); }

int SocketSetLinger(Socket s, bool on, int seconds) {
  linger l;
  l.l_onoff = on ? 1 : 0;
  l.l_linger = static_cast<u_short>(seconds < 0 ? 0 : seconds > 0xFFFF ? 0xFFFF : seconds);
  if (setsockopt(Native(s), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&l), sizeof(l)) != 0)
    return -1;
  return 0;
}

int SocketPendingError(Socket s) {
  int err = 0;
  int len = sizeof(err);
  if (getsockopt(Native(s), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) != 0)
    return -1;
  return err;
}

int SocketBind(Socket s, const SockAddr* addr, int addrLen) {
  return bind(Native(s), AsSa(addr), addrLen) == 0 ? 0 : -1;
}

int SocketListen(Socket s, int backlog) { return listen(Native(s), backlog) == 0 ? 0 : -1; }

Socket SocketAccept(Socket s, SockAddr* peer, int* peerLen) {
  sockaddr_storage ss;
  int len = sizeof(ss);
  SOCKET c = accept(Native(s), reinterpret_cast<sockaddr*>(&ss), &len);
  Socket r = FromNative(c);
  if (r == kInvalidSocket) return kInvalidSocket;
  if (peer != nullptr) {
    std::memset(peer->bytes, 0, sizeof(peer->bytes));
    std::memcpy(peer->bytes, &ss, len >= 0 && len <= static_cast<int>(sizeof(ss)) ? len : sizeof(ss));
  }
  if (peerLen != nullptr) *peerLen = len;
  return r;
}

int SocketConnect(Socket s, const SockAddr* addr, int addrLen) {
  return connect(Native(s), AsSa(addr), addrLen) == 0 ? 0 : -1;
}

int SocketLocalAddr(Socket s, SockAddr* addr, int* addrLen) {
  int len = sizeof(SockAddr);
  std::memset(addr->bytes, 0, sizeof(addr->bytes));
  if (getsockname(Native(s), reinterpret_cast<sockaddr*>(addr->bytes), &len) != 0) return -1;
  if (addrLen != nullptr) *addrLen = len;
  return 0;
}

int SocketRecv(Socket s, void* buf, int size, bool peek) {
  if (size < 0 || (buf == nullptr && size > 0)) return Fail(kErrFault);
  int n = recv(Native(s), static_cast<char*>(buf), size, peek ? MSG_PEEK : 0);
  return n == SOCKET_ERROR ? -1 : n;
}

int SocketSend(Socket s, const void* data, int size) {
  if (size < 0 || (data == nullptr && size > 0)) return Fail(kErrFault);
  int n = send(Native(s), static_cast<const char*>(data), size, 0);
  return n == SOCKET_ERROR ? -1 : n;
}

int SocketShutdownSend(Socket s) { return shutdown(Native(s), SD_SEND) == 0 ? 0 : -1; }

int SocketPoll(PollItem* items, int count, int timeoutMs) {
  if (count < 0 || (items == nullptr && count > 0)) return Fail(kErrFault);
  SocketFdSet reads(count), writes(count), excepts(count);
  for (int i = 0; i < count; ++i) {
    items[i].ready = 0;
    if (items[i].socket < 0) continue;
    SOCKET s = Native(items[i].socket);
    if (items[i].wanted & kPollRead) reads.Add(s);
    if (items[i].wanted & kPollWrite) writes.Add(s);
    // Errors are reported whatever was asked for, as poll() does; a failed
    // non-blocking connect shows up only here.
    excepts.Add(s);
  }
  if (excepts.Count() == 0) {
    // select() refuses empty sets; waiting on nothing is a plain sleep.
    Sleep(timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs));
    return 0;
  }
  timeval tv;
  tv.tv_sec = timeoutMs < 0 ? 0 : timeoutMs / 1000;
  tv.tv_usec = timeoutMs < 0 ? 0 : (timeoutMs % 1000) * 1000;
  int rc = select(0, reads.Count() > 0 ? reads.Get() : nullptr,
                  writes.Count() > 0 ? writes.Get() : nullptr, excepts.Get(),
                  timeoutMs < 0 ? nullptr : &tv);
  if (rc == SOCKET_ERROR) {
    int err = WSAGetLastError();
    if (err == WSAEINTR) return 0;
    if (err != WSAENOTSOCK) return -1;
    // A closed socket in the list: report it, as poll() reports POLLNVAL.
    int bad = 0;
    for (int i = 0; i < count; ++i) {
      if (items[i].socket >= 0 && !IsSocket(items[i].socket)) {
        items[i].ready = kPollError;
        ++bad;
      }
    }
    if (bad == 0) return Fail(err);
    return bad;
  }
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (items[i].socket < 0) continue;
    SOCKET s = Native(items[i].socket);
    short r = 0;
    if ((items[i].wanted & kPollRead) && reads.Has(s)) r |= kPollRead;
    if ((items[i].wanted & kPollWrite) && writes.Has(s)) r |= kPollWrite;
    // An error wakes the reader and the writer too, so that each sees it
    // from its next call, as with poll() on POSIX.
    if (excepts.Has(s)) r |= kPollError | (items[i].wanted & (kPollRead | kPollWrite));
    items[i].ready = r;
    if (r != 0) ++n;
  }
  return n;
}


}  // namespace qz
