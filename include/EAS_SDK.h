/*
 * EAS_SDK.h: the public interface of the Zelvor EAS picture-and-alarm SDK.
 *
 * Plain C; usable from C and C++. Link against eas_sdk (libeas_sdk.so,
 * eas_sdk.dll).
 *
 * Conventions
 * -----------
 * Results. Every function returns a signed 32-bit integer: 0 (or, for
 *   EAS_AddPTS, a PTS handle of 1 or more) on success and -1 on failure.
 *   -1 means the call did nothing: the library is not started (before
 *   EAS_Init or after EAS_Clean), a record or address pointer is NULL, a
 *   text field holds a character the wire format cannot carry ('&', CR or
 *   LF; the call is refused and a log line says which field), or, for
 *   EAS_SendAlarm2PCS, the alarm queue is full (see "Alarms" below).
 *
 * Starting and stopping. Call EAS_Init once, then the other functions, then
 *   EAS_Clean. EAS_Init may be called again after EAS_Clean. Do not call
 *   EAS_Init or EAS_Clean from inside a callback, nor while another EAS_
 *   function runs on a host thread. The setters and EAS_ForceFlush work
 *   whether or not the library is started; callbacks and the reconnect
 *   intervals keep their values across EAS_Clean.
 *
 * Threads. The other functions may be called from any host thread. All three
 *   callbacks run on the library's single network receiver thread, one at a
 *   time, never on a host thread. A callback that blocks stalls every
 *   connection. Install callbacks before EAS_Init, or at least before
 *   adding servers.
 *
 * Calls from inside a callback. A callback may call every function but
 *   EAS_Init and EAS_Clean, while other host threads call them too:
 *   EAS_AddPTS and EAS_DeletePTS, also for the very server the callback is
 *   for, EAS_RegisterPCS, EAS_SendAlarm2PCS, the setters and
 *   EAS_ForceFlush. A server removed or replaced from inside its own
 *   callback makes no further callback; the record of that call stays valid
 *   until the callback returns. A host thread's EAS_DeletePTS (or
 *   EAS_AddPTS replacing a server) returns once no callback for the removed
 *   server runs any more, so it must not hold a lock of the host's that a
 *   callback waits for. EAS_Clean may run while a callback is in progress;
 *   from then on the calls a callback makes return -1.
 *
 * Ownership. Records passed in are read during the call only; the library
 *   keeps no pointer to them. A record pointer handed to a callback is valid
 *   only during that call: copy what you need before returning.
 *
 * Logging. EAS_Init sets the level from its record. Records at that level
 *   or above go to a log file under log/ZelvorLog/ in the host's working
 *   directory and, as the bare message, to the standard error that was open
 *   when EAS_Init ran. Only to that one: if the host later puts another
 *   file, pipe or socket on standard error (descriptor 2), console lines
 *   stop until the next EAS_Init, and with standard error closed at
 *   EAS_Init there are none. The log file is not affected.
 *   A full disk, or a log file that cannot be opened, does not end file
 *   logging: records are dropped and counted meanwhile, a new file is tried
 *   at most once every 10 s (one open, by the next record or flush; nothing
 *   waits for the room), and logging resumes by itself within 10 s of the
 *   room coming back. The first line of the new file says how many records
 *   were dropped and since when.
 *
 * A peer that stops reading. What waits to be written on one connection
 *   (to PCS or to a PTS server) is bounded by 16 MiB. While a peer takes
 *   nothing but keeps its connection up, the messages queued before the
 *   bound wait and go out in order once it reads again. Past the bound a
 *   heartbeat or a login/register request is dropped (the log says so once
 *   when the first is dropped and once when the backlog has been written,
 *   with the number dropped); an alarm is not: it waits in the alarm queue.
 *   A peer that also sends nothing is taken as lost once its silence
 *   window has passed (see "Silent servers").
 *
 * Silent servers. A server can go quiet with its connection up (a hung
 *   process, a router or firewall that lost its state, a machine without
 *   power): no close ever arrives. Every connection notes when it last
 *   read anything from its server, and one that has read nothing for the
 *   server's window is closed and reported offline, once, exactly as a
 *   connection that dropped; the library then connects again as after any
 *   loss. The window: while the register (PCS) or login (PTS) request
 *   waits for its answer, 30 s; once it is answered, three heartbeat
 *   periods, that is twice the keep-alive time the server granted (its
 *   "expires" or "heartbeat": 60 s for 30), never less than 10 s; none when
 *   the server granted 0. Any byte counts: a server that pushes pictures,
 *   answers late within its window or sends a long message slowly is not
 *   cut. The cut comes within about 1 s of the window's end.
 *
 * Reconnects. Each server is tried again at most once per its reconnect
 *   interval (plus one second) while it is not connected. The connect
 *   attempts of different PTS servers overlap: a server that cannot be
 *   reached (its connects neither succeed nor are refused, and wait out
 *   their 3 s per address) delays no other server's connect.
 *
 * Alarms. EAS_SendAlarm2PCS only queues the alarm and returns at once; it
 *   never waits for the network. What waits in the alarm queue is bounded
 *   by 16 MiB (room for some 30000 alarms with a plate text of a few
 *   characters). An alarm that would pass the bound is not taken: the call
 *   returns -1 and nothing queued is dropped or reordered; the log says so
 *   once when the first is refused and once, with the number refused, when
 *   the queue has drained to half. An alarm the call took (0) goes out in
 *   call order; it waits while the PCS connection's backlog is full, and
 *   is lost only when PCS is not connected when its turn comes, or the
 *   connection is lost before it was written.
 *
 * Server addresses. Every address (EAS_RegisterPCS, the ip and ipy of a
 *   PTS record) may be a dotted IPv4 address, an IPv6 address or a host
 *   name. A numeric address is used as it is: no name server is asked. A
 *   name is looked up by the worker thread that connects that server, at
 *   each connect attempt; every address it gives is tried in the lookup's
 *   order within the one connect wait (5 s for PCS; 3 s for each of a PTS
 *   server's ip and ipy), and the log names the address that connected.
 *   EAS_RegisterPCS, EAS_AddPTS and EAS_DeletePTS never wait for a lookup,
 *   and a lookup never stalls pictures or other connections. But one
 *   worker serves every PTS server, so a lookup that hangs (a name server
 *   that does not answer) delays the reconnects of the other PTS servers
 *   until the resolver gives up, and EAS_Clean may wait for a lookup in
 *   progress up to the resolver's own time-out.
 *
 * Settings. EAS_Init reads the environment variables EAS_PTS_USER and
 *   EAS_PTS_PASSWORD (defaults "qrnc" and "kvt", at most 63 characters):
 *   the user name and password of the login to every PTS server. The
 *   password is never logged.
 *
 * Records are little-endian with the sizes and offsets fixed below.
 */
