// QZ_OSNet: the socket half of the runtime's operating-system layer.
//
// Platform-neutral contract over BSD sockets (POSIX) and Winsock 2.2
// (Windows). No platform header is included here; the backends in posix/
// and win32/ implement it.
//
// Conventions:
// - A socket is a plain int; kInvalidSocket (-1) means none.
// - Calls that fail return -1 (or kInvalidSocket) and leave a Winsock-style
//   error code (kErr* below) as the calling thread's last socket error,
//   read with LastSocketError(). On POSIX the errno values are mapped to
//   these codes in one place, so callers never see errno.
// - Sending never raises SIGPIPE: a peer reset shows up as kErrConnReset
//   (or kErrShutdown) from SocketSend.
// - All calls are safe from any thread. The caller serialises work on one
//   socket (the transports do so under their lock).
#ifndef QZ_API_QZ_OSNET_H
#define QZ_API_QZ_OSNET_H

#include <stddef.h>
#include <stdint.h>

namespace qz {

typedef int Socket;
const Socket kInvalidSocket = -1;

// ---- Error codes (Winsock meanings and values) ------------------------------
const int kErrNone = 0;
const int kErrInterrupted = 10004;     // WSAEINTR: call interrupted, retry
const int kErrBadSocket = 10009;       // WSAEBADF
const int kErrAccess = 10013;          // WSAEACCES
const int kErrFault = 10014;           // WSAEFAULT: bad pointer or length
const int kErrInvalid = 10022;         // WSAEINVAL
const int kErrTooManySockets = 10024;  // WSAEMFILE
const int kErrWouldBlock = 10035;      // WSAEWOULDBLOCK (EAGAIN/EWOULDBLOCK)
const int kErrInProgress = 10036;      // WSAEINPROGRESS: non-blocking connect started
const int kErrAlready = 10037;         // WSAEALREADY: connect already under way
const int kErrNotSocket = 10038;       // WSAENOTSOCK
const int kErrMsgSize = 10040;         // WSAEMSGSIZE
const int kErrNoProtoOpt = 10042;      // WSAENOPROTOOPT
const int kErrNotSupported = 10045;    // WSAEOPNOTSUPP
const int kErrAfNotSupported = 10047;  // WSAEAFNOSUPPORT
const int kErrAddrInUse = 10048;       // WSAEADDRINUSE
const int kErrAddrNotAvail = 10049;    // WSAEADDRNOTAVAIL
const int kErrNetDown = 10050;         // WSAENETDOWN
const int kErrNetUnreach = 10051;      // WSAENETUNREACH
const int kErrConnAborted = 10053;     // WSAECONNABORTED
const int kErrConnReset = 10054;       // WSAECONNRESET (also EPIPE)
const int kErrNoBuffers = 10055;       // WSAENOBUFS (also ENOMEM)
const int kErrIsConnected = 10056;     // WSAEISCONN
const int kErrNotConnected = 10057;    // WSAENOTCONN
const int kErrShutdown = 10058;        // WSAESHUTDOWN
const int kErrTimedOut = 10060;        // WSAETIMEDOUT
const int kErrConnRefused = 10061;     // WSAECONNREFUSED
const int kErrHostUnreach = 10065;     // WSAEHOSTUNREACH
const int kErrNotInitialised = 10093;  // WSANOTINITIALISED
const int kErrSysCall = 10107;         // WSASYSCALLFAILURE: anything not listed
const int kErrHostNotFound = 11001;    // WSAHOST_NOT_FOUND (EAI_NONAME)
const int kErrTryAgain = 11002;        // WSATRY_AGAIN (EAI_AGAIN)
const int kErrNoRecovery = 11003;      // WSANO_RECOVERY (EAI_FAIL and others)
const int kErrNoData = 11004;          // WSANO_DATA (EAI_NODATA)

// The calling thread's last socket error (WSAGetLastError; on POSIX the
// mapped errno of the last failed call of this header).
int LastSocketError();
// Sets the calling thread's last socket error (WSASetLastError).
void SetLastSocketError(int code);
// True for the codes that mean "not now, try again later" rather than a
// broken connection: kErrWouldBlock, kErrInProgress, kErrInterrupted.
bool IsTransientSocketError(int code);

// ---- Start and stop ---------------------------------------------------------
// WSAStartup for Winsock 2.2 / WSACleanup; nothing on POSIX. NetStart
// returns 0 or the startup error. Calls nest: each NetStart needs one
// NetStop.
int NetStart();
void NetStop();

// ---- Addresses --------------------------------------------------------------
// Room for any socket address (sockaddr_storage is 128 bytes).
struct SockAddr {
  alignas(8) unsigned char bytes[128];
};
// Address families, platform-neutral (AF_INET is 2 everywhere; AF_INET6 is
// 23 on Windows and 10 on Linux, so callers use these instead).
const int kFamilyUnspec = 0;
const int kFamilyIPv4 = 2;
const int kFamilyIPv6 = 23;

// Every address a lookup gave, in the lookup's order (duplicates left out),
// at most kAddrListMax of them.
const int kAddrListMax = 16;
struct AddrList {
  int count;
  SockAddr addrs[kAddrListMax];
  int lens[kAddrListMax];
};

// Looks `host` up: numeric text (dotted IPv4, IPv6) is parsed alone
// (AI_NUMERICHOST), so it never waits and no name server is asked; any
// other text goes to getaddrinfo (stream sockets, protocol TCP, any
// family), which may wait up to the resolver's own time-out. On success
// fills *list (ports 0), sets the last socket error to 0 and returns 0. On
// failure (also when there is no result or host is null) sets list->count
// to 0 and the last socket error to the lookup's code (kErrHostNotFound,
// ...) and returns -1. Takes no lock of the caller's: call it with none
// held that another thread may want.
int AddrLookupAll(const char* host, AddrList* list);
// AddrLookupAll's first address into *addr/*addrLen; on failure both are
// left untouched. Same results.
int AddrLookup(const char* host, SockAddr* addr, int* addrLen);
// The backend's getaddrinfo under AddrLookupAll: numericOnly adds
// AI_NUMERICHOST. Same results and list rules. Not for other callers.
int AddrLookupNative(const char* host, bool numericOnly, AddrList* list);
// Appends the address unless the list is full or holds it already. True
// when appended.
bool AddrListAppend(AddrList* list, const SockAddr& addr, int addrLen);
// Family of an address (kFamilyIPv4, kFamilyIPv6 or kFamilyUnspec).
int AddrFamily(const SockAddr* addr);
// Stores `port` (host order) into an IPv4 or IPv6 address. Returns 0, or
// -1 for another family.
int AddrSetPort(SockAddr* addr, int port);
// Port (host order) of an IPv4 or IPv6 address, else 0.
int AddrPort(const SockAddr* addr);
// Numeric host text of an address (getnameinfo NI_NUMERICHOST) into
// buf/size (46 bytes hold any IPv6 text). Returns 0, or -1 with buf set to
// "" when the conversion fails or does not fit.
int AddrToNumericHost(const SockAddr* addr, int addrLen, char* buf, size_t size);

// ---- Sockets ----------------------------------------------------------------
// Creates a TCP stream socket of the family (kFamilyIPv4/kFamilyIPv6).
// On POSIX the descriptor is close-on-exec. kInvalidSocket on failure.
Socket SocketCreateTcp(int family);
// Closes the socket (closesocket / close; never retried on EINTR).
// Returns 0, or -1 on failure.
int SocketClose(Socket s);
// Switches non-blocking mode on or off (ioctlsocket FIONBIO /
// fcntl O_NONBLOCK). Returns 0 or -1.
int SocketSetNonBlocking(Socket s, bool on);

// Socket options the transports set. Each returns 0 or -1.
int SocketSetReuseAddr(Socket s, bool on);    // SO_REUSEADDR
int SocketSetNoDelay(Socket s, bool on);      // TCP_NODELAY
int SocketSetSendBuffer(Socket s, int bytes);  // SO_SNDBUF
int SocketSetRecvBuffer(Socket s, int bytes);  // SO_RCVBUF
// SO_LINGER: on with seconds 0 makes SocketClose send a reset instead of
// an orderly close.
int SocketSetLinger(Socket s, bool on, int seconds);
// SO_ERROR: the pending error of the socket as a kErr* code (0 none), read
// and cleared. -1 when the query itself fails.
int SocketPendingError(Socket s);

int SocketBind(Socket s, const SockAddr* addr, int addrLen);
int SocketListen(Socket s, int backlog);
// Accepts one connection; stores the peer address (up to 128 bytes) and its
// length when the pointers are not null. The new socket inherits nothing
// platform-specific beyond what accept does (on Linux it is blocking and
// close-on-exec). kInvalidSocket on failure (kErrWouldBlock when none is
// waiting on a non-blocking socket).
Socket SocketAccept(Socket s, SockAddr* peer, int* peerLen);
// Starts or makes a connection. Returns 0 when connected at once, -1
// otherwise; on a non-blocking socket the error kErrInProgress (or
// kErrWouldBlock on Windows) means the attempt goes on and completes later
// (see SocketPoll and SocketPendingError). Retried internally when
// interrupted before it started.
int SocketConnect(Socket s, const SockAddr* addr, int addrLen);
// Local address of a bound socket (getsockname). 0 or -1.
int SocketLocalAddr(Socket s, SockAddr* addr, int* addrLen);
// Port (host order) the socket is bound to, or -1.
int SocketLocalPort(Socket s);

// Receives up to `size` bytes. peek: leave them in the socket (MSG_PEEK).
// Returns the byte count, 0 when the peer closed in order, -1 on error
// (kErrWouldBlock when nothing is there on a non-blocking socket,
// kErrInterrupted, kErrConnReset ...).
int SocketRecv(Socket s, void* buf, int size, bool peek);
// Sends up to `size` bytes, returns the count accepted or -1 on error.
// Never raises SIGPIPE (MSG_NOSIGNAL on POSIX).
int SocketSend(Socket s, const void* data, int size);
// Shuts the sending direction down (the peer reads end-of-stream). 0 or -1.
int SocketShutdownSend(Socket s);

// ---- Readiness --------------------------------------------------------------
const short kPollRead = 1;   // readable, or a connection waits to be accepted
const short kPollWrite = 2;  // writable, or a non-blocking connect finished
const short kPollError = 4;  // error or hang-up (reported, never requested)

struct PollItem {
  Socket socket;  // kInvalidSocket entries are ignored
  short wanted;   // kPollRead | kPollWrite
  short ready;    // filled in: subset of wanted, plus kPollError
};
// Waits until one of the sockets is ready or timeoutMs passes (0 returns at
// once, a negative value waits without limit). poll() on POSIX, so
// descriptors above 1024 work; select() on Windows (at most 4096 items).
// Returns the number of items with ready != 0, 0 on time-out, -1 on
// failure (an interrupted wait counts as a time-out and returns 0).
int SocketPoll(PollItem* items, int count, int timeoutMs);

// A select-style set of up to 4096 sockets, for callers that gather the
// sockets of many transports and wait on them together.
const int kSocketSetMax = 4096;
struct SocketSet {
  int count;
  Socket sockets[kSocketSetMax];
};
void SocketSetClear(SocketSet* set);
// Adds the socket unless it is in the set already or the set is full.
// Returns true when the socket is in the set afterwards.
bool SocketSetAdd(SocketSet* set, Socket s);
bool SocketSetHas(const SocketSet* set, Socket s);
// Waits like select(): afterwards each set holds only its ready sockets
// (a socket with an error counts as ready in both). Either set may be null.
// Returns the total of ready entries, 0 on time-out, -1 on failure.
int SocketSelect(SocketSet* readSet, SocketSet* writeSet, int timeoutMs);

}  // namespace qz

#endif  // QZ_API_QZ_OSNET_H
