// POSIX backend of QZ_OSNet.h.
#include "QZ_API/QZ_OSNet.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace qz {

static_assert(sizeof(sockaddr_storage) <= sizeof(SockAddr), "socket address must fit SockAddr");

namespace {

thread_local int tLastError = 0;

// The one place where errno values become Winsock-style codes.
int MapErrno(int e) {
  switch (e) {
    case 0: return kErrNone;
    case EINTR: return kErrInterrupted;
    case EBADF: return kErrBadSocket;
    case EACCES:
    case EPERM: return kErrAccess;
    case EFAULT: return kErrFault;
    case EINVAL: return kErrInvalid;
    case EMFILE:
    case ENFILE: return kErrTooManySockets;
#if EAGAIN != EWOULDBLOCK
    case EWOULDBLOCK:
#endif
    case EAGAIN: return kErrWouldBlock;
    case EINPROGRESS: return kErrInProgress;
    case EALREADY: return kErrAlready;
    case ENOTSOCK: return kErrNotSocket;
    case EMSGSIZE: return kErrMsgSize;
    case ENOPROTOOPT: return kErrNoProtoOpt;
    case EOPNOTSUPP: return kErrNotSupported;
    case EAFNOSUPPORT: return kErrAfNotSupported;
    case EADDRINUSE: return kErrAddrInUse;
    case EADDRNOTAVAIL: return kErrAddrNotAvail;
    case ENETDOWN: return kErrNetDown;
    case ENETUNREACH: return kErrNetUnreach;
    case ECONNABORTED: return kErrConnAborted;
    case ECONNRESET:
    case EPIPE: return kErrConnReset;
    case ENOBUFS:
    case ENOMEM: return kErrNoBuffers;
    case EISCONN: return kErrIsConnected;
    case ENOTCONN: return kErrNotConnected;
    case ESHUTDOWN: return kErrShutdown;
    case ETIMEDOUT: return kErrTimedOut;
    case ECONNREFUSED: return kErrConnRefused;
    case EHOSTUNREACH:
    case EHOSTDOWN: return kErrHostUnreach;
    default: return kErrSysCall;
  }
}

int MapGaiError(int e) {
  switch (e) {
    case 0: return kErrNone;
    case EAI_NONAME: return kErrHostNotFound;
    case EAI_AGAIN: return kErrTryAgain;
#ifdef EAI_NODATA
    case EAI_NODATA: return kErrNoData;
#endif
    case EAI_FAMILY: return kErrAfNotSupported;
    case EAI_MEMORY: return kErrNoBuffers;
    case EAI_SYSTEM: return MapErrno(errno);
    default: return kErrNoRecovery;
  }
}

int Fail() {
  tLastError = MapErrno(errno);
  return -1;
}

int ToNativeFamily(int family) {
  if (family == kFamilyIPv4) return AF_INET;
  if (family == kFamilyIPv6) return AF_INET6;
  return AF_UNSPEC;
}

const sockaddr* AsSa(const SockAddr* a) { return reinterpret_cast<const sockaddr*>(a->bytes); }

int SetIntOpt(Socket s, int level, int name, int value) {
  if (setsockopt(s, level, name, &value, sizeof(value)) != 0) return Fail();
  return 0;
}

short ToNativeEvents(short wanted) {
  short ev = 0;
  if (wanted & kPollRead) ev |= POLLIN;
  if (wanted & kPollWrite) ev |= POLLOUT;
  return ev;
}

short FromNativeEvents(short wanted, short revents) {
  short r = 0;
  if ((wanted & kPollRead) && (revents & (POLLIN | POLLHUP))) r |= kPollRead;
  if ((wanted & kPollWrite) && (revents & POLLOUT)) r |= kPollWrite;
  if (revents & (POLLERR | POLLNVAL)) r |= kPollError;
  if ((revents & POLLHUP) && !(wanted & kPollRead)) r |= kPollError;
  return r;
}

}  // namespace

