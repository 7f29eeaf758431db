// CThreadManager: keeps a list of drives and, when started, gives each
// drive the number of worker threads (CThreadImp) it asks for.
//
// AddDrive, Start and Stop are called from one controlling thread, never
// from one of the manager's own workers. Drives are not owned; workers are.
#ifndef QZ_API_CTHREADMANAGER_H
#define QZ_API_CTHREADMANAGER_H

#include <list>
#include <vector>

#include "QZ_API/IThreadDrive.h"
#include "QZ_API/ThreadBase.h"

class CThreadManager {
 public:
  CThreadManager();
  // Stops and destroys any worker still running (its owner normally calls
  // Stop first, while the drives still exist).
  virtual ~CThreadManager();
  CThreadManager(const CThreadManager&) = delete;
  CThreadManager& operator=(const CThreadManager&) = delete;

  // Appends the drive (no duplicate check). Null is ignored.
  void AddDrive(IThreadDrive* drive);

  // Brings every drive, in the order added, up to `threadCount` running
  // workers; workers that already run are kept, so a second Start adds
  // none. Returns 0 when every worker runs, -1 at the first worker that
  // could not be started ("CThreadManager create thread fail!" on standard
  // output); workers started before keep running.
  virtual int Start();
  // Stops the workers one after the other (each wait without time limit),
  // in the order they were started, and destroys them. Returns 0; -1
  // without touching anything when called from one of the workers.
  virtual int Stop();

  size_t WorkerCount() const { return threads_.size(); }
  const std::vector<IThreadDrive*>& Drives() const { return drives_; }

 protected:
  // Makes the worker for one drive; not yet started.
  virtual CThreadImp* CreateWorker(IThreadDrive* drive);

 private:
  std::vector<IThreadDrive*> drives_;  // not owned
  std::list<CThreadImp*> threads_;     // owned
};

#endif  // QZ_API_CTHREADMANAGER_H
