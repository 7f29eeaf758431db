/* The public header compiles as plain C and the exports link from C. */
#include <stdio.h>
#include <string.h>

#include "EAS_SDK.h"

/* The three callbacks do nothing; they let a C compiler check their signatures against the types
   the setters take. */
static int OnService(uint32_t server, uint32_t kind, uint32_t state, void* user) {
  (void)server;
  (void)kind;
  (void)state;
  (void)user;
  return 0;
}

static int OnUpdate(uint32_t kind, EAS_PtsServerRecord* record, uint32_t count, void* user) {
  (void)kind;
  (void)record;
  (void)count;
  (void)user;
  return 0;
}

static int OnPicture(uint32_t handle, EAS_PictureRecord* record, uint32_t size, void* user) {
  (void)handle;
  (void)record;
  (void)size;
  (void)user;
  return 0;
}

/* Returns from the enclosing function, so it fits only one returning int; in main the first
   failure ends the test with exit code 1 and skips EAS_Clean. */
#define CHECK(cond)                                   \
  do {                                                \
    if (!(cond)) {                                    \
      fprintf(stderr, "failed: %s\n", #cond);         \
      return 1;                                       \
    }                                                 \
  } while (0)

int main(void) {
  EAS_InitRecord init;
  EAS_PtsServerRecord pts;
  EAS_AlarmRecord alarm;
  int32_t handle;

  memset(&pts, 0, sizeof pts);
  CHECK(sizeof(EAS_PictureRecord) == EAS_PICTURE_RECORD_SIZE);
  /* Before EAS_Init a server is refused with -1, while the callback setters below already return
     0. */
  CHECK(EAS_AddPTS(&pts) == -1);
  CHECK(EAS_SetMsgServiceCallBack(OnService, NULL) == 0);
  CHECK(EAS_SetMsgPTSUpdateCallBack(OnUpdate, NULL) == 0);
  CHECK(EAS_SetPictureCallBack(OnPicture, NULL) == 0);

  memset(&init, 0, sizeof init);
  init.pcsReconnectInterval = 1000;
  init.ptsReconnectInterval = 1000;
  strcpy(init.logLevel, "9");
  CHECK(EAS_Init(&init) == 0);
  /* Nothing listens on port 1; the connections are only ever tried. */
  CHECK(EAS_RegisterPCS("127.0.0.1", 1, 7) == 0);
  memset(&pts, 0, sizeof pts);
  strcpy(pts.ip, "127.0.0.1");
  pts.serverId = 5;
  pts.port = 1;
  handle = EAS_AddPTS(&pts);
  /* The first handle is 1, whatever the serverId (5 here), and the refused call above used none
     up. */
  CHECK(handle == 1);
  memset(&alarm, 0, sizeof alarm);
  strcpy(alarm.message, "C-1");
  /* 0 means the alarm was taken, not delivered, as no PCS is connected. */
  CHECK(EAS_SendAlarm2PCS(&alarm) == 0);
  /* Deletes by serverId 5, not by handle 1. */
  CHECK(EAS_DeletePTS(5) == 0);
  CHECK(EAS_ForceFlush() == 0);
  CHECK(EAS_Clean() == 0);
  /* The same arguments returned 0 while the library ran; after EAS_Clean they give -1. */
  CHECK(EAS_RegisterPCS("127.0.0.1", 1, 7) == -1);
  printf("[  PASSED  ] C API test\n");
  return 0;
}
