// CEasThreadManager: the service core's worker-thread manager. Start brings
// the library up (sockets, the network receiver, both handlers registered
// and one worker each); Stop takes it down in the reverse order. One
// instance per process (Singleton), made by EAS_Init and destroyed by
// EAS_Clean; both run on a host thread while no other export runs.
#ifndef SDK_CEASTHREADMANAGER_H
#define SDK_CEASTHREADMANAGER_H

#include "QZ_API/CThreadManager.h"

class CPCSHandler;
class CPTSHandle;

class CEasThreadManager : public CThreadManager {
 public:
  CEasThreadManager();
  ~CEasThreadManager() override;

  // 0, or -1 when a worker thread could not be started.
  int Start() override;
  // Stops the workers, deletes the handlers and the pools, stops the
  // receiver and the sockets. 0.
  int Stop() override;

  CPCSHandler* PcsHandler() const { return pcs_; }
  CPTSHandle* PtsHandler() const { return pts_; }

 private:
  CPCSHandler* pcs_;  // owned
  CPTSHandle* pts_;   // owned
  bool netStarted_;
};

#endif  // SDK_CEASTHREADMANAGER_H