int LastSocketError() { return tLastError; }
void SetLastSocketError(int code) { tLastError = code; }
bool IsTransientSocketError(int code) {
  return code == kErrWouldBlock || code == kErrInProgress || code == kErrInterrupted;
}

int NetStart() { return 0; }
void NetStop() {}

int AddrLookupNative(const char* host, bool numericOnly, AddrList* list) {
  if (list == nullptr) {
    tLastError = kErrFault;
    return -1;
  }
  list->count = 0;
  if (host == nullptr) {
    tLastError = kErrFault;
    return -1;
  }
  addrinfo hints;
  std::memset(&hints, 0, sizeof(hints));
  hints.ai_flags = numericOnly ? AI_NUMERICHOST : 0;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;
  addrinfo* res = nullptr;
  int rc = getaddrinfo(host, nullptr, &hints, &res);
  if (rc != 0) {
    tLastError = MapGaiError(rc);
    return -1;
  }
  for (addrinfo* r = res; r != nullptr && list->count < kAddrListMax; r = r->ai_next) {
    if (r->ai_addr == nullptr || r->ai_addrlen == 0 || r->ai_addrlen > sizeof(SockAddr)) continue;
    if (r->ai_family != AF_INET && r->ai_family != AF_INET6) continue;
    SockAddr a;
    std::memset(a.bytes, 0, sizeof(a.bytes));
    std::memcpy(a.bytes, r->ai_addr, r->ai_addrlen);
    AddrListAppend(list, a, static_cast<int>(r->ai_addrlen));
  }
  freeaddrinfo(res);
  if (list->count == 0) {
    tLastError = kErrNoData;
    return -1;
  }
  tLastError = kErrNone;
  return 0;
}

int AddrToNumericHost(const SockAddr* addr, int addrLen, char* buf, size_t size) {
  if (buf == nullptr || size == 0) return -1;
  buf[0] = '\0';
  if (addr == nullptr || addrLen <= 0 || addrLen > static_cast<int>(sizeof(SockAddr))) return -1;
  int rc = getnameinfo(AsSa(addr), static_cast<socklen_t>(addrLen), buf,
                       static_cast<socklen_t>(size), nullptr, 0, NI_NUMERICHOST);
  if (rc != 0) {
    buf[0] = '\0';
    tLastError = MapGaiError(rc);
    return -1;
  }
  return 0;
}

Socket SocketCreateTcp(int family) {
  int s = socket(ToNativeFamily(family), SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (s < 0) {
    Fail();
    return kInvalidSocket;
  }
  return s;
}

int SocketClose(Socket s) {
  if (s < 0) {
    tLastError = kErrBadSocket;
    return -1;
  }
  // Not retried: after EINTR the descriptor is already gone on Linux.
  if (close(s) != 0 && errno != EINTR) return Fail();
  return 0;
}

int SocketSetNonBlocking(Socket s, bool on) {
  int flags = fcntl(s, F_GETFL, 0);
  if (flags < 0) return Fail();
  flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
  if (fcntl(s, F_SETFL, flags) != 0) return Fail();
  return 0;
}

int SocketSetReuseAddr(Socket s, bool on) { return SetIntOpt(s, SOL_SOCKET, SO_REUSEADDR, on ? 1 : 0); }
int SocketSetNoDelay(Socket s, bool on) { return SetIntOpt(s, IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0); }
int SocketSetSendBuffer(Socket s, int bytes) { return SetIntOpt(s, SOL_SOCKET, SO_SNDBUF, bytes); }
int SocketSetRecvBuffer(Socket s, int bytes) { return SetIntOpt(s, SOL_SOCKET, SO_RCVBUF, bytes); }

int SocketSetLinger(Socket s, bool on, int seconds) {
  linger l;
  l.l_onoff = on ? 1 : 0;
  l.l_linger = seconds;
  if (setsockopt(s, SOL_SOCKET, SO_LINGER, &l, sizeof(l)) != 0) return Fail();
  return 0;
}

int SocketPendingError(Socket s) {
  int err = 0;
  socklen_t len = sizeof(err);
  if (getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) != 0) return Fail();
  return MapErrno(err);
}