#ifndef EAS_SDK_H
#define EAS_SDK_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(EAS_BUILDING_SDK)
#define EAS_API __declspec(dllexport)
#else
#define EAS_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define EAS_API __attribute__((visibility("default")))
#else
#define EAS_API
#endif

#ifdef __cplusplus
#define EAS_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#define EAS_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

/* Input of EAS_Init. */
typedef struct EAS_InitRecord {
  uint32_t pcsReconnectInterval; /* seconds between PCS connection attempts */
  uint32_t ptsReconnectInterval; /* seconds between attempts per PTS server */
  /* Log level as decimal text, 0 (everything) to 8 (nothing); text that is
   * no number counts as 0. Read up to its NUL, at most 31 characters. */
  char logLevel[32];
} EAS_InitRecord;

/* One PTS server: the input of EAS_AddPTS and the record of the PTS-list
 * update callback. 148 bytes. */
typedef struct EAS_PtsServerRecord {
  char ip[64];       /* first address, NUL-terminated */
  uint32_t serverId; /* the server's id: the key of EAS_DeletePTS */
  char ipy[64];      /* second address; empty when there is none */
  uint32_t port;     /* message port, used with either address */
  uint32_t picPort;
  uint32_t picPorty;
  uint8_t reserved[4]; /* not read; zero in records the library produces */
} EAS_PtsServerRecord;

/* A vehicle alarm for EAS_SendAlarm2PCS. Only the named fields are read. */
typedef struct EAS_AlarmRecord {
  char alarmId[32]; /* NUL-terminated within its 32 bytes */
  uint32_t channelNo;
  uint32_t alarmType;
  char ptsIp[64];  /* at most 63 characters taken */
  char ptsIpy[64]; /* at most 63 characters taken */
  uint32_t picPort;
  uint32_t picPorty;
  uint8_t unused1[1576]; /* not read */
  uint32_t alarmTime;
  uint8_t unused2[4]; /* not read */
  char message[4096]; /* carries the plate number; at most 4095 taken */
} EAS_AlarmRecord;

/* A vehicle picture notification, as handed to EAS_PictureCallBack.
 * 3568 bytes; every byte not listed is 0. Note the rectangle order:
 * left, right, top, bottom. */
typedef struct EAS_PictureRecord {
  char devid[64];
  uint32_t devChnId;
  char chnId[64];
  char devName[256];
  char devChnName[256];
  char carNum[32];
  uint32_t carNumType;
  uint32_t carNumColor;
  uint32_t carSpeed;
  uint32_t carType;
  uint32_t carColor;
  uint32_t carLen;
  uint32_t carDirect;
  uint32_t wayId;
  uint32_t reserved; /* 0 */
  uint64_t captureTime;
  uint32_t picGroupStoreID;
  uint32_t isNeedStore;
  uint32_t isStored;
  char captureOrg[256];
  char optOrg[256];
  char opteUser[256];
  char optNote[256];
  char img0Path[256];
  char img1Path[256];
  char img2Path[256];
  char img3Path[256];
  char img4Path[256];
  char img5Path[256];
  char imgPlatePath[256];
  uint32_t carLog;
  uint32_t iLeft;
  uint32_t iRight;
  uint32_t iTop;
  uint32_t iBottom;
} EAS_PictureRecord;

/* Kinds and states of EAS_MsgServiceCallBack. */
#define EAS_SERVER_PCS 0u
#define EAS_SERVER_PTS 1u
#define EAS_STATE_OFFLINE 0u
#define EAS_STATE_ONLINE 1u
/* The server argument of EAS_MsgServiceCallBack for PCS. */
#define EAS_PCS_SERVER_ID 0xFFFFFFFFu
/* Kinds of EAS_MsgPTSUpdateCallBack. */
#define EAS_PTS_UPDATE_LISTED 2u   /* one server of a PTS list */
#define EAS_PTS_UPDATE_UNIT 3u     /* a notification from an MTS unit: only serverId set */
#define EAS_PICTURE_RECORD_SIZE 3568u

/* Every picture a PTS server sends: (PTS handle, record, 3568, user). */
typedef int (*EAS_PictureCallBack)(uint32_t ptsHandle, EAS_PictureRecord* record,
                                   uint32_t recordSize, void* user);
/* A server goes online or offline: PCS (EAS_PCS_SERVER_ID, EAS_SERVER_PCS,
 * state, user) once PCS accepts the registration / when its connection
 * closes; PTS (handle, EAS_SERVER_PTS, state, user) once the server accepts
 * the login / when its connection closes. A connection whose server sent
 * nothing for its window is closed and reported offline the same way: 30 s
 * while the registration or login waits for its answer, then twice the
 * keep-alive time the server granted, at least 10 s, none for 0 (see
 * "Silent servers" above). Each lost connection is reported once, and is
 * connected again only after this callback has returned: a server removed
 * or replaced here, or a PCS named anew here, is not connected again
 * meanwhile. Removing a server gives no offline report. */
typedef int (*EAS_MsgServiceCallBack)(uint32_t server, uint32_t serverKind, uint32_t state,
                                      void* user);
/* PCS reported a PTS server: (kind, record, 1, user). Servers of one list
 * come in ascending list-id order. */
typedef int (*EAS_MsgPTSUpdateCallBack)(uint32_t updateKind, EAS_PtsServerRecord* record,
                                        uint32_t count, void* user);

/* Starts the library: logging, the worker threads and the network receiver.
 * -1 for a NULL record. */
EAS_API int32_t EAS_Init(const EAS_InitRecord* record);
/* Stops everything, closes every connection and frees the log. Always 0.
 * EAS_Clean may be called at any point of the host's exit: from a global's
 * destructor or an atexit handler, in a program that links the library or
 * loads it with dlopen. */
EAS_API int32_t EAS_Clean(void);
/* Names the PCS server and the id to register under; connects in the
 * background. A second call replaces (and closes) the first connection. */
EAS_API int32_t EAS_RegisterPCS(const char* address, uint32_t port, uint32_t ownId);
/* Adds a PTS server, replacing one with the same serverId. Returns its
 * handle (1, 2, 3, ... restarting at 1 after EAS_Init), or -1. */