int SocketBind(Socket s, const SockAddr* addr, int addrLen) {
  if (bind(s, AsSa(addr), static_cast<socklen_t>(addrLen)) != 0) return Fail();
  return 0;
}

int SocketListen(Socket s, int backlog) {
  if (listen(s, backlog) != 0) return Fail();
  return 0;
}

Socket SocketAccept(Socket s, SockAddr* peer, int* peerLen) {
  sockaddr_storage ss;
  socklen_t len = sizeof(ss);
  int c;
  do {
    c = accept4(s, reinterpret_cast<sockaddr*>(&ss), &len, SOCK_CLOEXEC);
  } while (c < 0 && errno == EINTR);
  if (c < 0) {
    Fail();
    return kInvalidSocket;
  }
  if (peer != nullptr) {
    std::memset(peer->bytes, 0, sizeof(peer->bytes));
    std::memcpy(peer->bytes, &ss, len <= sizeof(ss) ? len : sizeof(ss));
  }
  if (peerLen != nullptr) *peerLen = static_cast<int>(len);
  return c;
}

int SocketConnect(Socket s, const SockAddr* addr, int addrLen) {
  if (connect(s, AsSa(addr), static_cast<socklen_t>(addrLen)) == 0) return 0;
  // An interrupted connect goes on in the background, as one in progress.
  if (errno == EINTR) errno = EINPROGRESS;
  return Fail();
}

int SocketLocalAddr(Socket s, SockAddr* addr, int* addrLen) {
  socklen_t len = sizeof(SockAddr);
  std::memset(addr->bytes, 0, sizeof(addr->bytes));
  if (getsockname(s, reinterpret_cast<sockaddr*>(addr->bytes), &len) != 0) return Fail();
  if (addrLen != nullptr) *addrLen = static_cast<int>(len);
  return 0;
}

int SocketRecv(Socket s, void* buf, int size, bool peek) {
  if (size < 0 || (buf == nullptr && size > 0)) {
    tLastError = kErrFault;
    return -1;
  }
  ssize_t n = recv(s, buf, static_cast<size_t>(size), peek ? MSG_PEEK : 0);
  if (n < 0) return Fail();
  return static_cast<int>(n);
}

int SocketSend(Socket s, const void* data, int size) {
  if (size < 0 || (data == nullptr && size > 0)) {
    tLastError = kErrFault;
    return -1;
  }
  ssize_t n = send(s, data, static_cast<size_t>(size), MSG_NOSIGNAL);
  if (n < 0) return Fail();
  return static_cast<int>(n);
}

int SocketShutdownSend(Socket s) {
  if (shutdown(s, SHUT_WR) != 0) return Fail();
  return 0;
}

int SocketPoll(PollItem* items, int count, int timeoutMs) {
  if (count < 0 || (items == nullptr && count > 0)) {
    tLastError = kErrFault;
    return -1;
  }
  std::vector<pollfd> fds(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    fds[i].fd = items[i].socket;  // a negative fd is ignored by poll
    fds[i].events = ToNativeEvents(items[i].wanted);
    fds[i].revents = 0;
    items[i].ready = 0;
  }
  int rc = poll(fds.data(), static_cast<nfds_t>(count), timeoutMs < 0 ? -1 : timeoutMs);
  if (rc < 0) {
    if (errno == EINTR) return 0;
    return Fail();
  }
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (items[i].socket < 0) continue;
    items[i].ready = FromNativeEvents(items[i].wanted, fds[i].revents);
    if (items[i].ready != 0) ++n;
  }
  return n;
}


}  // namespace qz