EAS_API int32_t EAS_AddPTS(const EAS_PtsServerRecord* record);
/* Removes the PTS server with this serverId (not a handle); 0 also when
 * none has it. */
EAS_API int32_t EAS_DeletePTS(uint32_t serverId);
/* Queues a vehicle alarm for PCS ("cuDpAlarm") and returns at once: 0 when
 * taken, -1 when the alarm queue is full (see "Alarms" above). A taken
 * alarm that finds PCS not connected is dropped (and logged). */
EAS_API int32_t EAS_SendAlarm2PCS(const EAS_AlarmRecord* record);
EAS_API int32_t EAS_SetPictureCallBack(EAS_PictureCallBack callback, void* user);
EAS_API int32_t EAS_SetMsgServiceCallBack(EAS_MsgServiceCallBack callback, void* user);
EAS_API int32_t EAS_SetMsgPTSUpdateCallBack(EAS_MsgPTSUpdateCallBack callback, void* user);
/* The file log writes out its buffer with the next record. While the log
 * has no file (see "Logging" above) that record tries a new one when a try
 * is due. */
EAS_API int32_t EAS_ForceFlush(void);

#ifdef __cplusplus
}
#endif

/* Layout of the records: fixed, checked at compile time. */
EAS_STATIC_ASSERT(sizeof(EAS_InitRecord) == 40, "EAS_InitRecord size");
EAS_STATIC_ASSERT(offsetof(EAS_InitRecord, ptsReconnectInterval) == 4, "init offset");
EAS_STATIC_ASSERT(offsetof(EAS_InitRecord, logLevel) == 8, "init offset");

EAS_STATIC_ASSERT(sizeof(EAS_PtsServerRecord) == 148, "EAS_PtsServerRecord size");
EAS_STATIC_ASSERT(offsetof(EAS_PtsServerRecord, serverId) == 64, "pts offset");
EAS_STATIC_ASSERT(offsetof(EAS_PtsServerRecord, ipy) == 68, "pts offset");
EAS_STATIC_ASSERT(offsetof(EAS_PtsServerRecord, port) == 132, "pts offset");
EAS_STATIC_ASSERT(offsetof(EAS_PtsServerRecord, picPort) == 136, "pts offset");
EAS_STATIC_ASSERT(offsetof(EAS_PtsServerRecord, picPorty) == 140, "pts offset");
EAS_STATIC_ASSERT(offsetof(EAS_PtsServerRecord, reserved) == 144, "pts offset");

EAS_STATIC_ASSERT(sizeof(EAS_AlarmRecord) == 5856, "EAS_AlarmRecord size");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, channelNo) == 32, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, alarmType) == 36, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, ptsIp) == 40, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, ptsIpy) == 104, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, picPort) == 168, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, picPorty) == 172, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, unused1) == 176, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, alarmTime) == 1752, "alarm offset");
EAS_STATIC_ASSERT(offsetof(EAS_AlarmRecord, message) == 1760, "alarm offset");

EAS_STATIC_ASSERT(sizeof(EAS_PictureRecord) == 3568, "EAS_PictureRecord size");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, devChnId) == 64, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, chnId) == 68, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, devName) == 132, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, devChnName) == 388, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carNum) == 644, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carNumType) == 676, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carNumColor) == 680, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carSpeed) == 684, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carType) == 688, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carColor) == 692, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carLen) == 696, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carDirect) == 700, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, wayId) == 704, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, reserved) == 708, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, captureTime) == 712, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, picGroupStoreID) == 720, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, isNeedStore) == 724, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, isStored) == 728, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, captureOrg) == 732, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, optOrg) == 988, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, opteUser) == 1244, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, optNote) == 1500, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, img0Path) == 1756, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, img1Path) == 2012, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, img2Path) == 2268, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, img3Path) == 2524, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, img4Path) == 2780, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, img5Path) == 3036, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, imgPlatePath) == 3292, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, carLog) == 3548, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, iLeft) == 3552, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, iRight) == 3556, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, iTop) == 3560, "picture offset");
EAS_STATIC_ASSERT(offsetof(EAS_PictureRecord, iBottom) == 3564, "picture offset");

#undef EAS_STATIC_ASSERT

#endif /* EAS_SDK_H */
